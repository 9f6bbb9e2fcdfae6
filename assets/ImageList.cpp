/*
 * Brings each picture to ARGB32 once, on construction, so that mask() can read a row as 32-bit
 * pixels. picture() checks the index for the other two, which take a null image as the sign to do
 * nothing.
 */
#include "ImageList.h"

#include <QPainter>

ImageList::ImageList(QString name, QSize imageSize, std::vector<QImage> pictures)
    : m_name(std::move(name)), m_imageSize(imageSize), m_pictures(std::move(pictures))
{
    for (QImage &picture : m_pictures) {
        if (picture.format() != QImage::Format_ARGB32)
            picture = picture.convertToFormat(QImage::Format_ARGB32);
    }
}

QImage ImageList::picture(int i) const
{
    if (i < 0 || i >= count())
        return {};
    return m_pictures[std::size_t(i)];
}

QImage ImageList::mask(int i) const
{
    const QImage source = picture(i);
    if (source.isNull())
        return {};
    QImage bits(source.size(), QImage::Format_Mono);
    // Bit 1, the transparent one, shows as black and bit 0 as white.
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // Just alpha 0 counts as masked; a pixel with alpha 1 would already count as opaque.
        for (int x = 0; x < source.width(); ++x)
            bits.setPixel(x, y, qAlpha(line[x]) == 0 ? 1 : 0);
    }
    return bits;
}

void ImageList::draw(QImage &target, int i) const
{
    const QImage source = picture(i);
    if (source.isNull() || target.isNull())
        return;
    // The alpha is 0 or 255 only, so source-over copies the opaque pixels
    // exactly and leaves the masked ones as the target held them.
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, source);
}

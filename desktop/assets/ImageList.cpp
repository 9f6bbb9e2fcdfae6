#include "ImageList.h"

#include "Assets.h"

#include <QPainter>

namespace {

int supportedScale(int scale)
{
    return scale == 2 ? 2 : 1;
}

} // namespace

ImageList::ImageList(QString name, QSize imageSize, std::vector<QImage> pictures)
    : m_name(std::move(name)), m_imageSize(imageSize), m_count(int(pictures.size()))
{
    m_pictures[0] = std::move(pictures);
    for (QImage &picture : m_pictures[0]) {
        if (picture.format() != QImage::Format_ARGB32)
            picture = picture.convertToFormat(QImage::Format_ARGB32);
    }
    m_pictures[1].resize(m_pictures[0].size());
}

ImageList::ImageList(QString name, QSize imageSize, int count, Loader load)
    : m_name(std::move(name)), m_imageSize(imageSize), m_count(count), m_load(std::move(load))
{
    for (auto &pictures : m_pictures)
        pictures.resize(std::size_t(count));
}

QImage ImageList::picture(int i, int scale) const
{
    if (i < 0 || i >= count())
        return {};
    scale = supportedScale(scale);
    QImage &picture = m_pictures[std::size_t(scale - 1)][std::size_t(i)];
    if (picture.isNull())
        picture = load(i, scale);
    return picture;
}

QImage ImageList::load(int i, int scale) const
{
    QImage loaded = m_load ? m_load(i, scale) : QImage();
    if (loaded.size() == m_imageSize * scale) {
        loaded = loaded.convertToFormat(QImage::Format_ARGB32);
        loaded.setDevicePixelRatio(scale);
        return loaded;
    }
    if (scale == 2)
        return assets::doubledPixels(picture(i, 1));
    // A picture missing from the build shows as fully masked, so drawing it
    // leaves the target as it was instead of failing.
    QImage blank(m_imageSize, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

QImage ImageList::mask(int i, int scale) const
{
    const QImage source = picture(i, scale);
    if (source.isNull())
        return {};
    // Qt's alpha mask marks the opaque pixels; this one marks the masked ones.
    QImage bits =
        source.createAlphaMask(Qt::ThresholdAlphaDither).convertToFormat(QImage::Format_Mono);
    bits.invertPixels();
    bits.setDevicePixelRatio(source.devicePixelRatio());
    return bits;
}

void ImageList::draw(QImage &target, int i) const
{
    if (target.isNull())
        return;
    const QImage source = picture(i, target.devicePixelRatio() > 1 ? 2 : 1);
    if (source.isNull())
        return;
    // The alpha is 0 or 255 only, so source-over copies the opaque pixels
    // exactly and leaves the masked ones as the target held them. Drawing in
    // device pixels keeps a 2x picture on a 2x target unscaled.
    const qreal ratio = target.devicePixelRatio();
    target.setDevicePixelRatio(1);
    {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QImage pixels = source;
        pixels.setDevicePixelRatio(1);
        painter.drawImage(0, 0, pixels);
    }
    target.setDevicePixelRatio(ratio);
}

QImage ImageList::onWhite(int i, int scale) const
{
    scale = supportedScale(scale);
    QImage ground(m_imageSize * scale, QImage::Format_RGB32);
    ground.fill(Qt::white);
    ground.setDevicePixelRatio(scale);
    draw(ground, i);
    return ground;
}

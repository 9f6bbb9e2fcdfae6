/*
 * Turns what the window shows into values that tests can compare: expected pictures and notes come
 * from the assets and the vendor texts, actual ones from the driver's controls. Picture
 * comparisons look at colours alone, without alpha.
 */
#include "ScreenProbe.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "catalogue/vendor.h"
#include "window/widgets/PictureBox.h"

#include <QLabel>

namespace probe {

QImage listPicture(std::string_view list, int index)
{
    const ImageList *images = assets::imageList(list);
    Q_ASSERT(images);
    // A new QImage holds uninitialised pixels, so the white fill must come before the draw, which
    // leaves the masked ones as they are.
    QImage picture(images->imageSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    images->draw(picture, index);
    return picture;
}

QImage holderPicture(std::string_view holder)
{
    return assets::holderPicture(holder);
}

bool samePicture(const QImage &a, const QImage &b)
{
    // Two null images count as the same picture, a null and a real one as different.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

bool showsListPicture(const QImage &boxPicture, std::string_view list, int index)
{
    const ImageList *images = assets::imageList(list);
    Q_ASSERT(images);
    // Equal sizes keep the pixel reads below in range.
    if (boxPicture.size() != images->imageSize())
        return false;
    const QImage shown = boxPicture.convertToFormat(QImage::Format_RGB32);
    const QImage drawn = images->picture(index).convertToFormat(QImage::Format_ARGB32);
    const QImage mask = images->mask(index);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Index 1 marks a masked pixel, whose colour is not compared; without a mask every
            // pixel counts.
            if (!mask.isNull() && mask.pixelIndex(x, y) == 1)
                continue;
            if ((shown.pixel(x, y) & 0xffffff) != (drawn.pixel(x, y) & 0xffffff))
                return false;
        }
    }
    return true;
}

QStringList startNotes()
{
    return {QString(6, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::PostalAddress), QString(),
            QString(15, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::TelephoneLine),
            QString(15, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::FaxLine)};
}

QStringList notes(const WindowDriver &driver)
{
    return {driver.text("desc1"), driver.text("desc2"), driver.text("desc3"), driver.text("desc4")};
}

QImage picture(const WindowDriver &driver, const char *box)
{
    return driver.control<PictureBox>(box)->picture();
}

bool transparent(const WindowDriver &driver, const char *box)
{
    return driver.control<PictureBox>(box)->transparent();
}

} // namespace probe

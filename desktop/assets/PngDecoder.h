// Decodes PNG data with libpng into a QImage. Qt's reader is not used: it
// looks through the image-format plugins before every first picture, which
// the start screen would wait for.
#pragma once

#include <QByteArray>
#include <QImage>

class PngDecoder
{
public:
    // Format_ARGB32, opaque where the file has no alpha; a null image for
    // data that is not a readable PNG.
    static QImage decode(const QByteArray &data);
};

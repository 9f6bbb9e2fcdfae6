// Decodes JPEG data with libjpeg into a QImage. Qt's own JPEG plugin is not
// used, so the pictures look the same whichever Qt plugins are installed.
#pragma once

#include <QByteArray>
#include <QImage>

class JpegDecoder
{
public:
    // Format_RGB32; a null image for data that is not a readable JPEG.
    static QImage decode(const QByteArray &data);
};

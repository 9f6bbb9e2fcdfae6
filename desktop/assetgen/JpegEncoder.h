// Encodes pictures as baseline JPEG with libjpeg at one fixed quality, so that
// regenerating a picture gives the same bytes.
#pragma once

#include <QByteArray>
#include <QImage>

class JpegEncoder
{
public:
    static constexpr int Quality = 90;

    // Empty for a null image.
    static QByteArray encode(const QImage &image, int quality = Quality);
};

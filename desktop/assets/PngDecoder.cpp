#include "PngDecoder.h"

#include <png.h>

namespace {

// Pixels land as 32-bit words in QRgb order, whatever the byte order.
constexpr png_uint_32 QrgbFormat =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

} // namespace

QImage PngDecoder::decode(const QByteArray &data)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), std::size_t(data.size())))
        return {};
    png.format = QrgbFormat;
    QImage picture(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (picture.isNull()) {
        png_image_free(&png);
        return {};
    }
    // Freed by libpng whether the read succeeds or not.
    if (!png_image_finish_read(&png, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()),
                               nullptr))
        return {};
    return picture;
}

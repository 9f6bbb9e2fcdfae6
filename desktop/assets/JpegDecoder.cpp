/*
 * Turns JPEG bytes in memory into an image in two steps: the first reads the header and starts the
 * decompressor, the second fills an image allocated in between. Both share one Decompressor. A
 * libjpeg error in either jumps back into that step, which then returns false.
 */
#include "JpegDecoder.h"

#include "assets/JpegErrors.h"

namespace {

struct Decompressor
{
    jpeg_decompress_struct info;
    JpegErrors errors;
};

// Pixels land as 32-bit words in QRgb order, whatever the byte order.
constexpr J_COLOR_SPACE qrgbColorSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool startDecompressing(Decompressor &d, const QByteArray &data)
{
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    // Set after the header read, which picks a default colour space, and before the start, which
    // fixes it.
    d.info.out_color_space = qrgbColorSpace;
    jpeg_start_decompress(&d.info);
    return true;
}

bool readScanlines(Decompressor &d, uchar *bits, qsizetype bytesPerLine)
{
    // The first step's jump target died when that function returned, so this step sets its own.
    if (setjmp(d.errors.jump))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = bits + qsizetype(d.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

QImage JpegDecoder::decode(const QByteArray &data)
{
    if (data.isEmpty())
        return {};

    // Zeroed, so the destroy call below finds nothing to free if creation itself failed.
    Decompressor d{};
    d.info.err = d.errors.install();

    QImage image;
    if (startDecompressing(d, data)) {
        image = QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
        if (!image.isNull() && !readScanlines(d, image.bits(), image.bytesPerLine()))
            image = QImage();
    }
    jpeg_destroy_decompress(&d.info);
    return image;
}

/*
 * Compresses an image to JPEG bytes in memory through libjpeg. The library calls sit in a function
 * that an error leaves by a jump, while its caller owns the state and releases it on success and
 * failure alike; a failure gives an empty array.
 */
#include "JpegEncoder.h"

#include "assets/JpegErrors.h"

#include <cstdlib>

namespace {

struct Compressor
{
    jpeg_compress_struct info;
    JpegErrors errors;
    unsigned char *buffer;
    unsigned long size;
};

bool compress(Compressor &c, const QImage &rgb, int quality)
{
    // Set before the first library call, so that an error has a live frame to jump back to; setjmp
    // then returns nonzero.
    if (setjmp(c.errors.jump))
        return false;
    jpeg_create_compress(&c.info);
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = JDIMENSION(rgb.width());
    c.info.image_height = JDIMENSION(rgb.height());
    c.info.input_components = 3;
    c.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, quality, TRUE);
    c.info.optimize_coding = TRUE;
    c.info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(c.info.next_scanline)));
        jpeg_write_scanlines(&c.info, &row, 1);
    }
    jpeg_finish_compress(&c.info);
    return true;
}

} // namespace

QByteArray JpegEncoder::encode(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    // Zeroed, so the buffer starts as null and libjpeg allocates the output itself.
    Compressor c{};
    c.info.err = c.errors.install();

    QByteArray bytes;
    if (compress(c, rgb, quality))
        bytes = QByteArray(reinterpret_cast<const char *>(c.buffer), qsizetype(c.size));
    jpeg_destroy_compress(&c.info);
    std::free(c.buffer);
    return bytes;
}

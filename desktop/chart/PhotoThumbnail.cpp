/*
 * Turns a photo's encoded bytes into an opaque RGB32 image, upright and with its longer edge at
 * most PhotoThumbnailEdge; a failure at either check gives a null image.
 */
#include "chart/PhotoThumbnail.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace chart {

QImage photoThumbnail(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Asked before decoding, so other formats Qt has a plugin for are refused too.
    if (reader.format() != "jpeg" && reader.format() != "png")
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // A 4000 x 3000 photo becomes 400 x 300; a smaller one keeps its size.
    if (std::max(image.width(), image.height()) > PhotoThumbnailEdge)
        image = image.scaled(PhotoThumbnailEdge, PhotoThumbnailEdge, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    // Printed opaque: a PNG's transparency shows the paper.
    if (image.hasAlphaChannel()) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace chart

// A builder's photo of an opening as the printed schedule holds it: decoded
// upright (a camera's orientation tag honoured) and scaled down once, so that
// a PDF of thirty openings with six photos each stays a file one can mail.
#pragma once

#include <QByteArray>
#include <QImage>

namespace chart {

// The long edge of a thumbnail, in pixels: about 250 pixels per inch at the
// size the schedule prints it.
inline constexpr int PhotoThumbnailEdge = 400;

// Null when the bytes cannot be decoded as a JPEG or PNG.
QImage photoThumbnail(const QByteArray &bytes);

} // namespace chart

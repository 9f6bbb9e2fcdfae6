// Whether a freshly painted picture is still the committed one.
//
// Painting is not bit-identical across machines and builds: compiler
// optimisation, glibc's CPU-dispatched maths and Qt's CPU-dispatched raster and
// premultiply paths each round a few antialiased pixels one level differently.
// So two pictures count as the same when their transparency masks are
// identical and every channel lies within a small tolerance; anything a person
// would see as a change (a moved line, another colour, a missing mark) is far
// beyond it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picturecomparison {

// The largest difference per channel that still counts as rounding. On one
// machine GCC (Debug, RelWithDebInfo, Release, MinSizeRel, with and without
// the sanitizers) and Clang paint bit-identical pictures; on other CPUs a few
// antialiased pixels came out one level apart. One-level changes on 2 % of a
// photograph's pixels move its JPEG, encoded and decoded again, by up to 3
// levels. Both bounds leave two to three times that room, and stay far below
// anything a person would call a change.
inline constexpr int PngTolerance = 3;
inline constexpr int JpegTolerance = 6;

// "" when `painted` and `stored` are the same picture within `tolerance`;
// otherwise where and how they first differ. Compares premultiplied channels,
// so faint edges do not magnify rounding, plus the colour that fully
// transparent pixels still carry, plus the 1-bit masks (alpha 0 or not) exactly.
QString difference(const QImage &painted, const QImage &stored, int tolerance = PngTolerance);

// "" when the committed file's bytes (PNG or JPEG, by the path's suffix) hold
// the painted picture; otherwise why not. A JPEG is compared after encoding
// the painted picture the way the generator writes it and decoding both.
QString differenceFromFile(const QImage &painted, const QByteArray &stored, const QString &path);

} // namespace picturecomparison

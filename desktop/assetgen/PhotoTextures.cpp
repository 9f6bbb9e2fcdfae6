/*
 * Paints surface materials (wood, brick, cloth, roofing, bark and the like) pixel by pixel, then
 * helps place them in a scene. Each painter starts from an opaque canvas, works out which board,
 * brick or tab a pixel lies in, and multiplies a base colour by a brightness factor built from
 * seeded noise, seams and edges. The noise is a pure function of coordinates and seed, so no state
 * is shared and the same arguments repeat the same picture. textureQuad then maps a finished
 * texture onto a four-cornered surface, and finishPhoto runs last, over the whole painted image.
 */
#include "PhotoTextures.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace photo {

namespace {

int clampChannel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Coordinates are cast to unsigned so that negative ones wrap in a defined way. The shifts and
// multiplications spread small differences across all 32 bits, so neighbouring cells get unrelated
// values. Changing any constant changes every generated texture.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// In [-1, 1].
double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // Dividing by 2^31 maps the 32-bit hash to 0 up to just under 2, so a hash of 0 gives -1 and
    // the largest stays just below 1.
    return hash(x, y, seed) / 2147483648.0 - 1.0;
}

// Eases t between 0 and 1 with zero slope at both ends, so interpolated cells join without visible
// creases; 0.25 becomes 0.15625.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// The result is fully opaque whatever alpha the colour has, so it can be written directly into the
// premultiplied images here.
QRgb scaled(const QColor &c, double factor)
{
    return qRgb(clampChannel(c.red() * factor), clampChannel(c.green() * factor),
                clampChannel(c.blue() * factor));
}

QImage blank(QSize size)
{
    // The painters cast scan lines to QRgb, which relies on this format having 32 bits per pixel.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

} // namespace

// t is not limited: 0 gives a, 1 gives b, and values outside that range extrapolate until a
// channel hits 0 or 255.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(clampChannel(a.red() + (b.red() - a.red()) * t),
                  clampChannel(a.green() + (b.green() - a.green()) * t),
                  clampChannel(a.blue() + (b.blue() - a.blue()) * t),
                  clampChannel(a.alpha() + (b.alpha() - a.alpha()) * t));
}

// Unlike scaled, this keeps the colour's own alpha.
QColor shade(const QColor &c, double factor)
{
    return QColor(clampChannel(c.red() * factor), clampChannel(c.green() * factor),
                  clampChannel(c.blue() * factor), c.alpha());
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor result = c;
    result.setAlpha(alpha);
    return result;
}

double noise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation, keeps the fraction in [0, 1) for negative input too: -0.25 falls in
    // cell -1 with fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    // Blends the four corner values of the cell, first along x and then along y. The result
    // therefore stays within the lattice range and meets the neighbouring cell at the shared edge.
    const double top = lattice(ix, iy, seed) * (1 - tx) + lattice(ix + 1, iy, seed) * tx;
    const double bottom = lattice(ix, iy + 1, seed) * (1 - tx) + lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the finer layers are not shrunken copies of the first.
        sum += noise(x, y, seed + static_cast<std::uint32_t>(i) * 131u) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the result in [-1, 1]. At
    // least one octave is needed, since none would divide zero by zero.
    return sum / total;
}

QImage woodBoards(QSize size, const QColor &base, double boardWidth, std::uint32_t seed,
                  double pieceLength)
{
    QImage image = blank(size);
    const int boards = static_cast<int>(std::ceil(size.width() / boardWidth)) + 1;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int board = std::min(static_cast<int>(x / boardWidth), boards - 1);
            // Each board is cut into lengths whose joints are staggered.
            const double length = pieceLength > 0 ? pieceLength : 90 + (hash(board, 7, seed) % 80);
            // A fixed offset of 0 to 96 pixels per board shifts its joints. With offset 40 and
            // length 90, row 50 begins piece 1 and so carries the joint line.
            const double offset = hash(board, 3, seed) % 97;
            const int piece = static_cast<int>((y + offset) / length);
            const double tone = 1.0 + 0.09 * lattice(board, piece, seed + 11);
            // Noise bends the phase of a sine across the board, which makes the stripes wander.
            // The much smaller factor on y stretches the grain along the board, and adding the
            // piece to the seed breaks the pattern at each joint.
            const double grain =
                0.06 * std::sin(x * 0.9 + 6 * fractalNoise(x * 0.05, y * 0.012, seed + piece, 3)) +
                0.05 * fractalNoise(x * 0.3, y * 0.02, seed + 5 + board, 3);
            double f = tone + grain;
            const double inBoard = x - board * boardWidth;
            // The first pixel column of a board is its dark seam: at width 22, x = 44 gives board
            // 2 and distance 0.
            if (inBoard < 1.0)
                f *= 0.55;
            const double inPiece = std::fmod(y + offset, length);
            if (inPiece < 1.0)
                f *= 0.65;
            line[x] = scaled(base, f);
        }
    }
    return image;
}

QImage bricks(QSize size, const QColor &base, double brickWidth, double brickHeight,
              std::uint32_t seed)
{
    QImage image = blank(size);
    const QColor mortar = QColor(196, 188, 176);
    // Mortar takes the top and left of each brick cell and is at least one pixel wide. A height of
    // 10 gives 1.6, so pixel rows 0 and 1 of the course are mortar.
    const double joint = std::max(1.0, brickHeight * 0.16);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int row = static_cast<int>(y / brickHeight);
        const double inRow = y - row * brickHeight;
        for (int x = 0; x < size.width(); ++x) {
            // Odd courses slide by half a brick so the upright joints alternate. At width 20, x =
            // 10 is mid-brick in course 0 but starts a new brick in course 1.
            const double shifted = x + (row % 2) * brickWidth * 0.5;
            const int column = static_cast<int>(shifted / brickWidth);
            const double inColumn = shifted - column * brickWidth;
            const double speckle = 0.07 * lattice(x, y, seed + 9);
            if (inRow < joint || inColumn < joint) {
                line[x] = scaled(mortar, 0.95 + speckle);
                continue;
            }
            const double tone = 1.0 + 0.14 * lattice(column, row, seed);
            const double hue = 0.06 * lattice(column, row, seed + 3);
            // The base is blended with a fixed red-brown, and the share varies per brick from 0.26
            // to 0.74, so even a grey base comes out warm.
            const QColor brick = mix(base, QColor(120, 60, 40), 0.5 + hue * 4);
            const double face = 1.0 + 0.08 * fractalNoise(x * 0.3, y * 0.3, seed + 5, 2);
            // A lit upper edge and a shaded lower edge give the bricks some depth.
            const double edge = inRow < joint + 1 ? 1.12 : (brickHeight - inRow < 1 ? 0.85 : 1.0);
            line[x] = scaled(brick, tone * face * edge + speckle);
        }
    }
    return image;
}

QImage fabric(QSize size, const QColor &base, std::uint32_t seed)
{
    QImage image = blank(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A one-pixel checkerboard stands for the crossing threads, while the slub noise
            // changes slowly in x and fast in y, giving thin horizontal streaks.
            const double weave = ((x + y) % 2 == 0) ? 0.035 : -0.035;
            const double slub = 0.05 * fractalNoise(x * 0.08, y * 0.6, seed, 3);
            const double fleck = 0.04 * lattice(x, y, seed + 1);
            line[x] = scaled(base, 1.0 + weave + slub + fleck);
        }
    }
    return image;
}

QImage shingles(QSize size, const QColor &base, std::uint32_t seed)
{
    QImage image = blank(size);
    const double rowHeight = 7;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int row = static_cast<int>(y / rowHeight);
        const double inRow = y - row * rowHeight;
        for (int x = 0; x < size.width(); ++x) {
            // Tabs of uneven width, each row offset from the one above.
            const double shifted = x + (hash(row, 1, seed) % 11);
            // The width, 9 to 13 pixels, is chosen for each 12-pixel stretch of the row rather
            // than for each tab.
            const double tabWidth = 9 + (hash(row, static_cast<int>(shifted / 12), seed) % 5);
            const int tab = static_cast<int>(shifted / tabWidth);
            const double inTab = shifted - tab * tabWidth;
            double f = 1.0 + 0.12 * lattice(tab, row, seed + 4) + 0.06 * lattice(x, y, seed + 8) -
                       0.05 * (inRow / rowHeight);
            if (inTab < 1.0)
                f *= 0.45;
            // With whole pixel rows and a height of 7, only the last row of a course, at distance
            // 6, passes 5.4 and becomes the shadow line.
            if (inRow > rowHeight - 1.6)
                f *= 0.5;
            line[x] = scaled(base, f);
        }
    }
    return image;
}

QImage siding(QSize size, const QColor &base, double boardHeight, std::uint32_t seed)
{
    QImage image = blank(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The position down the board runs from 0 to just under 1 and depends on y alone, so the
        // light is set once per row. With boards 10 high, row 8 gets 0.954 and row 9 the 0.72
        // shadow.
        const double inBoard = std::fmod(y, boardHeight) / boardHeight;
        // Clapboards catch the light at the top and fall into shadow at the lap.
        double f = 1.05 - 0.12 * inBoard;
        if (inBoard > 0.88)
            f = 0.72;
        for (int x = 0; x < size.width(); ++x) {
            const double grain =
                0.025 * fractalNoise(x * 0.05, y * 0.5, seed, 3) + 0.02 * lattice(x, y, seed + 2);
            line[x] = scaled(base, f + grain);
        }
    }
    return image;
}

QImage plaster(QSize size, const QColor &base, std::uint32_t seed)
{
    QImage image = blank(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Both terms together move the brightness by less than 4 percent, so the wall reads as
            // flat colour with faint blotches.
            const double f = 1.0 + 0.025 * fractalNoise(x * 0.06, y * 0.06, seed, 4) +
                             0.012 * lattice(x, y, seed + 1);
            line[x] = scaled(base, f);
        }
    }
    return image;
}

QImage bark(QSize size, const QColor &base, std::uint32_t seed)
{
    QImage image = blank(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Deep lengthwise furrows that wander, broken by cross cracks.
            const double wander = 4.0 * fractalNoise(x * 0.03, y * 0.008, seed + 1, 3);
            const double phase =
                x * 0.3 + wander + 2.0 * fractalNoise(x * 0.1, y * 0.02, seed + 5, 2);
            // The absolute sine falls to zero every pi of phase, about 10 pixels apart before the
            // noise bends it. Those zeros are the furrows, and the square root below keeps them
            // narrow by lifting everything around them: 0.25 becomes 0.5.
            const double ridge = std::abs(std::sin(phase));
            const double plates = fractalNoise(x * 0.12, y * 0.03, seed + 2, 4);
            const double fibre = 0.12 * fractalNoise(x * 0.8, y * 0.05, seed + 6, 2);
            double f = 0.45 + 0.6 * std::pow(ridge, 0.5) + 0.3 * plates + fibre;
            if (noise(x * 0.15, y * 0.12, seed + 3) > 0.6)
                f *= 0.7;
            // Added after the crack darkening, so the speckle keeps its full strength inside
            // cracks.
            f += 0.08 * lattice(x, y, seed + 4);
            line[x] = scaled(base, f);
        }
    }
    return image;
}

QImage paving(QSize size, const QColor &base, double stone, std::uint32_t seed)
{
    QImage image = blank(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int row = static_cast<int>(y / stone);
        const double inRow = y - row * stone;
        for (int x = 0; x < size.width(); ++x) {
            const double shifted = x + (row % 2) * stone * 0.5;
            const int column = static_cast<int>(shifted / stone);
            const double inColumn = shifted - column * stone;
            double f = 1.0 + 0.1 * lattice(column, row, seed) +
                       0.06 * fractalNoise(x * 0.2, y * 0.2, seed + 1, 3);
            // Joints are a fixed two pixels, distances 0 and 1, whatever the stone size. The
            // factor is replaced rather than multiplied, so joints show neither stone tone nor
            // noise.
            if (inRow < 1.5 || inColumn < 1.5)
                f = 0.6;
            line[x] = scaled(base, f);
        }
    }
    return image;
}

void textureQuad(QPainter &p, const QImage &texture, const QPolygonF &quad)
{
    const QRectF source(texture.rect());
    // The quad must list its corners in this same order, starting at the texture's top left, or
    // the picture lands turned or mirrored.
    const QPolygonF corners{source.topLeft(), source.topRight(), source.bottomRight(),
                            source.bottomLeft()};
    QTransform map;
    // A quad that no perspective mapping can reach, such as a collapsed one, draws nothing.
    if (!QTransform::quadToQuad(corners, quad, map))
        return;
    p.save();
    // Combining with the current transform keeps whatever the scene has already set; replacing it
    // would place the quad in the wrong coordinates.
    p.setTransform(map, true);
    p.drawImage(QPointF(0, 0), texture);
    p.restore();
}

void finishPhoto(QImage &image, std::uint32_t seed, double vignette)
{
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Distance is 0 at the centre and 1 at the corner, and its square drives the falloff:
            // a vignette of 0.2 leaves 0.95 of the light halfway out and 0.8 at the corner.
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double light = 1.0 - vignette * d * d;
            // One grain value serves all three channels, so it shifts brightness rather than hue.
            // It is added after the vignette, so dark corners are as grainy as the centre.
            const double grain = 3.2 * lattice(x, y, seed);
            const QRgb c = line[x];
            line[x] = qRgba(clampChannel(qRed(c) * light + grain),
                            clampChannel(qGreen(c) * light + grain),
                            clampChannel(qBlue(c) * light + grain), qAlpha(c));
        }
    }
}

} // namespace photo

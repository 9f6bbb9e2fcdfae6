// The single pictures: product-line logos, about picture, wood textures,
// no-picture placeholder and the program icons.
#include "SinglePictures.h"

#include "Painters.h"
#include "catalogue/vendor.h"
#include "fonts/Typefaces.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// scalableIconSvg() spells the same two colours in hex: 22, 48, 110 is #16306e and 38, 130, 62 is
// #26823e. A change here must be made there too.
const QColor BrandBlue(22, 48, 110);
const QColor BrandGreen(38, 130, 62);

// ---------------------------------------------------------------- logos

const QColor LogoGround(192, 192, 192); // keyed out where the logos are shown

// Places everything from the box's corner, in logical pixels: a mark of 30 x 30, the two words to
// its right and a caption below. Pen, brush and font are left changed, so the caller sets its own
// before drawing on.
void paintWeatherSealLogo(QPainter &p, const QRect &box)
{
    const QColor navy(16, 52, 96);
    const QColor teal(0, 118, 140);

    // A house gable over three waves: a roof that keeps the weather out.
    const QRectF mark(box.left() + 4, box.top() + 8, 30, 30);
    QPainterPath roof;
    roof.moveTo(mark.left(), mark.top() + 13);
    roof.lineTo(mark.center().x(), mark.top());
    roof.lineTo(mark.right(), mark.top() + 13);
    p.setPen(QPen(navy, 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);
    p.setPen(QPen(teal, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The waves lie 17, 22.5 and 28 below the mark's top. Control points 4 above and 4 below the
    // ends bend each curve by only about 1.2 pixels, so strokes 2.2 wide and 5.5 apart do not
    // touch.
    for (int i = 0; i < 3; ++i) {
        const qreal y = mark.top() + 17 + i * 5.5;
        QPainterPath wave;
        wave.moveTo(mark.left() + 3, y);
        wave.cubicTo(mark.left() + 9, y - 4, mark.left() + 15, y + 4, mark.center().x() + 1, y);
        wave.cubicTo(mark.center().x() + 7, y - 4, mark.right() - 7, y + 4, mark.right() - 3, y);
        p.drawPath(wave);
    }

    // For a box of 117 pixels at 0 the mark ends at 34, so the words start at 39 and are 76 wide.
    // QRect::right() is left + width - 1, here 116.
    const QRect words(int(mark.right()) + 5, box.top() + 8, box.right() - int(mark.right()) - 6,
                      32);
    p.setPen(navy);
    QFont weather = fonts::paintedSans(15, {.bold = true});
    weather.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    p.setFont(weather);
    // The words share a box 32 high: this one sits on the bottom of the upper half, the next hangs
    // from the top of the lower half. So they meet at the middle line whatever the font's height.
    p.drawText(words.adjusted(0, 0, 0, -16), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("WEATHER"));
    QFont seal = fonts::paintedSans(15, {.bold = true});
    // Wide spacing stretches four letters towards the width of the seven above them.
    seal.setLetterSpacing(QFont::AbsoluteSpacing, 4.6);
    p.setFont(seal);
    p.setPen(teal);
    p.drawText(words.adjusted(0, 16, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SEAL"));
    p.setFont(fonts::paintedSans(8));
    p.setPen(QColor(60, 70, 80));
    p.drawText(QRect(box.left(), box.top() + 40, box.width(), 11), Qt::AlignHCenter,
               QStringLiteral("VINYL WINDOWS"));
}

// Stacks three parts down the box: the word in rows 10 to 31, the sweep around row 35 and the
// tagline from row 38.
void paintIntegrityLogo(QPainter &p, const QRect &box)
{
    const QColor maroon(128, 24, 32);
    QFont word = fonts::paintedSans(19, {.bold = true});
    word.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(word);
    p.setPen(maroon);
    const QRect wordBox(box.left(), box.top() + 10, box.width(), 22);
    p.drawText(wordBox, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("INTEGRITY"));

    // A sweep under the word, thick in the middle and tapering at both ends.
    QPainterPath sweep;
    const qreal y = box.top() + 35;
    // Both curves share their end points at y + 1. A quadratic curve comes halfway to its control
    // point, so the upper one peaks at y - 2 and the lower one at y: 2 pixels thick in the middle,
    // nothing at the ends.
    sweep.moveTo(box.left() + 8, y + 1);
    sweep.quadTo(box.center().x(), y - 5, box.right() - 8, y + 1);
    sweep.quadTo(box.center().x(), y - 1, box.left() + 8, y + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(maroon);
    p.drawPath(sweep);

    p.setFont(fonts::paintedSans(8, {.bold = true}));
    p.setPen(QColor(60, 60, 60));
    // The painter's font can't be changed in place: the spacing goes on a copy and takes effect
    // once setFont() hands it back.
    QFont tagline = p.font();
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(tagline);
    p.drawText(QRect(box.left(), box.top() + 38, box.width(), 11), Qt::AlignHCenter,
               QStringLiteral("WINDOWS & DOORS"));
}

// Both logos go into one picture of 54 + 1 + 53 = 108 rows. The image has scale times the pixels,
// while the device pixel ratio keeps the painter's coordinates at 117 x 108. The ratio is set
// before the painter opens, so that the painter starts with it.
QImage productLineLogos(int scale)
{
    QImage image(117 * scale, 108 * scale, QImage::Format_RGB32);
    image.fill(LogoGround);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintWeatherSealLogo(p, QRect(0, 0, 117, 54));
    p.setPen(QColor(150, 150, 150));
    // At y 54.5 a line one pixel wide fills row 54 exactly, the row between the two boxes. At a
    // whole number antialiasing would spread it over two rows.
    p.drawLine(QPointF(12, 54.5), QPointF(105, 54.5));
    paintIntegrityLogo(p, QRect(0, 55, 117, 53));
    return image;
}

// ---------------------------------------------------------------- brand word

// The brand word as the vendor writes it: "Tev" in dark blue, "rin" in green,
// with a small roof over the "v".
void paintBrandWord(QPainter &p, const QPointF &centre, int pixelSize)
{
    // The halves need separate drawText() calls because each has its own pen. The split after
    // three characters is repeated in icon() and scalableIconSvg().
    const QString brand = QString::fromUtf8(catalogue::vendor::BrandWord);
    const QString first = brand.left(3);
    const QString second = brand.mid(3);
    const QFont font = fonts::paintedSans(pixelSize, {.bold = true});
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(brand);
    const qreal left = centre.x() - width / 2;
    // drawText() at a point puts the baseline there, so going down half a capital's height centres
    // the capitals on centre.y().
    const qreal baseline = centre.y() + (metrics.capHeight()) / 2;

    p.setFont(font);
    p.setPen(BrandBlue);
    p.drawText(QPointF(left, baseline), first);
    p.setPen(BrandGreen);
    p.drawText(QPointF(left + metrics.horizontalAdvance(first), baseline), second);

    // The roof spans the third character, from the advance of two characters to the advance of
    // three. Its offsets are fractions of pixelSize, so it grows with the word: at 64 its base
    // lies 7.68 above the capitals and its ridge another 16.64 higher.
    const qreal roofLeft = left + metrics.horizontalAdvance(brand.left(2)) - pixelSize * 0.02;
    const qreal roofRight = left + metrics.horizontalAdvance(first) + pixelSize * 0.02;
    const qreal roofBase = baseline - metrics.capHeight() - pixelSize * 0.12;
    QPainterPath roof;
    roof.moveTo(roofLeft - pixelSize * 0.08, roofBase);
    roof.lineTo((roofLeft + roofRight) / 2, roofBase - pixelSize * 0.26);
    roof.lineTo(roofRight + pixelSize * 0.08, roofBase);
    p.setPen(QPen(BrandGreen, pixelSize * 0.07, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);
}

// ---------------------------------------------------------------- about picture

QImage aboutPicture(int scale)
{
    // The box that shows this picture cuts off its bottom 19 rows.
    constexpr int VisibleHeight = 335;
    constexpr int Width = 371;
    QImage image(Width * scale, 354 * scale, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 216));
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // 371 / 2.0 is 185.5; integer division would shift the word and the line half a pixel to the
    // left.
    const qreal middle = Width / 2.0;
    paintBrandWord(p, QPointF(middle, 142), 64);
    p.setPen(QPen(QColor(170, 160, 130), 1));
    p.drawLine(QPointF(middle - 110, 190.5), QPointF(middle + 110, 190.5));

    p.setFont(fonts::paintedSans(15));
    p.setPen(QColor(50, 50, 50));
    p.drawText(QRectF(0, 204, Width, 20), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8(catalogue::vendor::TelephoneLine));
    p.drawText(QRectF(0, 226, Width, 20), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8(catalogue::vendor::FaxLine));

    p.setFont(fonts::paintedGothic(13, {.bold = true}));
    p.setPen(QColor(0, 120, 40));
    // Measured from VisibleHeight and not from the 354 rows of the image: the note takes rows 305
    // to 322, clear of the cut at 335.
    p.drawText(QRectF(0, VisibleHeight - 30, Width, 18),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromUtf8(catalogue::vendor::AboutNote));
    return image;
}

// ---------------------------------------------------------------- wood

// Seeded value noise: the same seed gives the same wood on every machine.
class Noise
{
public:
    explicit Noise(quint32 seed) : m_seed(seed) {}

    // Smooth noise in [-1, 1].
    double at(double x, double y) const
    {
        // Floor, not a cast, finds the cell: -0.3 lies in cell -1 at offset 0.7. A cast would give
        // cell 0 with a negative offset and break the noise at zero. woodTexture() does pass
        // negative coordinates.
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const double tx = smooth(x - fx), ty = smooth(y - fy);
        // Blends the cell's four corners, first along x on both sides, then along y. Neighbouring
        // cells share corners, so the noise has no jumps.
        const double top = lerp(lattice(ix, iy), lattice(ix + 1, iy), tx);
        const double bottom = lerp(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

    // Fractal sum of octaves, roughly in [-1, 1].
    double fractal(double x, double y, int octaves = 4) const
    {
        // Each octave is about twice as fine and half as strong. Four octaves weigh 1 + 0.5 + 0.25
        // + 0.125 = 1.875, and dividing by that sum brings the result back to the range of at().
        // `octaves` must be at least 1, or this divides zero by zero.
        double sum = 0, amplitude = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * at(x, y);
            total += amplitude;
            // Slightly more than 2, so the lattices of the octaves do not fall on each other away
            // from the origin.
            x *= 2.03;
            y *= 2.03;
            amplitude *= 0.5;
        }
        return sum / total;
    }

    // A hash of a lattice point in [0, 1).
    double random(int x, int y) const { return (lattice(x, y) + 1) / 2; }

private:
    // Eases between lattice points: 0, 0.5 and 1 stay as they are and 0.25 becomes 0.156. The
    // slope is zero at both ends, so cells join without a crease.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }

    // Hashes the seed and the point to a value in [-1, 1). The arithmetic is unsigned 32-bit,
    // which wraps the same way everywhere, also for negative coordinates. The low 24 bits count: 0
    // gives -1, 0x800000 gives 0 and 0xffffff a little under 1. Changing a constant here changes
    // every board.
    double lattice(int x, int y) const
    {
        quint32 h = m_seed ^ (quint32(x) * 0x8da6b343u) ^ (quint32(y) * 0xd8163841u);
        h ^= h >> 15;
        h *= 0x2c1b3c6du;
        h ^= h >> 12;
        h *= 0x297a2d39u;
        h ^= h >> 15;
        return double(h & 0xffffff) / double(0x800000) - 1;
    }

    quint32 m_seed;
};

// Flame takes a branch of its own in woodTexture(). Wavy and Straight share the other one, and
// what sets them apart is the amplitudes and spacings given with the board.
enum class Figure { Wavy, Flame, Straight };

// The board functions below fill this by position, so fields must keep their order; a new one
// belongs at the end with a default.
struct WoodGrain
{
    // Size at scale 1; woodTexture() multiplies it.
    QSize size;
    quint32 seed;
    QColor earlywood;
    QColor latewood;
    Figure figure;
    double ringSpacing; // pixels between growth rings
    double waveAmplitude;
    double waveLength; // pixels along the grain
    double turbulence; // pixels of irregular drift
    double sharpness;  // how abruptly earlywood turns to latewood
    // A share of the brightness: 0.08 moves a channel by up to about 8 %. The speckle takes 0.35
    // of the same value.
    double fibres;     // strength of the fine lengthwise fibres
    double pores;      // density of short dark pore streaks, 0 for none
    // Read only where poreShade() is above 0, so boards without pores pass {}.
    QColor poreColor;
    double streaks = 0.05; // broad lighter and darker bands along the board
};

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Outside 0 to 1 the nearer end colour is returned, not one beyond it.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Shading can push a bright channel past 255, and qRgb() keeps just the low eight bits, so 260
// would come out as 4 without the clamp.
int channel(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

// Short dark streaks along the grain, one chance per cell of 3 x 14 pixels.
double poreShade(const Noise &noise, const WoodGrain &wood, double gx, double y)
{
    // The result runs from 1 on the middle of a streak to 0 at 0.9 pixels beside it, and is 0
    // where the cell has no streak.
    if (wood.pores <= 0)
        return 0;
    const int cellX = int(std::floor(gx / 3));
    // Each column of cells is shifted by 5 pixels against its neighbour, so the pores do not line
    // up in rows. `start` takes the same shift off again.
    const int cellY = int(std::floor((y + cellX * 5) / 14.0));
    // A density of 0.22 leaves a streak in about 22 % of the cells. This draw and the three below
    // read different lattice points, so chance, place, start and length vary independently.
    if (noise.random(cellX * 7 + 1, cellY * 3 + 2) > wood.pores)
        return 0;
    const double streakX = cellX * 3 + 0.5 + 2 * noise.random(cellX, cellY + 91);
    // The streak starts 0 to 6 pixels into the cell and is 4 to 12 long, so it could reach 18. It
    // is cut at 14, where y belongs to the next cell.
    const double start = cellY * 14 - cellX * 5 + 6 * noise.random(cellX + 33, cellY);
    const double length = 4 + 8 * noise.random(cellX + 57, cellY + 12);
    const double across = std::abs(gx - streakX);
    if (across > 0.9 || y < start || y > start + length)
        return 0;
    return 1 - across / 0.9;
}

// At scale 2 each device pixel samples the wood at its own centre, between the
// board's pixel centres, so the finer picture carries finer grain, not bigger pixels.
QImage woodTexture(const WoodGrain &wood, int scale)
{
    const Noise noise(wood.seed);
    const double w = wood.size.width(), h = wood.size.height();
    const double tau = 2 * std::numbers::pi;
    QImage image(wood.size * scale, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        // At scale 1 row 0 maps to 0. At scale 2 rows 0 and 1 map to -0.25 and 0.25, on either
        // side of it.
        const double y = (py + 0.5) / scale - 0.5;
        // Format_RGB32 holds one QRgb per pixel, which is what makes this cast valid; another
        // format would need other writing code.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale - 0.5;
            // The small factors stretch the noise along the grain: its coarsest cells are about 29
            // pixels wide and 167 long.
            const double drift = wood.turbulence * noise.fractal(x * 0.035, y * 0.006, 4);
            // The phase moves with x and with slow noise, so neighbouring fibres bend nearly but
            // not exactly together. Offsets such as 40 here, and 7, 13, 77 and 300 below, read
            // other stretches of the noise, so the effects do not move in step.
            const double wave =
                wood.waveAmplitude * std::sin(tau * y / wood.waveLength + x * 0.021 +
                                              1.7 * noise.at(x * 0.01, y * 0.004 + 40));
            // The grain coordinate: constant along a fibre, which runs top to bottom.
            const double gx = x + drift + wave;
            double rings;
            if (wood.figure == Figure::Flame) {
                // A board sawn along the tangent of the log: rings show as
                // nested arches pointing up the board.
                const double cx = w * 0.48 + 10 * noise.at(y * 0.01, 7);
                const double dx = gx - cx;
                // Points of equal value form a parabola with its tip up. On a board 291 high with
                // spacing 9 the middle line runs from about 10.4 rings at the top to 3.7 at the
                // bottom, so some seven arches cross it. The factor 1.15 keeps the term under the
                // root positive down to the last row.
                rings = std::sqrt(dx * dx * 1.0 + std::max(0.0, h * 1.15 - y) * 26.0) /
                        wood.ringSpacing;
            } else {
                // Growth varies from year to year, so the rings are unevenly spaced.
                rings = gx / wood.ringSpacing + 0.7 * noise.fractal(gx * 0.045, y * 0.0015 + 13, 2);
            }
            // The position within the ring, in [0, 1), also where rings is negative.
            const double phase = rings - std::floor(rings);
            // Earlywood lightens slowly, latewood comes as a darker band that ends sharply.
            // The sharp end falls over about one pixel so the ring edges do not stair-step.
            const double edge = std::clamp((1 - phase) * wood.ringSpacing, 0.0, 1.0);
            // Halfway through a ring a sharpness of 3.4 gives 0.09 and 1.8 gives 0.29, so a higher
            // value keeps the wood pale for longer. At spacing 17 the edge starts to fall at phase
            // 0.94.
            const double late = std::pow(phase, wood.sharpness) * edge;
            QColor color = mix(wood.earlywood, wood.latewood, late);

            // Fine across and long along the grain. It reads gx, so the fibres follow the bends;
            // the speckle reads x and does not.
            const double fibre = wood.fibres * noise.fractal(gx * 0.9, y * 0.045, 3);
            const double speckle = 0.35 * wood.fibres * noise.at(x * 1.7 + 300, y * 0.5);
            const double streak = wood.streaks * noise.fractal(gx * 0.03, y * 0.0025 + 77, 3);
            // One factor for all three channels changes the brightness but keeps the hue.
            const double shade = 1 + fibre + speckle + streak;
            double r = color.red() * shade, g = color.green() * shade, b = color.blue() * shade;

            // Pores come after the shading, so the fibres do not lighten them. A full pore moves a
            // channel 85 % of the way: 200 towards 104 gives 118.4.
            const double pore = poreShade(noise, wood, gx, y);
            if (pore > 0) {
                r += (wood.poreColor.red() - r) * pore * 0.85;
                g += (wood.poreColor.green() - g) * pore * 0.85;
                b += (wood.poreColor.blue() - b) * pore * 0.85;
            }
            line[px] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return image;
}

// Shared by the boards below except engelmannSpruce(), which has its own size.
const QSize BoardSize(169, 291);

// A spacing of 17 puts about ten rings on the 169 pixels, bent by a wave of 3.2.
QImage douglasFir(int scale)
{
    return woodTexture({BoardSize,
                        0x0d0c1a5u,
                        QColor(228, 168, 110),
                        QColor(160, 84, 40),
                        Figure::Wavy,
                        17,
                        3.2,
                        210,
                        7,
                        3.4,
                        0.08,
                        0,
                        {},
                        0.06},
                       scale);
}

// The one Flame board: its spacing divides the distance in the arch formula, not gx.
QImage hemFir(int scale)
{
    return woodTexture({BoardSize,
                        0x4e3f17u,
                        QColor(236, 210, 190),
                        QColor(204, 160, 142),
                        Figure::Flame,
                        9,
                        2,
                        220,
                        6,
                        2.4,
                        0.06,
                        0,
                        {},
                        0.04},
                       scale);
}

// The widest rings, about eight, and the lowest sharpness, so light and dark pass softly into each
// other.
QImage sprucePineFir(int scale)
{
    return woodTexture({BoardSize,
                        0x5bf1u,
                        QColor(240, 224, 168),
                        QColor(220, 194, 130),
                        Figure::Wavy,
                        20,
                        2.2,
                        280,
                        6,
                        1.8,
                        0.05,
                        0,
                        {},
                        0.04},
                       scale);
}

// Narrow rings, 169 / 6.5 = 26, hardly bent by a wave of 0.8, and the strongest lengthwise bands
// at 0.16.
QImage redCedar(int scale)
{
    return woodTexture({BoardSize,
                        0xced4u,
                        QColor(176, 96, 62),
                        QColor(126, 60, 38),
                        Figure::Straight,
                        6.5,
                        0.8,
                        300,
                        2.5,
                        2.4,
                        0.09,
                        0,
                        {},
                        0.16},
                       scale);
}

// The one board with pores, and so with a pore colour.
QImage whiteOak(int scale)
{
    return woodTexture({BoardSize, 0x0a4u, QColor(218, 190, 144), QColor(186, 152, 106),
                        Figure::Straight, 13, 1.5, 240, 4, 2.4, 0.06, 0.22, QColor(104, 76, 46),
                        0.06},
                       scale);
}

// The weakest fibres and bands of the six boards; the 212 pixels hold about eleven rings.
QImage engelmannSpruce(int scale)
{
    return woodTexture({QSize(212, 400),
                        0xe9e1u,
                        QColor(245, 236, 214),
                        QColor(226, 209, 176),
                        Figure::Wavy,
                        19,
                        2.2,
                        340,
                        6,
                        2.8,
                        0.035,
                        0,
                        {},
                        0.03},
                       scale);
}

// ---------------------------------------------------------------- placeholder

QImage noPicture(int scale)
{
    constexpr int Width = 258;
    QImage image(Width * scale, 374 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fonts::paintedGothic(16, {.bold = true}));
    p.setPen(QColor(48, 48, 48));
    p.drawText(QRectF(0, 110, Width, 24), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromUtf8(catalogue::vendor::NoPictureNote));
    return image;
}

// ---------------------------------------------------------------- icons

// The brand word in two lines on a white tile; "Tev" dark blue, "rin" green.
QImage icon(int size)
{
    // Needs an alpha channel, as the corners outside the rounded tile stay transparent. `size` is
    // in real pixels, with no device pixel ratio.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At 48 this is 3: the border is 2.1 wide and inset by half of that, 1.05, so its outer side
    // just touches the image's edge. scalableIconSvg() has the same 1.05, 2.1 and radius 8 written
    // out.
    const qreal edge = size / 16.0;
    p.setPen(QPen(BrandBlue, edge * 0.7));
    p.setBrush(Qt::white);
    const qreal inset = edge * 0.35;
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size / 6.0,
                      size / 6.0);

    const QString brand = QString::fromUtf8(catalogue::vendor::BrandWord);
    const int pixelSize = size == 32 ? 13 : int(std::lround(size * 19.0 / 48));
    p.setFont(fonts::paintedSans(pixelSize, {.bold = true}));
    const qreal half = size / 2.0;
    p.setPen(BrandBlue);
    // The boxes of the two lines overlap, which pulls the lines together: at 48 this one ends at
    // 24.6 and the next starts at 23.4.
    p.drawText(QRectF(0, edge * 0.6, size, half - edge * 0.4), Qt::AlignHCenter | Qt::AlignBottom,
               brand.left(3));
    p.setPen(BrandGreen);
    p.drawText(QRectF(0, half - edge * 0.2, size, half - edge * 0.4),
               Qt::AlignHCenter | Qt::AlignTop, brand.mid(3));
    return image;
}

} // namespace

// The icon functions ignore the scale and paint the size written in their path, so path and size
// must be kept in step by hand. That is why these jobs pass false as their last value, while the
// others leave it out.
std::vector<PictureJob> singlePictureJobs()
{
    return {
        {QStringLiteral("pictures/ImageAddr.png"), productLineLogos},
        {QStringLiteral("pictures/Image4.png"), aboutPicture},
        {QStringLiteral("pictures/DouglasFir.jpg"), douglasFir},
        {QStringLiteral("pictures/HemFir.jpg"), hemFir},
        {QStringLiteral("pictures/SprucePineFir.jpg"), sprucePineFir},
        {QStringLiteral("pictures/RedCedar.jpg"), redCedar},
        {QStringLiteral("pictures/WhiteOak.jpg"), whiteOak},
        {QStringLiteral("pictures/EngelmannSpruce.jpg"), engelmannSpruce},
        {QStringLiteral("pictures/noimage.jpg"), noPicture},
        {QStringLiteral("icons/quorvel-48.png"), [](int) { return icon(48); }, false},
        {QStringLiteral("icons/quorvel-32.png"), [](int) { return icon(32); }, false},
        // Painted, not rendered from the SVG at run time: a program that
        // shows its icon then needs no SVG support to start.
        {QStringLiteral("icons/quorvel-64.png"), [](int) { return icon(64); }, false},
        {QStringLiteral("icons/quorvel-128.png"), [](int) { return icon(128); }, false},
        {QStringLiteral("icons/quorvel-256.png"), [](int) { return icon(256); }, false},
        // The job-site page's install icons: the sizes a web app manifest asks for.
        {QStringLiteral("icons/quorvel-192.png"), [](int) { return icon(192); }, false},
        {QStringLiteral("icons/quorvel-512.png"), [](int) { return icon(512); }, false},
    };
}

// The same design as icon(48), with its numbers and colours written out; a change to one needs the
// other. left(3) counts bytes here but characters in the painted icons, which agrees while the
// first three characters are ASCII. The word enters the XML as it stands, so it must hold no & or
// <.
QByteArray scalableIconSvg()
{
    const QByteArray brand =
        QByteArray(catalogue::vendor::BrandWord.data(), qsizetype(catalogue::vendor::BrandWord.size()));
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" "
               "viewBox=\"0 0 48 48\">\n"
               "  <rect x=\"1.05\" y=\"1.05\" width=\"45.9\" height=\"45.9\" rx=\"8\" ry=\"8\" "
               "fill=\"#ffffff\" stroke=\"#16306e\" stroke-width=\"2.1\"/>\n"
               "  <g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" "
               "font-weight=\"bold\" font-size=\"19\" text-anchor=\"middle\">\n"
               "    <text x=\"24\" y=\"21\" fill=\"#16306e\">") +
           brand.left(3) +
           QByteArrayLiteral("</text>\n"
                             "    <text x=\"24\" y=\"40\" fill=\"#26823e\">") +
           brand.mid(3) +
           QByteArrayLiteral("</text>\n"
                             "  </g>\n"
                             "</svg>\n");
}

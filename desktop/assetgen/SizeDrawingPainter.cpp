/*
 * Paints small line drawings of windows and doors from table entries, with one scale per list so
 * that the sizes in a list can be compared. paint() takes the area from drawingArea(), has
 * paintDesign() fill it, and cuts the result to a one-bit mask. The designs are built from the
 * outside in: frame() and sash() draw a ring and return the rectangle inside it for the next step,
 * and later steps paint over earlier ones. Rectangles describe the middle of their lines, so edges
 * lie on half pixels, and fillArea() adds half a pixel to cover the lines as well.
 */
#include "SizeDrawingPainter.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor frameColor(0, 0, 0);
const QColor sashColor(64, 64, 64);
const QColor barColor(140, 140, 140);
const QColor openingColor(110, 110, 110);
const QColor paperColor(255, 255, 255);
const QColor whiteGlassColor(255, 255, 255);
const QColor greyGlassColor(212, 212, 212);

// Pixels kept free on each side by the largest size of a list.
constexpr int margin = 5;

QRectF inset(const QRectF &r, double by)
{
    return r.adjusted(by, by, -by, -by);
}

// Keeps a coordinate on a pixel centre, so a one-pixel line covers exactly one pixel.
double snap(double v)
{
    // 10.0 and 10.9 both give 10.5.
    return std::floor(v) + 0.5;
}

// Splits a line rectangle side by side in the given proportions; neighbours share a line.
std::vector<QRectF> splitAcross(const QRectF &r, const std::vector<int> &weights)
{
    // Each border is worked out from the left edge of the whole, so rounding does not add up, and
    // the last part ends exactly on r.right(). Weights 1, 2, 1 on 0.5 to 41.5 put the borders at
    // 10.5 and 31.5. The weights must be positive.
    int total = 0;
    for (int w : weights)
        total += w;
    std::vector<QRectF> parts;
    double left = r.left();
    int sum = 0;
    for (int w : weights) {
        sum += w;
        const double right = sum == total ? r.right() : snap(r.left() + r.width() * sum / total);
        parts.emplace_back(QPointF(left, r.top()), QPointF(right, r.bottom()));
        left = right;
    }
    return parts;
}

// At least one part, so a count of 0 still gives one leaf and leaves.front() exists.
std::vector<int> evenWeights(int parts)
{
    return std::vector<int>(std::size_t(std::max(parts, 1)), 1);
}

// A unit seen at an angle: upright left and right edges, sloping head and sill.
struct Trapezoid
{
    double left, right;
    double topLeft, bottomLeft;
    double topRight, bottomRight;

    // Runs from 0 at the left edge to 1 at the right, and 0 for a unit without width, which avoids
    // a division by zero. An x outside the edges continues the slope, which inset() with a
    // negative dx relies on.
    double along(double x) const { return right > left ? (x - left) / (right - left) : 0; }
    double top(double x) const { return topLeft + (topRight - topLeft) * along(x); }
    double bottom(double x) const { return bottomLeft + (bottomRight - bottomLeft) * along(x); }

    // Moves the upright edges in by dx and head and sill in by dy.
    Trapezoid inset(double dx, double dy) const
    {
        // Head and sill are read at the new edges before dy is added, so they keep their slope.
        // With left 0, right 10, topLeft 2 and topRight 0, an inset of 1 and 1 gives a new topLeft
        // of 1.8 + 1 = 2.8.
        const double l = left + dx;
        const double r = right - dx;
        return {l, r, top(l) + dy, bottom(l) - dy, top(r) + dy, bottom(r) - dy};
    }

    // The band between two heights, as fractions from head (0) to sill (1).
    Trapezoid rows(double from, double to) const
    {
        // Splits each upright edge in its own proportion, so the dividing line slopes between head
        // and sill, and rows(0, 0.5) and rows(0.5, 1) share it.
        auto at = [](double a, double b, double f) { return a + (b - a) * f; };
        return {left,
                right,
                at(topLeft, bottomLeft, from),
                at(topLeft, bottomLeft, to),
                at(topRight, bottomRight, from),
                at(topRight, bottomRight, to)};
    }

    QPolygonF polygon() const
    {
        return QPolygonF({QPointF(left, topLeft), QPointF(right, topRight),
                          QPointF(right, bottomRight), QPointF(left, bottomLeft)});
    }
};

// The image as the list keeps it: a one-bit mask in the alpha channel.
QImage thresholdAlpha(const QImage &painted)
{
    // The conversion also undoes the premultiplied alpha. Otherwise a half-covered pixel of grey
    // 212 would turn into about 106 once its alpha is raised to 255.
    QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // Half covered or more becomes opaque. The rest gets one fixed colour, white, so no
            // leftover edge colour hides behind alpha 0, where the picture comparison would still
            // see it.
            row[x] = qAlpha(p) >= 128 ? qRgba(qRed(p), qGreen(p), qBlue(p), 255)
                                      : qRgba(255, 255, 255, 0);
        }
    }
    return image;
}

} // namespace

// Pixels per inch for a whole list: the widest and the tallest entry, which may be different ones,
// must both fit. An unknown list gives 1.0, so the scale is not zero and lightsAlong() can divide
// by it.
double SizeDrawingPainter::listScale(const QString &list)
{
    double widest = 0;
    double tallest = 0;
    for (const SizeDrawingEntry &entry : sizeDrawingTable()) {
        if (entry.list != list)
            continue;
        const RealSize size = drawnSize(entry);
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    if (widest <= 0 || tallest <= 0)
        return 1.0;
    return std::min((imageWidth - 2 * margin) / widest, (imageHeight - 2 * margin) / tallest);
}

// Centres the scaled size in the image, at least 8 pixels each way so that a tiny unit stays
// visible. An odd remainder goes to the right and bottom: 7 spare pixels become 3 and 4.
QRect SizeDrawingPainter::drawingArea(const SizeDrawingEntry &entry)
{
    const double scale = listScale(entry.list);
    const RealSize size = drawnSize(entry);
    const int w = std::max(8, int(std::lround(size.width * scale)));
    const int h = std::max(8, int(std::lround(size.height * scale)));
    return {(imageWidth - w) / 2, (imageHeight - h) / 2, w, h};
}

QImage SizeDrawingPainter::paint(const SizeDrawingEntry &entry, int scale)
{
    QImage image(imageWidth * scale, imageHeight * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared first.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    {
        // The painter lives in its own block, so it has finished before the image is changed and
        // read below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        SizeDrawingPainter drawing(painter, entry);
        // Moves the edges from pixel borders to pixel centres: an area from 10 to 50 becomes 10.5
        // to 49.5, and the outer line then covers the area's first and last pixel.
        drawing.paintDesign(QRectF(drawingArea(entry)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Back to 1, so that the finished image counts its real pixels.
    image.setDevicePixelRatio(1);
    return thresholdAlpha(image);
}

// The line width comes from the painter's transform, which holds the image's device pixel ratio: 1
// at scale 1, 2 at scale 2. The ratio must therefore be set before this object is made.
SizeDrawingPainter::SizeDrawingPainter(QPainter &painter, const SizeDrawingEntry &entry)
    : m_painter(painter), m_entry(entry), m_scale(listScale(entry.list)),
      m_lineWidth(painter.deviceTransform().m11()),
      m_glass(entry.greyGlass ? greyGlassColor : whiteGlassColor)
{}

// One drawing pixel wide at any scale: a line through a pixel centre then
// covers whole device pixels and stays crisp.
QPen SizeDrawingPainter::linePen(const QColor &color) const
{
    // A cosmetic pen is measured in device pixels and ignores the transform, so the width has to
    // bring the scale itself.
    QPen pen(color, m_lineWidth);
    pen.setCosmetic(true);
    return pen;
}

void SizeDrawingPainter::paintDesign(const QRectF &outer)
{
    const int frameWidth = pixels(2.0, 2, 5);
    // What follows the first space of the code: "A XO" gives "XO". The two door designs below read
    // one letter per leaf, so it must be at least as long as the number of leaves.
    const QString operation = m_entry.code.section(QLatin1Char(' '), 1);

    switch (m_entry.design) {
    case SizeDesign::Awning:
        // The calls work from the inside of the brackets out: frame, sash with its glass, then the
        // opening lines on top of the glass.
        awningLines(sash(frame(outer, frameWidth)));
        break;
    case SizeDesign::Casement:
    case SizeDesign::NarrowCasement:
        casementLines(sash(frame(outer, frameWidth)));
        break;
    case SizeDesign::Fixed:
        glass(frame(outer, frameWidth));
        break;
    case SizeDesign::LightsAwning: {
        const QRectF sashRect = frame(outer, frameWidth);
        // Draws the sash by itself because sash() would choose the grid from the size. Here it is
        // two columns under 30 inches of real width, otherwise three, and two rows in both cases.
        outline(sashRect, sashColor);
        const double realWidth = realSize(m_entry.code, m_entry.form).width;
        glass(inset(sashRect, pixels(1.5, 2, 4)), realWidth < 30 ? 2 : 3, 2);
        break;
    }
    case SizeDesign::HeavyPicture:
        // Two rings inside each other, the outer one a pixel thicker.
        glass(frame(frame(outer, frameWidth + 1), frameWidth));
        break;
    case SizeDesign::Hung: {
        const QRectF inner = frame(outer, frameWidth);
        // Both sashes use this height as their edge, so they share one meeting line.
        const double meeting = snap(inner.top() + inner.height() / 2);
        sash(QRectF(QPointF(inner.left(), inner.top()), QPointF(inner.right(), meeting)));
        sash(QRectF(QPointF(inner.left(), meeting), QPointF(inner.right(), inner.bottom())));
        break;
    }
    case SizeDesign::Slider:
    case SizeDesign::PictureSlider: {
        // Three parts are drawn 1:2:1 with a wide middle; any other count is drawn as two equal
        // halves.
        const auto weights = m_entry.parts == 3 ? std::vector<int>{1, 2, 1} : evenWeights(2);
        for (const QRectF &part : splitAcross(frame(outer, frameWidth), weights))
            sash(part);
        break;
    }
    case SizeDesign::PatioDoor: {
        const auto leaves = splitAcross(frame(outer, frameWidth), evenWeights(m_entry.parts));
        for (const QRectF &leaf : leaves)
            doorLeaf(leaf);
        // A single leaf gets no arrow; of several, the first one does.
        if (leaves.size() > 1)
            arrow(leaves.front());
        break;
    }
    case SizeDesign::InswingDoor: {
        // "O" is a fixed leaf, "X" one that opens; a single "XR" leaf hinges on the right.
        const auto leaves = splitAcross(frame(outer, frameWidth), evenWeights(m_entry.parts));
        // A lone leaf hinges on the right and so has its handle on the left; with more leaves the
        // handle goes on the right.
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            doorLeaf(leaves[i]);
            if (operation.at(qsizetype(i)) == QLatin1Char('X'))
                handle(leaves[i], leaves.size() == 1);
        }
        break;
    }
    case SizeDesign::SlidingDoor: {
        const auto leaves = splitAcross(frame(outer, frameWidth), evenWeights(m_entry.parts));
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            doorLeaf(leaves[i]);
            if (operation.at(qsizetype(i)) == QLatin1Char('X')) {
                arrow(leaves[i]);
                handle(leaves[i], true);
            }
        }
        break;
    }
    case SizeDesign::Ellipse:
    case SizeDesign::HalfRound:
    case SizeDesign::RoundTop:
        arch(outer);
        break;
    case SizeDesign::Bay:
        bay(outer);
        break;
    case SizeDesign::Transom:
        transom(outer);
        break;
    }

    // Last, since its patch has to cover the lines already drawn.
    if (m_entry.letterE)
        letterE(outer);
}

// `thickness` is the distance between the middles of the two lines, so 3 leaves two paper pixels
// between them. The returned rectangle is the inner line itself, not the space within it.
QRectF SizeDrawingPainter::frame(const QRectF &outer, int thickness)
{
    fillArea(outer, paperColor);
    outline(outer, frameColor);
    const QRectF inner = inset(outer, thickness);
    outline(inner, frameColor);
    return inner;
}

// Its outline falls on the line that frame() drew last and turns it from black to grey.
QRectF SizeDrawingPainter::sash(const QRectF &outer)
{
    outline(outer, sashColor);
    const QRectF pane = inset(outer, pixels(1.5, 2, 4));
    glass(pane);
    return pane;
}

// Picks the number of lights from the pane's real size.
void SizeDrawingPainter::glass(const QRectF &pane)
{
    glass(pane, lightsAlong(pane.width()), lightsAlong(pane.height()));
}

// The outline comes after the bars, so it covers their ends. One column or one row means no bar in
// that direction.
void SizeDrawingPainter::glass(const QRectF &pane, int columns, int rows)
{
    fillArea(pane, m_glass);
    for (int c = 1; c < columns; ++c) {
        const double x = snap(pane.left() + pane.width() * c / columns);
        line({x, pane.top()}, {x, pane.bottom()}, barColor);
    }
    for (int r = 1; r < rows; ++r) {
        const double y = snap(pane.top() + pane.height() * r / rows);
        line({pane.left(), y}, {pane.right(), y}, barColor);
    }
    outline(pane, sashColor);
}

// The bottom rail is deeper than the other three sides. handle() works out the same stile width to
// find its middle, so the two must be changed together.
QRectF SizeDrawingPainter::doorLeaf(const QRectF &outer)
{
    outline(outer, sashColor);
    const int stile = pixels(3.5, 2, 5);
    const int bottomRail = pixels(9.0, 4, 10);
    const QRectF pane = outer.adjusted(stile, stile, -stile, -bottomRail);
    glass(pane);
    return pane;
}

// Two lines from the lower corners to the middle of the top edge. They need the pane that sash()
// returns and must follow its glass, which would paint over them.
void SizeDrawingPainter::awningLines(const QRectF &pane)
{
    const QPointF apex(pane.center().x(), pane.top());
    line(pane.bottomLeft(), apex, openingColor);
    line(pane.bottomRight(), apex, openingColor);
}

// As awningLines(), but the lines meet halfway up the left edge.
void SizeDrawingPainter::casementLines(const QRectF &pane)
{
    const QPointF hinge(pane.left(), pane.center().y());
    line(pane.topRight(), hinge, openingColor);
    line(pane.bottomRight(), hinge, openingColor);
}

// A horizontal arrow across the middle of a sliding panel, pointing the way it opens.
void SizeDrawingPainter::arrow(const QRectF &leaf)
{
    const double y = snap(leaf.center().y());
    // A leaf from 0.5 to 40.5 gives half 12, a shaft from 9.5 and x1 33.5, with a head 5 long. The
    // lower limits keep the arrow readable on narrow leaves.
    const double half = std::max(4.0, std::round(leaf.width() * 0.3));
    const double x0 = std::round(leaf.center().x() - half) + 0.5;
    const double x1 = std::round(leaf.center().x() + half) + 0.5;
    const double head = std::max(3.0, std::round(half * 0.45));
    // Clears a band five pixels high, so grid bars do not touch the shaft.
    fillArea(QRectF(x0, y - 2, x1 - x0, 4), paperColor);
    // Ends one pixel early, so the square line end does not stick out past the tip.
    line({x0, y}, {x1 - 1, y}, frameColor);
    QPolygonF tip;
    tip << QPointF(x1 + 0.5, y) << QPointF(x1 + 0.5 - head, y - head * 0.6)
        << QPointF(x1 + 0.5 - head, y + head * 0.6);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(frameColor);
    m_painter.drawPolygon(tip);
}

// A lever on the lock stile, at hand height.
void SizeDrawingPainter::handle(const QRectF &leaf, bool onLeftStile)
{
    const int stile = pixels(3.5, 2, 5);
    const double x = onLeftStile ? std::floor(leaf.left() + stile / 2.0) + 0.5
                                 : std::floor(leaf.right() - stile / 2.0) + 0.5;
    // 36 inches above the leaf's bottom at the list's scale, so handles sit equally high above the
    // bottom in all sizes of a list.
    const double y = std::floor(leaf.bottom() - 36.0 * m_scale);
    const int plate = std::max(5, pixels(6.0, 5, 10));
    m_painter.fillRect(QRectF(x - 1.5, y - plate / 2.0, 3, plate), frameColor);
    const double lever = std::max(3, pixels(4.0, 3, 6));
    const double dir = onLeftStile ? 1 : -1;
    const double y0 = std::floor(y - plate / 2.0) + 1;
    // The lever starts at the outer side of the plate, which is 3 wide, and points into the leaf.
    // With a length of 4 it runs from x - 1.5 to x + 2.5 on the left stile and from x - 2.5 to x +
    // 1.5 on the right.
    m_painter.fillRect(QRectF(dir > 0 ? x - 1.5 : x + 1.5 - lever, y0, lever, 2), frameColor);
}

void SizeDrawingPainter::arch(const QRectF &outer)
{
    // A curved frame needs a little more width to read as two lines.
    const int frameWidth = pixels(2.0, 3, 5);
    auto halfEllipse = [](const QRectF &box) {
        // box: left, top and right of the arc; its bottom is the base line.
        QPainterPath path;
        // arcTo() wants the whole ellipse, so the box is doubled in height and its bottom becomes
        // the ellipse's middle. From 180 degrees a sweep of -180 runs clockwise over the top, and
        // closing the path adds the base line.
        const QRectF ellipse(box.left(), box.top(), box.width(), 2 * box.height());
        path.moveTo(box.left(), box.bottom());
        path.arcTo(ellipse, 180, -180);
        path.closeSubpath();
        return path;
    };
    auto stroke = [&](const QPainterPath &path, const QColor &color) {
        QPen pen = linePen(color);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
    };

    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(paperColor);
    // Grown by half a pixel for the same reason as in fillArea().
    m_painter.drawPath(halfEllipse(outer.adjusted(-0.5, -0.5, 0.5, 0.5)));

    const QRectF inner = inset(outer, frameWidth);
    const QPainterPath pane = halfEllipse(inner);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_glass);
    m_painter.drawPath(pane);

    const double cx = inner.center().x();
    const double base = inner.bottom();
    const double rx = inner.width() / 2;
    const double ry = inner.height();
    // A point on the pane's half ellipse, or nearer to the base's middle for a smaller fraction. y
    // is subtracted because it grows downwards: 90 degrees gives the top of the arc.
    auto onArc = [&](double degrees, double fraction) {
        const double t = degrees * M_PI / 180;
        return QPointF(cx + fraction * rx * std::cos(t), base - fraction * ry * std::sin(t));
    };

    if (!m_entry.hub) {
        // Spokes meeting at one point of the base.
        const std::vector<double> angles = m_entry.design == SizeDesign::HalfRound
                                               ? std::vector<double>{45, 90, 135}
                                               : std::vector<double>{36, 72, 108, 144};
        // Three spokes make four lights in a half round, four spokes make five in the other
        // shapes.
        for (double a : angles)
            line({cx, base}, onArc(a, 1.0), barColor);
    } else {
        // Spokes from a small half circle at the middle of the base.
        const double hub = std::clamp(std::min(rx, ry) * 0.22, 3.0, 10.0);
        if (m_entry.secondArc) {
            QPainterPath second;
            const double f = 0.6;
            second.moveTo(cx - f * rx, base);
            second.arcTo(QRectF(cx - f * rx, base - f * ry, 2 * f * rx, 2 * f * ry), 180, -180);
            stroke(second, barColor);
        }
        for (double a : {30.0, 60.0, 90.0, 120.0, 150.0}) {
            const QPointF end = onArc(a, 1.0);
            // On a flat ellipse the true direction differs from the angle given to onArc(): with
            // radii 40 and 20, 30 degrees ends at about 16. Using the true one makes the spoke
            // point at the base's middle.
            const double dir = std::atan2(base - end.y(), end.x() - cx);
            line({cx + hub * std::cos(dir), base - hub * std::sin(dir)}, end, barColor);
        }
        QPainterPath hubPath;
        hubPath.moveTo(cx - hub, base);
        hubPath.arcTo(QRectF(cx - hub, base - hub, 2 * hub, 2 * hub), 180, -180);
        hubPath.closeSubpath();
        m_painter.setBrush(m_glass);
        stroke(hubPath, sashColor);
    }

    // The black lines come last and cover the ends of the spokes.
    stroke(pane, frameColor);
    stroke(halfEllipse(outer), frameColor);
}

// The centre unit seen square on, the side units turned back towards the wall: their far
// edges look shorter, and their heads and sills slope towards them.
void SizeDrawingPainter::bay(const QRectF &outer)
{
    const BaySize size = baySize(m_entry.code);
    // The side units are turned by 45 degrees, so 24 inches look like 17.
    const double side = std::round(size.side * std::cos(M_PI / 4) * m_scale);
    const double drop = std::round(outer.height() * 0.07);
    const int frameWidth = pixels(2.0, 2, 5);
    const int sashWidth = pixels(1.5, 2, 4);

    auto sideUnit = [&](const Trapezoid &unit) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(paperColor);
        // A negative inset grows the shape by half a pixel, along its slopes, to lie under the
        // whole outline.
        m_painter.drawPolygon(unit.inset(-0.5, -0.5).polygon());
        const Trapezoid inner = unit.inset(frameWidth, frameWidth);
        // Two sashes one above the other, each with one upright and one sloping bar.
        for (const Trapezoid &sashArea : {inner.rows(0, 0.5), inner.rows(0.5, 1)}) {
            const Trapezoid pane = sashArea.inset(sashWidth - 1, sashWidth);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(m_glass);
            m_painter.drawPolygon(pane.polygon());
            const double across = snap((pane.left + pane.right) / 2);
            line({across, pane.top(across)}, {across, pane.bottom(across)}, barColor);
            const Trapezoid lower = pane.rows(0.5, 1);
            line({pane.left, lower.topLeft}, {pane.right, lower.topRight}, barColor);
            strokePolygon(pane.polygon(), sashColor);
        }
        strokePolygon(inner.polygon(), frameColor);
        strokePolygon(unit.polygon(), frameColor);
    };

    const double leftInner = outer.left() + side;
    const double rightInner = outer.right() - side;
    // The values are left, right, then top and bottom of the left edge, then of the right edge.
    // The edge away from the centre unit gets the drop.
    sideUnit({outer.left(), leftInner, outer.top() + drop, outer.bottom() - drop, outer.top(),
              outer.bottom()});
    sideUnit({rightInner, outer.right(), outer.top(), outer.bottom(), outer.top() + drop,
              outer.bottom() - drop});

    const QRectF centre(QPointF(leftInner, outer.top()), QPointF(rightInner, outer.bottom()));
    // Drawn last, so its frame covers the edges it shares with the side units.
    glass(frame(centre, frameWidth));
}

void SizeDrawingPainter::strokePolygon(const QPolygonF &polygon, const QColor &color)
{
    QPen pen = linePen(color);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(polygon);
}

void SizeDrawingPainter::transom(const QRectF &outer)
{
    const QRectF inner = frame(outer, pixels(2.0, 2, 5));
    fillArea(inner, m_glass);
    constexpr int lights = 6;
    for (int i = 1; i < lights; ++i) {
        const double x = snap(inner.left() + inner.width() * i / lights);
        // Each bar is three pixels wide: paper in the middle and a grey line on either side.
        fillArea(QRectF(x - 1, inner.top(), 2, inner.height()), paperColor);
        line({x - 1, inner.top()}, {x - 1, inner.bottom()}, sashColor);
        line({x + 1, inner.top()}, {x + 1, inner.bottom()}, sashColor);
    }
    // Repeated because the bars have painted over the frame's inner line at head and sill.
    outline(inner, frameColor);
}

// A block capital E on a small clear patch, so the lines behind do not blur it.
void SizeDrawingPainter::letterE(const QRectF &outer)
{
    // Takes at most 46 % of the height, and is limited so that the letter, 0.62 as wide as high,
    // stays within 75 % of the width. An outer size of 60 x 100 gives a letter 46 high, 29 wide
    // and 7 thick.
    const double height = std::min(outer.height() * 0.46, outer.width() * 0.75 / 0.62);
    const int h = int(std::lround(height));
    const int w = int(std::lround(height * 0.62));
    const int t = std::max(2, int(std::lround(height / 7)));
    const int x = int(std::lround(outer.center().x() - w / 2.0));
    const int y = int(std::lround(outer.center().y() - h / 2.0));
    m_painter.fillRect(QRect(x - 2, y - 2, w + 4, h + 4), m_glass);
    // Whole-pixel rectangles, so the letter has no soft edges for the mask to cut. The middle arm
    // is shorter than the others.
    const QRect strokes[] = {
        {x, y, t, h},
        {x, y, w, t},
        {x, y + (h - t) / 2, int(std::lround(w * 0.85)), t},
        {x, y + h - t, w, t},
    };
    for (const QRect &s : strokes)
        m_painter.fillRect(s, frameColor);
}

void SizeDrawingPainter::fillArea(const QRectF &lineRect, const QColor &color)
{
    // Lines at 10.5 and 20.5 cover pixels 10 to 20, and this fills the same eleven.
    m_painter.fillRect(lineRect.adjusted(-0.5, -0.5, 0.5, 0.5), color);
}

void SizeDrawingPainter::outline(const QRectF &lineRect, const QColor &color)
{
    QPen pen = linePen(color);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(lineRect);
}

void SizeDrawingPainter::line(const QPointF &from, const QPointF &to, const QColor &color)
{
    QPen pen = linePen(color);
    // A square cap adds half a line width at each end, so a line from 10.5 to 20.5 covers its end
    // pixels fully.
    pen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(pen);
    m_painter.drawLine(from, to);
}

// Grid lights about a foot across, so a larger window gets more of them.
int SizeDrawingPainter::lightsAlong(double pixelsAcross) const
{
    // Divides by the scale to get inches back, then counts one light per 11 inches, from 1 to 5:
    // 30 inches give 3.
    return std::clamp(int(std::lround(pixelsAcross / m_scale / 11.0)), 1, 5);
}

int SizeDrawingPainter::pixels(double inches, int least, int most) const
{
    // Turns inches into whole pixels. The limits keep small sizes readable and large ones from
    // growing heavy: at scale 0.5 a rail of 9 inches is 4.5, rounded to 5.
    return std::clamp(int(std::lround(inches * m_scale)), least, most);
}

/*
 * Paints furniture and room fittings into a scene with a painter the caller supplies. A piece is
 * given a rectangle or an anchor point with a size, and most of its parts are fractions of that,
 * while thin details have fixed widths. There is no depth sorting: whatever is painted later
 * covers what came before, so the order of calls inside a function is part of the picture.
 * Functions that change pen, brush, clip or transform do so between save and restore. Variation
 * comes from a seed or from a generator shared with the caller, and smoothing of edges is left to
 * the caller's render hints.
 */
#include "PhotoFurniture.h"

#include "PhotoOutdoor.h"
#include "PhotoRandom.h"
#include "PhotoTextures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace photo {

namespace {

// The 64 by 64 swatch repeats over whatever is filled. The repeat is aligned to the painter's
// origin and not to the shape, so moving a piece also shifts the weave across it.
QBrush clothBrush(const QColor &cover, std::uint32_t seed)
{
    return QBrush(fabric(QSize(64, 64), cover, seed));
}

// Shades a filled area darker towards its bottom, as a soft top light does.
void shadeDown(QPainter &p, const QPainterPath &path, double top = 0.0, double bottom = 0.35)
{
    // The gradient spans the bounding box of the path: a white veil fades out by 30% of the
    // height, then black builds up to the lower edge. The strengths are fractions of full opacity,
    // so 0.35 becomes an alpha of 89.
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(top * 255)));
    g.setColorAt(0.3, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, static_cast<int>(bottom * 255)));
    p.fillPath(path, g);
}

// Fills and shades the same path, which keeps the shading inside the rounded corners. The radius
// is in painter units, so callers derive it from the size of their piece.
void roundedBlock(QPainter &p, const QRectF &r, double radius, const QBrush &brush,
                  double top = 0.12, double bottom = 0.35)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, brush);
    shadeDown(p, path, top, bottom);
}

} // namespace

void floorShadow(QPainter &p, const QRectF &ellipse, int alpha)
{
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.7, QColor(0, 0, 0, alpha / 2));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(ellipse.center());
    p.scale(1.0, ellipse.height() / ellipse.width());
    p.drawEllipse(QPointF(0, 0), ellipse.width() / 2, ellipse.width() / 2);
    p.restore();
}

// The tilt is in degrees, clockwise when positive, and turns the cushion about the centre of its
// bounds.
void cushion(QPainter &p, const QRectF &bounds, const QColor &cover, double tilt)
{
    p.save();
    p.translate(bounds.center());
    p.rotate(tilt);
    // Centred on the origin, because the painter has already been moved to the middle of the
    // bounds; the path and gradient below use these local coordinates.
    const QRectF r(-bounds.width() / 2, -bounds.height() / 2, bounds.width(), bounds.height());
    QPainterPath path;
    path.moveTo(r.topLeft());
    // Each side is pulled in towards the middle while the corners stay put. A quadratic curve
    // reaches only half way to its control point, so 12% here makes a dip of 6%.
    path.quadTo(QPointF(r.center().x(), r.top() + r.height() * 0.12), r.topRight());
    path.quadTo(QPointF(r.right() - r.width() * 0.12, r.center().y()), r.bottomRight());
    path.quadTo(QPointF(r.center().x(), r.bottom() - r.height() * 0.12), r.bottomLeft());
    path.quadTo(QPointF(r.left() + r.width() * 0.12, r.center().y()), r.topLeft());
    QRadialGradient g(QPointF(r.center().x() - r.width() * 0.15, r.center().y() - r.height() * 0.2),
                      r.width() * 0.8);
    g.setColorAt(0, shade(cover, 1.2));
    g.setColorAt(1, shade(cover, 0.7));
    p.fillPath(path, g);
    p.restore();
}

// Builds the sofa from overlapping blocks within b. At least one seat is required, since the width
// between the arms is divided by the number of seats.
void sofa(QPainter &p, const QRectF &b, const QColor &cover, int seats, std::uint32_t seed)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QBrush cloth = clothBrush(cover, seed);
    // The next seed gives the darker cloth a texture of its own instead of a recoloured copy of
    // the first.
    const QBrush darker = clothBrush(shade(cover, 0.82), seed + 1);
    floorShadow(p, QRectF(b.left() - 4, b.bottom() - 6, b.width() + 8, 12), 110);
    const double w = b.width();
    const double h = b.height();
    const double arm = w * 0.11;
    // Back, seat front, arms, cushions, then the feet.
    roundedBlock(p, QRectF(b.left() + arm * 0.6, b.top(), w - arm * 1.2, h * 0.6), h * 0.08, darker,
                 0.1, 0.25);
    roundedBlock(p, QRectF(b.left() + arm * 0.5, b.top() + h * 0.62, w - arm, h * 0.3), 2, darker,
                 0.0, 0.45);
    // With a width of 100 and three seats, an arm is 11 and a seat is (100 - 22) / 3 = 26. Each
    // cushion is drawn 1 narrower than its seat, which leaves a thin dark line between neighbours.
    const double seatW = (w - arm * 2) / seats;
    for (int i = 0; i < seats; ++i) {
        const QRectF back(b.left() + arm + i * seatW + 0.5, b.top() + h * 0.08, seatW - 1,
                          h * 0.45);
        roundedBlock(p, back, h * 0.08, cloth, 0.15, 0.3);
        // Starts at 50% of the height while the back cushion ends at 53%, so the seat covers the
        // lower edge of the back cushion and no gap opens between them.
        const QRectF seat(b.left() + arm + i * seatW + 0.5, b.top() + h * 0.5, seatW - 1, h * 0.16);
        roundedBlock(p, seat, h * 0.05, cloth, 0.25, 0.2);
    }
    // The arms come after the seat cushions and hide the ends of the back and the seat front,
    // which both run in under them. They stop at 92% of the height, where the feet begin.
    for (double x : {b.left(), b.right() - arm}) {
        roundedBlock(p, QRectF(x, b.top() + h * 0.3, arm, h * 0.62), arm * 0.45, cloth, 0.2, 0.4);
    }
    p.setBrush(QColor(60, 44, 32));
    for (double x : {b.left() + arm * 0.4, b.right() - arm * 0.7})
        p.drawRect(QRectF(x, b.top() + h * 0.92, arm * 0.3, h * 0.08));
    // The two loose cushions mirror each other, each 2 units in from its arm. The opposite tilts
    // make their tops lean outwards. They are painted last, so they lie on top of the back
    // cushions.
    cushion(p, QRectF(b.left() + arm + 2, b.top() + h * 0.22, seatW * 0.45, h * 0.3),
            QColor(200, 120, 70), -10);
    cushion(p,
            QRectF(b.right() - arm - seatW * 0.45 - 2, b.top() + h * 0.22, seatW * 0.45, h * 0.3),
            QColor(230, 214, 170), 10);
    p.restore();
}

// The same layering as the sofa with a single seat. Corner radii of the back and arms follow the
// width, so a taller chair of equal width keeps the same curves.
void armchair(QPainter &p, const QRectF &b, const QColor &cover, std::uint32_t seed)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QBrush cloth = clothBrush(cover, seed);
    const QBrush darker = clothBrush(shade(cover, 0.8), seed + 1);
    const double w = b.width();
    const double h = b.height();
    floorShadow(p, QRectF(b.left() - 3, b.bottom() - 5, w + 6, 10), 110);
    roundedBlock(p, QRectF(b.left() + w * 0.1, b.top(), w * 0.8, h * 0.65), w * 0.15, darker, 0.1,
                 0.25);
    roundedBlock(p, QRectF(b.left() + w * 0.12, b.top() + h * 0.5, w * 0.76, h * 0.2), 3, cloth,
                 0.25, 0.2);
    // The front panel starts at 66% of the height and is painted after the seat cushion, which
    // ends at 70%, so it covers the cushion's lower edge.
    roundedBlock(p, QRectF(b.left() + w * 0.1, b.top() + h * 0.66, w * 0.8, h * 0.26), 2, darker,
                 0.0, 0.45);
    // Each arm takes 20% of the width and covers the sides of back, seat and front, leaving the
    // middle 60% of the seat in view.
    for (double x : {b.left(), b.right() - w * 0.2})
        roundedBlock(p, QRectF(x, b.top() + h * 0.35, w * 0.2, h * 0.57), w * 0.08, cloth, 0.2,
                     0.4);
    p.setBrush(QColor(60, 44, 32));
    for (double x : {b.left() + w * 0.06, b.right() - w * 0.12})
        p.drawRect(QRectF(x, b.top() + h * 0.92, w * 0.06, h * 0.08));
    p.restore();
}

// The rectangle is the table top as seen in perspective, an ellipse inscribed in it when round.
// The legs reach legHeight below its lower edge, so the whole piece is taller than the rectangle
// passed in.
void table(QPainter &p, const QRectF &top, double legHeight, const QColor &wood, bool round)
{
    p.save();
    p.setPen(Qt::NoPen);
    // 18% of the visible depth, but never under 1.5, so that a flat top keeps an edge: a depth of
    // 30 gives 5.4, while a depth of 6 would give 1.08 and gets 1.5.
    const double thick = std::max(1.5, top.height() * 0.18);
    floorShadow(p,
                QRectF(top.left(), top.bottom() + legHeight - top.height() * 0.3, top.width(),
                       top.height() * 0.8),
                100);
    const QColor legColor = shade(wood, 0.7);
    // Runs from dark under the top to the plain leg colour at the floor, as if the top threw a
    // shade on the legs.
    QLinearGradient lg(QPointF(0, top.center().y()), QPointF(0, top.bottom() + legHeight));
    lg.setColorAt(0, shade(legColor, 0.7));
    lg.setColorAt(1, legColor);
    p.setBrush(lg);
    const double legW = std::max(1.5, top.width() * 0.035);
    if (round) {
        // Legs start at the middle of the top and not at its edge; the surface painted later hides
        // the upper part, so no gap can show behind the curved rim of a round table.
        p.drawRect(QRectF(top.center().x() - legW, top.center().y(), legW * 2,
                          legHeight + top.height() / 2));
        p.drawEllipse(QRectF(top.center().x() - top.width() * 0.18, top.bottom() + legHeight - 2,
                             top.width() * 0.36, 4));
    } else {
        for (double x : {top.left() + legW, top.right() - legW * 2})
            p.drawRect(QRectF(x, top.center().y(), legW, legHeight + top.height() / 2));
    }
    // Edge, then the top catching light from the windows.
    QPainterPath edge;
    QPainterPath surface;
    if (round) {
        // The edge is the outline of the surface moved down by the thickness. The surface then
        // covers all but a rim along the front.
        edge.addEllipse(top.translated(0, thick));
        surface.addEllipse(top);
    } else {
        edge.addRect(top.translated(0, thick));
        surface.addRect(top);
    }
    p.fillPath(edge, shade(wood, 0.6));
    QLinearGradient g(top.topLeft(), top.bottomRight());
    g.setColorAt(0, shade(wood, 1.25));
    g.setColorAt(0.5, wood);
    g.setColorAt(1, shade(wood, 0.85));
    p.fillPath(surface, g);
    p.restore();
}

// Legs and seat are shared by both views; only the back differs. It is painted after the seat in
// either case, and its posts run to 55% of the height, so they overlap the seat that starts at
// 52%.
void diningChair(QPainter &p, const QRectF &b, const QColor &wood, bool facingAway)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double w = b.width();
    const double h = b.height();
    floorShadow(p, QRectF(b.left(), b.bottom() - 3, w, 6), 80);
    const QColor dark = shade(wood, 0.7);
    p.setBrush(dark);
    for (double x : {b.left(), b.right() - w * 0.1}) // legs
        p.drawRect(QRectF(x, b.top() + h * 0.55, w * 0.1, h * 0.45));
    p.setBrush(wood);
    p.drawRect(QRectF(b.left(), b.top() + h * 0.52, w, h * 0.07)); // seat
    if (facingAway) {
        // The back faces us: two posts and slats.
        p.setBrush(shade(wood, 0.9));
        p.drawRect(QRectF(b.left(), b.top(), w * 0.12, h * 0.55));
        p.drawRect(QRectF(b.right() - w * 0.12, b.top(), w * 0.12, h * 0.55));
        p.drawRoundedRect(QRectF(b.left(), b.top(), w, h * 0.1), 1, 1);
        // Three slats, centred at a quarter, a half and three quarters of the width. They run from
        // the top rail at 10% of the height to the seat at 52%.
        for (int i = 1; i < 4; ++i)
            p.drawRect(
                QRectF(b.left() + w * i / 4.0 - w * 0.04, b.top() + h * 0.1, w * 0.08, h * 0.42));
    } else {
        p.setBrush(shade(wood, 0.8));
        // Seen from the front, the posts stand 5% in from each side and the rail spans exactly
        // from the outer edge of one to the outer edge of the other.
        p.drawRect(QRectF(b.left() + w * 0.05, b.top(), w * 0.08, h * 0.55));
        p.drawRect(QRectF(b.right() - w * 0.13, b.top(), w * 0.08, h * 0.55));
        p.drawRoundedRect(QRectF(b.left() + w * 0.05, b.top(), w * 0.9, h * 0.12), 1, 1);
    }
    p.restore();
}

void gardenChair(QPainter &p, const QRectF &b, const QColor &paint, bool turnedLeft)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double w = b.width();
    const double h = b.height();
    if (turnedLeft) {
        // Mirrors about the centre of b, since x becomes twice the centre minus x: with b from 10
        // to 50, 10 lands on 50. The move must precede the flip, and everything below can then be
        // written for the unturned chair.
        p.translate(b.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    floorShadow(p, QRectF(b.left() - 2, b.bottom() - 5, w + 8, 10), 110);
    const QColor shadow = shade(paint, 0.7);
    // Fanned back slats of an outdoor lounge chair.
    for (int i = 0; i < 5; ++i) {
        // Slats are 10% of the width at steps of 12%, so 2% of open space separates them. The drop
        // grows away from the middle one: 8%, 4%, 0, 4% and 8% of the height.
        const double x = b.left() + w * (0.22 + i * 0.12);
        QPainterPath slat;
        slat.addRoundedRect(QRectF(x, b.top() + std::abs(i - 2) * h * 0.04, w * 0.1, h * 0.6), 2,
                            2);
        QLinearGradient g(QPointF(x, 0), QPointF(x + w * 0.1, 0));
        g.setColorAt(0, paint);
        g.setColorAt(1, shade(paint, 0.85));
        p.fillPath(slat, g);
    }
    p.setBrush(shadow);
    p.drawRect(QRectF(b.left() + w * 0.2, b.top() + h * 0.35, w * 0.62, h * 0.05));
    // Seat, arms and legs.
    p.setBrush(shade(paint, 0.92));
    // Covers 60% to 68% of the height, exactly the band in which the staggered lower ends of the
    // slats fall.
    p.drawRect(QRectF(b.left() + w * 0.15, b.top() + h * 0.6, w * 0.75, h * 0.08));
    p.setBrush(paint);
    p.drawRoundedRect(QRectF(b.left(), b.top() + h * 0.45, w * 0.3, h * 0.05), 1, 1);
    // Reaches 5% of the width beyond b, on the right, or on the left when the chair is mirrored;
    // leave room for it when placing a chair at a border.
    p.drawRoundedRect(QRectF(b.right() - w * 0.25, b.top() + h * 0.45, w * 0.3, h * 0.05), 1, 1);
    p.setBrush(shadow);
    for (double x :
         {b.left() + w * 0.08, b.right() - w * 0.05, b.left() + w * 0.2, b.right() - w * 0.2})
        p.drawRect(QRectF(x, b.top() + h * 0.5, w * 0.06, h * 0.5));
    p.restore();
}

// The foot is the middle of the pot's base, and size scales both pot and foliage. The generator
// belongs to the caller, so adding, dropping or reordering a draw changes this plant and what is
// painted after it with the same generator.
void pottedPlant(QPainter &p, const QPointF &foot, double size, PhotoRandom &rng, bool tall)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double potW = size * 0.42;
    const double potH = size * 0.32;
    floorShadow(p, QRectF(foot.x() - potW * 0.7, foot.y() - 2, potW * 1.4, 4), 100);
    QPainterPath pot;
    // The base is 72% as wide as the rim, 0.36 against 0.5 of the pot's width on either side of
    // the middle.
    pot.moveTo(foot.x() - potW / 2, foot.y() - potH);
    pot.lineTo(foot.x() + potW / 2, foot.y() - potH);
    pot.lineTo(foot.x() + potW * 0.36, foot.y());
    pot.lineTo(foot.x() - potW * 0.36, foot.y());
    pot.closeSubpath();
    QLinearGradient g(QPointF(foot.x() - potW / 2, 0), QPointF(foot.x() + potW / 2, 0));
    const QColor clay = rng.chance(0.5) ? QColor(186, 100, 64) : QColor(236, 232, 222);
    g.setColorAt(0, shade(clay, 0.8));
    g.setColorAt(0.35, shade(clay, 1.15));
    g.setColorAt(1, shade(clay, 0.6));
    p.fillPath(pot, g);
    p.setBrush(shade(clay, 0.9));
    p.drawRect(QRectF(foot.x() - potW * 0.54, foot.y() - potH, potW * 1.08, potH * 0.18));

    // All stalks and blades fan out from this one point at the middle of the rim.
    const QPointF stem(foot.x(), foot.y() - potH);
    if (!tall) {
        // A leafy bush of rounded leaves on short stalks.
        for (int i = 0; i < 60; ++i) {
            // In radians from straight up. The limit of 1.6 lies slightly past a right angle, so
            // the outermost leaves can hang just below the rim.
            const double angle = rng.range(-1.6, 1.6);
            const double len = size * rng.range(0.1, 0.55);
            const QPointF at = stem + QPointF(std::sin(angle) * len * 1.1, -std::cos(angle) * len);
            p.setPen(QPen(QColor(60, 100, 50), 0.4));
            p.drawLine(stem, at);
            p.setPen(Qt::NoPen);
            const double lit = 1.0 + 0.35 * (-std::cos(angle)) * (len / size);
            QRadialGradient g(at - QPointF(1, 1), size * 0.1);
            g.setColorAt(0, shade(QColor(80, 150, 70), lit * rng.range(0.9, 1.3)));
            g.setColorAt(1, shade(QColor(40, 100, 45), rng.range(0.8, 1.1)));
            p.setBrush(g);
            p.save();
            p.translate(at);
            // 57.3 turns radians into the degrees that rotate expects. The ellipse is longer in
            // height than in width, so turning it by the stalk's angle lines the leaf up with its
            // stalk, give or take the jitter.
            p.rotate(angle * 57.3 + rng.jitter(30));
            p.drawEllipse(QPointF(0, 0), size * 0.05, size * 0.085);
            p.restore();
        }
        // The low plant ends here, so it needs its own restore to match the save at the top.
        p.restore();
        return;
    }
    const int leaves = 26;
    for (int i = 0; i < leaves; ++i) {
        const double angle = rng.range(-1.1, 1.1);
        const double len = size * rng.range(0.5, 1.15);
        const QPointF tip = stem + QPointF(std::sin(angle) * len, -std::cos(angle) * len);
        const QColor leaf = shade(QColor(60, 130, 60), rng.range(0.7, 1.3));
        QPainterPath blade;
        const QPointF mid = (stem + tip) / 2;
        // Perpendicular to the blade and as long as the blade itself, not of unit length. The
        // width factor below is therefore a share of the length: a blade of 50 has control points
        // 6 off its axis, and its curves bulge 3 to each side.
        const QPointF normal(-(tip - stem).y(), (tip - stem).x());
        const double width = 0.12;
        blade.moveTo(stem);
        blade.quadTo(mid + normal * width, tip);
        blade.quadTo(mid - normal * width, stem);
        p.fillPath(blade, leaf);
        p.setPen(QPen(shade(leaf, 0.7), 0.4));
        p.drawLine(stem, tip);
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

void flowerBox(QPainter &p, const QRectF &box, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The greenery reaches down past the top of the box by 20% of its height. The box front is
    // painted later and hides that part, so the plants seem to grow from inside.
    shrub(
        p,
        QRectF(box.left() + 1, box.top() - box.height() * 1.2, box.width() - 2, box.height() * 1.4),
        QColor(70, 130, 60), rng, QColor(230, 60, 80));
    // One blossom for every 2 units of width, so a box 50 wide gets 25; every third one, starting
    // with the first, is yellow.
    for (int i = 0; i < static_cast<int>(box.width() / 2); ++i) {
        const QColor petal = i % 3 == 0 ? QColor(250, 240, 120) : QColor(240, 90, 120);
        p.setBrush(shade(petal, rng.range(0.8, 1.1)));
        const double y = rng.range(box.top() - box.height(), box.top());
        const double x = rng.range(box.left(), box.right());
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 246));
    g.setColorAt(1, QColor(200, 198, 190));
    p.fillRect(box, g);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(box.left(), box.bottom(), box.width(), 1.5));
    p.restore();
}

// The foot is the point on the floor, and the top of the lampshade is exactly height above it. The
// shade takes the upper fifth and the pole the rest.
void floorLamp(QPainter &p, const QPointF &foot, double height, bool lit)
{
    p.save();
    p.setPen(Qt::NoPen);
    floorShadow(p, QRectF(foot.x() - height * 0.1, foot.y() - 2, height * 0.2, 4), 90);
    p.setBrush(QColor(60, 56, 50));
    p.drawEllipse(QRectF(foot.x() - height * 0.07, foot.y() - 2, height * 0.14, 3));
    p.drawRect(QRectF(foot.x() - 0.6, foot.y() - height * 0.8, 1.2, height * 0.8));
    const QRectF shadeBox(foot.x() - height * 0.12, foot.y() - height, height * 0.24, height * 0.2);
    if (lit) {
        // Painted before the lampshade, so the halo shows around the shade and not over it. It
        // fades to nothing at half the lamp's height from the centre of the shade.
        QRadialGradient glow(shadeBox.center(), height * 0.5);
        glow.setColorAt(0, QColor(255, 230, 170, 110));
        glow.setColorAt(1, QColor(255, 230, 170, 0));
        p.setBrush(glow);
        p.drawEllipse(shadeBox.center(), height * 0.5, height * 0.5);
    }
    QPainterPath lamp;
    // The upper edge is set in by 20% at both ends, so it is 60% as wide as the lower one: a lamp
    // 100 high has a shade 24 wide below and 14.4 above.
    lamp.moveTo(shadeBox.left() + shadeBox.width() * 0.2, shadeBox.top());
    lamp.lineTo(shadeBox.right() - shadeBox.width() * 0.2, shadeBox.top());
    lamp.lineTo(shadeBox.right(), shadeBox.bottom());
    lamp.lineTo(shadeBox.left(), shadeBox.bottom());
    lamp.closeSubpath();
    QLinearGradient g(shadeBox.topLeft(), shadeBox.topRight());
    g.setColorAt(0, lit ? QColor(255, 236, 190) : QColor(236, 226, 204));
    g.setColorAt(1, lit ? QColor(230, 196, 140) : QColor(190, 180, 160));
    p.fillPath(lamp, g);
    p.restore();
}

void tableLamp(QPainter &p, const QPointF &foot, double height)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient body(foot + QPointF(-height * 0.05, -height * 0.3), height * 0.3);
    body.setColorAt(0, QColor(210, 226, 230));
    body.setColorAt(1, QColor(90, 120, 130));
    p.setBrush(body);
    p.drawEllipse(
        QRectF(foot.x() - height * 0.16, foot.y() - height * 0.5, height * 0.32, height * 0.5));
    // Borrows the pole and shade of the floor lamp, standing them inside the round body. Lifted by
    // 0.4 and 0.6 high, they end at exactly the height asked for. Changes to floorLamp show up
    // here too.
    floorLamp(p, QPointF(foot.x(), foot.y() - height * 0.4), height * 0.6, true);
    p.restore();
}

void rug(QPainter &p, const QPolygonF &quad, const QColor &field, const QColor &border,
         std::uint32_t seed)
{
    // The rug is drawn flat at a fixed size and then laid into the quad, so its border and pattern
    // stretch with the quad and do not keep a fixed width in the scene.
    QImage tex(160, 100, QImage::Format_ARGB32_Premultiplied);
    tex.fill(border);
    {
        // This painter lives in a block of its own so that it has finished with the image before
        // the image is used as a texture.
        QPainter t(&tex);
        t.setRenderHint(QPainter::Antialiasing);
        t.fillRect(QRectF(10, 10, 140, 80), QBrush(fabric(QSize(140, 80), field, seed)));
        t.setPen(QPen(shade(border, 1.2), 2));
        t.drawRect(QRectF(16, 16, 128, 68));
        t.setPen(QPen(shade(field, 0.75), 3));
        t.drawEllipse(QRectF(50, 28, 60, 44));
        t.setPen(QPen(shade(border, 0.9), 1.5));
        for (int i = 0; i < 8; ++i)
            t.drawLine(QPointF(24 + i * 16, 22), QPointF(32 + i * 16, 30));
    }
    textureQuad(p, tex, quad);
}

void framedPicture(QPainter &p, const QRectF &frame, std::uint32_t seed)
{
    p.save();
    p.fillRect(frame.translated(1, 1.5), QColor(0, 0, 0, 60));
    p.fillRect(frame, QColor(70, 52, 36));
    // The inset uses the width on all four sides, which keeps the frame equally thick. A frame 50
    // by 40 leaves a mat of 42 by 32 and a picture of about 31.9 by 21.9. Both insets together
    // take some 36% of the width off the height, so a flatter frame has no picture area left.
    const QRectF mat = frame.adjusted(frame.width() * 0.08, frame.width() * 0.08,
                                      -frame.width() * 0.08, -frame.width() * 0.08);
    p.fillRect(mat, QColor(240, 236, 226));
    const QRectF art = mat.adjusted(mat.width() * 0.12, mat.width() * 0.12, -mat.width() * 0.12,
                                    -mat.width() * 0.12);
    // Keeps sky and hills off the mat. It replaces a clip the caller may have set, until the
    // restore below brings that back.
    p.setClipRect(art);
    // A generator of its own, so the picture depends on the seed alone and takes no draws from the
    // rest of the scene.
    PhotoRandom rng(seed);
    sky(p, art, QColor(110, 150, 200), QColor(240, 210, 170));
    hills(p, art.left(), art.right(), art.bottom(), art.height() * 0.45, QColor(90, 120, 90), rng);
    p.restore();
}

// Needs at least one scallop, as the width is divided by their number.
void valance(QPainter &p, const QRectF &b, const QColor &cloth, int scallops, std::uint32_t seed)
{
    p.save();
    QPainterPath path;
    path.moveTo(b.topLeft());
    path.lineTo(b.topRight());
    path.lineTo(b.right(), b.bottom());
    const double step = b.width() / scallops;
    // Walks from right to left because the outline arrives at the lower right corner. With a width
    // of 90 and three scallops the arcs run 90 to 60, 60 to 30 and 30 to 0. Each rises in its
    // middle by a quarter of the height, half way to its control point.
    for (int i = scallops; i > 0; --i) {
        const double x0 = b.left() + step * i;
        const double x1 = x0 - step;
        path.quadTo(QPointF((x0 + x1) / 2, b.bottom() - b.height() * 0.5), QPointF(x1, b.bottom()));
    }
    path.closeSubpath();
    p.fillPath(path.translated(0, 2), QColor(0, 0, 0, 50));
    p.fillPath(path, QBrush(fabric(QSize(80, 40), cloth, seed)));
    // Gathered folds: light and shade alternate across the cloth.
    QLinearGradient folds(b.topLeft(), QPointF(b.left() + step / 2, b.top()));
    // The gradient covers half a scallop and is reflected, so one light and dark cycle is exactly
    // one scallop wide: lightest at the points, darkest in the middle.
    folds.setSpread(QGradient::ReflectSpread);
    folds.setColorAt(0, QColor(255, 255, 255, 45));
    folds.setColorAt(1, QColor(0, 0, 0, 55));
    p.fillPath(path, folds);
    QLinearGradient depth(b.topLeft(), b.bottomLeft());
    depth.setColorAt(0, QColor(0, 0, 0, 40));
    depth.setColorAt(0.3, QColor(0, 0, 0, 0));
    depth.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillPath(path, depth);
    p.restore();
}

void blind(QPainter &p, const QRectF &b, const QColor &slats)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(b.left(), b.top(), b.width(), 3), shade(slats, 0.9));
    const double slat = 2.6;
    // Only whole slats are drawn, and none passes the lower edge. With a height of 50 there are
    // 18, the last ending at 49.8, and the bottom rail then covers its end.
    for (double y = b.top() + 3; y < b.bottom() - slat; y += slat) {
        QLinearGradient g(QPointF(0, y), QPointF(0, y + slat));
        g.setColorAt(0, shade(slats, 1.08));
        g.setColorAt(0.7, slats);
        g.setColorAt(1, shade(slats, 0.7));
        p.fillRect(QRectF(b.left(), y, b.width(), slat), g);
    }
    p.fillRect(QRectF(b.left(), b.bottom() - 2, b.width(), 2), shade(slats, 0.8));
    p.setBrush(QColor(240, 240, 236));
    // The pull hangs below b, reaching 5.6 units past its lower edge. The cord drawn next runs 3
    // units down and so ends inside the knob.
    p.drawEllipse(QPointF(b.center().x(), b.bottom() + 4), 1.2, 1.6);
    p.setPen(QPen(QColor(220, 220, 214), 0.5));
    p.drawLine(QPointF(b.center().x(), b.bottom()), QPointF(b.center().x(), b.bottom() + 3));
    p.restore();
}

// The cloth flares at the hem by 10% of the width on either side, beyond b. The number of folds
// must not be zero, because it divides the width.
void curtain(QPainter &p, const QRectF &b, const QColor &cloth, int folds, std::uint32_t seed)
{
    p.save();
    QPainterPath path;
    path.moveTo(b.topLeft());
    path.lineTo(b.topRight());
    path.lineTo(b.right() + b.width() * 0.1, b.bottom());
    path.lineTo(b.left() - b.width() * 0.1, b.bottom());
    path.closeSubpath();
    p.fillPath(path, QBrush(fabric(QSize(60, 60), cloth, seed)));
    QLinearGradient g(b.topLeft(), QPointF(b.left() + b.width() / folds, b.top()));
    // Repeats once per fold: at a width of 60 with five folds, dark falls at 0 and 12 and light at
    // 6. The first and last stops must stay equal, or a hard line would appear wherever the
    // gradient starts again.
    g.setSpread(QGradient::RepeatSpread);
    g.setColorAt(0, QColor(0, 0, 0, 60));
    g.setColorAt(0.5, QColor(255, 255, 255, 50));
    g.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillPath(path, g);
    p.restore();
}

void fireplace(QPainter &p, const QRectF &b, std::uint32_t seed)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(b,
               QBrush(bricks(b.size().toSize() + QSize(2, 2), QColor(160, 80, 56), 11, 4.5, seed)));
    QLinearGradient side(b.topLeft(), b.topRight());
    side.setColorAt(0, QColor(0, 0, 0, 30));
    side.setColorAt(0.5, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(b, side);
    const QRectF box(b.center().x() - b.width() * 0.28, b.bottom() - b.height() * 0.34,
                     b.width() * 0.56, b.height() * 0.34);
    QPainterPath opening;
    opening.moveTo(box.bottomLeft());
    opening.lineTo(box.left(), box.top() + box.height() * 0.25);
    // The control point lies above the box, yet the arch does not leave it: the curve peaks 7.5%
    // of the box height below its top, midway between the springing line at 25% and the control
    // point.
    opening.quadTo(QPointF(box.center().x(), box.top() - box.height() * 0.1),
                   QPointF(box.right(), box.top() + box.height() * 0.25));
    opening.lineTo(box.bottomRight());
    opening.closeSubpath();
    p.fillPath(opening, QColor(24, 18, 16));
    // Embers and a low flame.
    QRadialGradient fire(QPointF(box.center().x(), box.bottom() - 3), box.width() * 0.45);
    fire.setColorAt(0, QColor(255, 210, 110, 240));
    fire.setColorAt(0.35, QColor(240, 120, 40, 180));
    fire.setColorAt(1, QColor(120, 30, 10, 0));
    // Fills the opening's own path again, so the glow ends at the arch and does not spill onto the
    // bricks. The log is painted afterwards and stands dark against it.
    p.fillPath(opening, fire);
    p.setBrush(QColor(70, 46, 30));
    p.drawRoundedRect(
        QRectF(box.left() + box.width() * 0.2, box.bottom() - 3, box.width() * 0.6, 2.4), 1, 1);
    // Mantel shelf and hearth.
    const QRectF mantel(b.left() - 4, b.bottom() - b.height() * 0.5, b.width() + 8, 4);
    p.fillRect(mantel.translated(0, 2), QColor(0, 0, 0, 60));
    QLinearGradient m(mantel.topLeft(), mantel.bottomLeft());
    m.setColorAt(0, QColor(150, 110, 76));
    m.setColorAt(1, QColor(96, 66, 44));
    p.fillRect(mantel, m);
    p.fillRect(QRectF(b.left() - 6, b.bottom(), b.width() + 12, 4), QColor(130, 124, 118));
    p.restore();
}

void bowlOfFruit(QPainter &p, const QPointF &c, double size)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QColor fruits[] = {QColor(220, 60, 40), QColor(240, 170, 40), QColor(120, 170, 50),
                             QColor(230, 200, 60)};
    for (int i = 0; i < 5; ++i) {
        // Fruits sit 18% of the size apart and the two odd ones are raised by 12%, which makes a
        // heap. There are five fruits and four colours, so the last repeats the first.
        const QPointF at = c + QPointF((i - 2) * size * 0.18, -size * 0.2 - (i % 2) * size * 0.12);
        QRadialGradient g(at - QPointF(size * 0.05, size * 0.05), size * 0.16);
        g.setColorAt(0, shade(fruits[i % 4], 1.3));
        g.setColorAt(1, shade(fruits[i % 4], 0.7));
        p.setBrush(g);
        p.drawEllipse(at, size * 0.13, size * 0.13);
    }
    QPainterPath bowl;
    // Painted after the fruit, so the bowl hides their lower parts. Its rim lies 15% of the size
    // above c and its lowest point 12.5% below, so c is inside the bowl and not at its foot.
    bowl.moveTo(c.x() - size * 0.5, c.y() - size * 0.15);
    bowl.quadTo(c.x(), c.y() + size * 0.4, c.x() + size * 0.5, c.y() - size * 0.15);
    bowl.closeSubpath();
    QLinearGradient g(QPointF(c.x() - size * 0.5, 0), QPointF(c.x() + size * 0.5, 0));
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(170, 170, 176));
    p.fillPath(bowl, g);
    p.restore();
}

void vase(QPainter &p, const QPointF &foot, double size, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Drawn in a statement of its own, which fixes the order of this draw and the jitter
        // below; C++ leaves the order within one argument list open.
        const double rise = size * rng.range(0.7, 1.1);
        const QPointF at = foot + QPointF(rng.jitter(size * 0.35), -rise);
        p.setPen(QPen(QColor(70, 120, 60), 0.5));
        // Stems begin at 40% of the size above the foot, inside the vase that is painted last and
        // is 45% high, so their lower ends are hidden.
        p.drawLine(foot - QPointF(0, size * 0.4), at);
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(240, 230, 240) : QColor(230, 110, 140));
        p.drawEllipse(at, size * 0.09, size * 0.09);
    }
    QRadialGradient g(foot + QPointF(-size * 0.05, -size * 0.25), size * 0.3);
    g.setColorAt(0, QColor(190, 220, 230));
    g.setColorAt(1, QColor(60, 100, 130));
    p.setBrush(g);
    p.drawEllipse(QRectF(foot.x() - size * 0.15, foot.y() - size * 0.45, size * 0.3, size * 0.45));
    p.restore();
}

// Hangs downwards from the given point; the size sets the drop as well as the spread of the arms.
void chandelier(QPainter &p, const QPointF &hang, double size)
{
    p.save();
    p.setPen(QPen(QColor(80, 64, 40), 0.8));
    p.drawLine(hang, hang + QPointF(0, size * 0.5));
    const QPointF hub = hang + QPointF(0, size * 0.55);
    for (int i = -2; i <= 2; ++i) {
        // The five arms end at 22% steps from -44% to 44% of the size. Each step outwards lowers
        // the end by 3%, from 5% above the hub in the middle to 1% below it at the outer ends, a
        // slight droop.
        const QPointF arm =
            hub + QPointF(i * size * 0.22, -size * 0.05 + std::abs(i) * size * 0.03);
        p.setPen(QPen(QColor(120, 96, 50), 0.8));
        p.drawLine(hub, arm);
        QRadialGradient glow(arm - QPointF(0, size * 0.08), size * 0.22);
        glow.setColorAt(0, QColor(255, 240, 200, 230));
        glow.setColorAt(1, QColor(255, 220, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(arm - QPointF(0, size * 0.08), size * 0.22, size * 0.22);
        p.setBrush(QColor(255, 250, 230));
        // Drawn over its own halo, so the bulb stays bright. Halos are wider than the spacing of
        // the arms, so a later one also tints the bulb before it.
        p.drawEllipse(arm - QPointF(0, size * 0.08), size * 0.03, size * 0.06);
    }
    p.setBrush(QColor(150, 120, 60));
    // Painted last to cover the point where the arms meet. It also reaches up over the end of the
    // hanging rod.
    p.drawEllipse(hub, size * 0.08, size * 0.06);
    p.restore();
}

void bookshelf(QPainter &p, const QRectF &b, std::uint32_t seed)
{
    PhotoRandom rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(b, QColor(110, 80, 56));
    // About one shelf per 14 units of height, but at least two: a height of 50 gives three shelves
    // of 16.7, and a height of 20 gives two of 10.
    const int shelves = std::max(2, static_cast<int>(b.height() / 14));
    const double shelfH = b.height() / shelves;
    for (int s = 0; s < shelves; ++s) {
        // Leaves 2 units above and 1 below each compartment, so the case shows between two shelves
        // as a board 3 thick.
        const QRectF space(b.left() + 2, b.top() + s * shelfH + 2, b.width() - 4, shelfH - 3);
        p.fillRect(space, QColor(60, 42, 30));
        double x = space.left();
        // Fills the shelf from the left until less than 2 units remain. The last book is cut to
        // the space left, and the step of 0.3 lets the dark back show between spines.
        while (x < space.right() - 2) {
            const double w = rng.range(1.5, 3.2);
            const double h = space.height() * rng.range(0.7, 0.98);
            // Value and saturation are drawn before the hue in separate statements. Moving them
            // into the call below would leave the order of the draws open, and the same seed could
            // then give other colours.
            const int value = 90 + rng.below(120);
            const int saturation = 60 + rng.below(120);
            const QColor spine = QColor::fromHsv(rng.below(360), saturation, value);
            p.fillRect(QRectF(x, space.bottom() - h, std::min(w, space.right() - x), h), spine);
            x += w + 0.3;
        }
    }
    p.restore();
}

} // namespace photo

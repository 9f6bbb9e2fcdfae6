/*
 * Paints a window from back to front: trim and sill first, then one solid frame shape, then the
 * head glass and the row of units on top, so that frame and mullions are simply what the glass
 * leaves uncovered. Glass is made by clipping to a pane and running the caller's view with the
 * painter's transform reset. The view runs again for each pane in the same untransformed
 * coordinates, so neighbouring panes show parts of one continuous scene. Helpers change pen and
 * brush freely, and drawWindow restores the caller's painter state at the end.
 */
#include "PhotoWindow.h"

#include "PhotoRandom.h"
#include "PhotoRoom.h"
#include "PhotoTextures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace photo {

namespace {

// Qt measures angles counter-clockwise from three o'clock, so starting at 180 and sweeping -180
// runs from the left end over the top to the right end. baseY has to be the vertical middle of
// box, as both callers arrange; otherwise the arc would not meet the straight base at its ends.
QPainterPath upperHalfEllipse(const QRectF &box, double baseY)
{
    // box spans the full ellipse; the path is its part above baseY, closed along baseY.
    QPainterPath path;
    path.moveTo(box.left(), baseY);
    path.arcTo(box, 180, -180);
    path.lineTo(box.right(), baseY);
    path.closeSubpath();
    return path;
}

// Light falls from the top left: the gradient runs from 1.04 times the colour to 0.9 times at the
// opposite corner. The pen stays off and the gradient brush stays set, so whatever draws next must
// choose its own.
void bevelRect(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, shade(c, 1.04));
    g.setColorAt(1, shade(c, 0.9));
    p.setBrush(g);
    p.drawRect(r);
}

// A grid of n panes needs n - 1 bars, so the loops start at 1 and a count of 1 draws none. With
// glass 60 wide and 3 panes across, the bars are centred at 20 and 40. Under each bar lies a
// darker copy shifted by about half a pixel, which shows as a thin shaded edge on the right or
// below.
void gridBars(QPainter &p, const QRectF &glass, int across, int down, const QColor &frame,
              double bar)
{
    p.setPen(Qt::NoPen);
    for (int i = 1; i < across; ++i) {
        const double x = glass.left() + glass.width() * i / across;
        p.setBrush(shade(frame, 0.75));
        p.drawRect(QRectF(x - bar / 2 + 0.4, glass.top(), bar, glass.height()));
        p.setBrush(frame);
        p.drawRect(QRectF(x - bar / 2, glass.top(), bar, glass.height()));
    }
    for (int i = 1; i < down; ++i) {
        const double y = glass.top() + glass.height() * i / down;
        p.setBrush(shade(frame, 0.75));
        p.drawRect(QRectF(glass.left(), y - bar / 2 + 0.5, glass.width(), bar));
        p.setBrush(frame);
        p.drawRect(QRectF(glass.left(), y - bar / 2, glass.width(), bar));
    }
}

// One sash: its own rails around glass with a grid.
void sash(QPainter &p, const QRectF &r, const WindowLook &look, const View &view)
{
    // The bevel fills the whole sash, and the glass then covers its middle, leaving a border of
    // sashWidth as the rails.
    bevelRect(p, r, look.frame);
    const QRectF glass =
        r.adjusted(look.sashWidth, look.sashWidth, -look.sashWidth, -look.sashWidth);
    QPainterPath path;
    path.addRect(glass);
    glassPane(p, path, view, look.outside);
    gridBars(p, glass, look.litesAcross, look.litesDown, look.frame,
             std::max(1.0, look.sashWidth * 0.45));
    // A thin shadow where the glass meets the rails.
    p.setPen(QPen(QColor(0, 0, 0, 45), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(glass);
}

// A sash swung out of its opening, drawn through a transform onto a quad.
void openSash(QPainter &p, const QRectF &r, const QPolygonF &quad, const WindowLook &look,
              const View &view)
{
    // The opening itself shows the outside without glass.
    QPainterPath gap;
    gap.addRect(r);
    p.save();
    // The opening is mapped to device coordinates before the transform is reset, because the view
    // paints untransformed while the clip must stay where the opening is. A clip already set by
    // the caller is intersected, not replaced.
    const QPainterPath device = p.transform().map(gap);
    p.resetTransform();
    p.setClipPath(device, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    view(p);
    p.restore();
    p.save();
    // Qt applies the left factor first, so a point goes from the sash's own plane to the quad and
    // then through the painter's existing transform. That is why the sash is drawn at the origin
    // with only the size of r. Its rails and bars follow the slant, but glassPane resets the
    // transform again, so the scene behind the glass is not distorted.
    p.setTransform(planeTransform(r.size(), quad) * p.transform());
    sash(p, QRectF(QPointF(0, 0), r.size()), look, view);
    p.restore();
}

// The size scales the base plate, the arm and the knob together, with the arm reaching down and to
// the right from the middle of the plate.
void crank(QPainter &p, const QPointF &at, double size, const QColor &metal)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shade(metal, 1.3));
    p.drawRoundedRect(QRectF(at.x() - size, at.y() - size * 0.4, size * 2, size * 0.8), 1, 1);
    p.setPen(QPen(metal, std::max(0.8, size * 0.35), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, at + QPointF(size * 1.4, size * 0.9));
    p.setBrush(metal);
    p.drawEllipse(at + QPointF(size * 1.4, size * 0.9), size * 0.3, size * 0.3);
    p.restore();
}

// Draws one unit inside r, the space between frame and mullions. Only awning and casement sashes
// use the open amount; an amount of 0 takes the closed branch even when the unit is marked open.
// The handles sit at r.bottom() plus half the frame width, which is the middle of the frame's
// bottom bar, so they are painted outside r.
void unit(QPainter &p, const QRectF &r, Sash kind, bool open, const WindowLook &look,
          const View &view)
{
    const double amount = open ? look.open : 0.0;
    switch (kind) {
    case Sash::Fixed: {
        QPainterPath path;
        path.addRect(r);
        glassPane(p, path, view, look.outside);
        gridBars(p, r, look.litesAcross, look.litesDown, look.frame,
                 std::max(1.0, look.sashWidth * 0.45));
        p.setPen(QPen(QColor(0, 0, 0, 45), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    }
    case Sash::Awning: {
        if (amount > 0) {
            const double w = r.width();
            const double h = r.height();
            // Hinged at the top, the bottom swings out and up.
            const QPolygonF quad{
                r.topLeft(), r.topRight(),
                QPointF(r.right() - w * 0.05 * amount, r.bottom() - h * 0.3 * amount),
                QPointF(r.left() + w * 0.05 * amount, r.bottom() - h * 0.3 * amount)};
            // Fully open, a sash 50 wide and 100 high has its bottom edge raised by 30 and drawn
            // in by 2.5 at either side. The two stays are drawn after it, from the bottom of the
            // opening to that raised edge.
            openSash(p, r, quad, look, view);
            p.setPen(QPen(look.hardware, 0.9));
            p.drawLine(QPointF(r.left() + w * 0.3, r.bottom()),
                       QPointF(r.left() + w * 0.34, r.bottom() - h * 0.3 * amount));
            p.drawLine(QPointF(r.right() - w * 0.3, r.bottom()),
                       QPointF(r.right() - w * 0.34, r.bottom() - h * 0.3 * amount));
        } else {
            sash(p, r, look, view);
        }
        if (!look.outside)
            crank(p, QPointF(r.center().x(), r.bottom() + look.frameWidth * 0.5),
                  std::max(1.5, look.frameWidth * 0.5), look.hardware);
        break;
    }
    case Sash::Casement: {
        if (amount > 0) {
            const double w = r.width();
            const double h = r.height();
            // Hinged at the left, the free edge swings out and narrows.
            const QPolygonF quad{
                r.topLeft(), QPointF(r.right() - w * 0.45 * amount, r.top() + h * 0.06 * amount),
                QPointF(r.right() - w * 0.45 * amount, r.bottom() - h * 0.06 * amount),
                r.bottomLeft()};
            // The free edge moves left by up to 45 percent of the width: at width 40 and half
            // open, by 9. Its ends also move in by up to 6 percent of the height, which gives the
            // perspective.
            openSash(p, r, quad, look, view);
        } else {
            sash(p, r, look, view);
        }
        if (!look.outside) {
            crank(p, QPointF(r.right() - r.width() * 0.2, r.bottom() + look.frameWidth * 0.5),
                  std::max(1.5, look.frameWidth * 0.5), look.hardware);
            p.setPen(Qt::NoPen);
            p.setBrush(look.hardware);
            p.drawRoundedRect(
                QRectF(r.right() - 1.2, r.center().y() - r.height() * 0.05, 1.6, r.height() * 0.1),
                0.6, 0.6);
        }
        break;
    }
    case Sash::DoubleHung: {
        const double rail = look.sashWidth;
        // Both sashes extend half a rail past the middle, so they overlap by exactly one rail and
        // the two meeting rails read as one bar. At height 100 with a rail of 3, the upper covers
        // 0 to 51.5 and the lower 48.5 to 100. The lower must be drawn second to lie in front.
        const QRectF upper(r.left(), r.top(), r.width(), r.height() / 2 + rail * 0.5);
        const QRectF lower(r.left(), r.center().y() - rail * 0.5, r.width(),
                           r.height() / 2 + rail * 0.5);
        sash(p, upper, look, view);
        sash(p, lower, look, view);
        // The lower sash sits in front: its top rail casts a line of shadow.
        p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
        p.drawLine(QPointF(lower.left(), lower.top()), QPointF(lower.right(), lower.top()));
        if (!look.outside) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.hardware);
            p.drawRoundedRect(QRectF(r.center().x() - 2.5, lower.top() - 0.6, 5, 1.8), 0.8, 0.8);
            p.drawRect(QRectF(r.center().x() - 3, r.bottom() - rail * 0.8, 6, 0.9));
        }
        break;
    }
    case Sash::Slider: {
        // The same overlap as in the double-hung case, turned sideways: the right sash is drawn
        // last and its left rail covers the right rail of the other.
        const double overlap = look.sashWidth;
        const QRectF left(r.left(), r.top(), r.width() / 2 + overlap * 0.5, r.height());
        const QRectF right(r.center().x() - overlap * 0.5, r.top(), r.width() / 2 + overlap * 0.5,
                           r.height());
        sash(p, left, look, view);
        sash(p, right, look, view);
        p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
        p.drawLine(right.topLeft(), right.bottomLeft());
        if (!look.outside) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.hardware);
            p.drawRoundedRect(QRectF(right.left() + 0.6, r.center().y() - r.height() * 0.07, 1.4,
                                     r.height() * 0.14),
                              0.6, 0.6);
        }
        break;
    }
    }
}

} // namespace

// The area arrives in the painter's current coordinates and is mapped to device space before the
// reset. Everything after that fills the bounding box of the mapped shape and relies on the clip
// to keep to the pane, whether it is arched, slanted or rectangular.
void glassPane(QPainter &p, const QPainterPath &area, const View &view, bool outside)
{
    const QPainterPath device = p.transform().map(area);
    p.save();
    p.resetTransform();
    p.setClipPath(device, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    view(p);
    const QRectF b = device.boundingRect();
    // Glass tints what lies behind it and catches a slanting band of light.
    p.fillRect(b, outside ? QColor(30, 45, 60, 60) : QColor(190, 210, 225, 28));
    if (outside) {
        // Seen from outside, the upper glass mirrors the sky.
        QLinearGradient mirror(QPointF(0, b.top()),
                               QPointF(0, b.top() + std::max(20.0, b.height() * 0.6)));
        mirror.setColorAt(0, QColor(190, 215, 240, 120));
        mirror.setColorAt(1, QColor(190, 215, 240, 0));
        p.fillRect(b, mirror);
    }
    // The axis leans sideways by 0.6 of the pane's height, which slants the band. The peak at 0.42
    // falls to nothing on both sides, with a fainter streak at 0.6; past 0.7 the glass stays clear
    // because the gradient keeps its last colour.
    QLinearGradient g(b.topLeft(), QPointF(b.left() + b.height() * 0.6, b.bottom()));
    const int a = outside ? 90 : 40;
    g.setColorAt(0.0, QColor(255, 255, 255, a / 2));
    g.setColorAt(0.30, QColor(255, 255, 255, 0));
    g.setColorAt(0.42, QColor(255, 255, 255, a));
    g.setColorAt(0.52, QColor(255, 255, 255, 0));
    g.setColorAt(0.6, QColor(255, 255, 255, a / 3));
    g.setColorAt(0.7, QColor(255, 255, 255, 0));
    p.fillRect(b, g);
    p.restore();
}

View interiorGlimpse(const QColor &wall, std::uint32_t seed)
{
    // The generator is created inside the lambda, so each call repeats the same room. One made
    // outside would move lamps and furniture from pane to pane. Wall and seed are captured by
    // value because the view outlives this function.
    return [wall, seed](QPainter &p) {
        PhotoRandom rng(seed);
        QLinearGradient g(QPointF(0, 0), QPointF(0, Height));
        g.setColorAt(0, shade(wall, 0.55));
        g.setColorAt(0.7, shade(wall, 0.4));
        g.setColorAt(1, shade(wall, 0.22));
        p.fillRect(QRectF(-10, -10, Width + 20, Height + 20), g);
        // Lamps glowing inside, and the dark shapes of furniture and curtains.
        for (int i = 0; i < 5; ++i) {
            // Drawn in a statement of its own: C++ does not fix the order in which constructor
            // arguments are evaluated, and two draws in one call could swap x and y between
            // compilers.
            const double y = rng.range(50, 150);
            const QPointF c(rng.range(0, Width), y);
            QRadialGradient glow(c, 36);
            glow.setColorAt(0, QColor(255, 226, 170, 120));
            glow.setColorAt(1, QColor(255, 226, 170, 0));
            p.fillRect(QRectF(c.x() - 36, c.y() - 36, 72, 72), glow);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double x = rng.range(-10, Width);
            const double top = rng.range(100, 190);
            p.setBrush(QColor(30, 24, 20, 90 + rng.below(60)));
            p.drawRoundedRect(QRectF(x, top, rng.range(20, 50), Height - top), 4, 4);
        }
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(0, Width);
            // A four-pixel gradient reflected back and forth repeats every eight pixels, so a
            // strip 8 to 16 wide shows one or two soft folds.
            QLinearGradient folds(QPointF(x, 0), QPointF(x + 4, 0));
            folds.setSpread(QGradient::ReflectSpread);
            folds.setColorAt(0, withAlpha(shade(wall, 0.9), 140));
            folds.setColorAt(1, withAlpha(shade(wall, 0.6), 140));
            p.fillRect(QRectF(x, 0, rng.range(8, 16), Height), folds);
        }
    };
}

// The bounds include the frame and the head but not the casing or the sill, which are painted
// outside them. The curve follows from width and rise alone: a true half circle needs a rise of
// half the width.
void drawWindow(QPainter &p, const QRectF &bounds, const WindowLook &look, const View &view)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool arched = look.head != Head::Flat && look.rise > 0;
    const double baseY = bounds.top() + (arched ? look.rise : 0);
    auto outline = [&](const QRectF &r, double rise) {
        QPainterPath path;
        if (rise > 0) {
            path = upperHalfEllipse(QRectF(r.left(), r.top(), r.width(), rise * 2), r.top() + rise);
            path.addRect(QRectF(r.left(), r.top() + rise, r.width(), r.height() - rise));
            // Merges head and rectangle into one contour; otherwise stroking the outline would
            // also draw the seam between them.
            path = path.simplified();
        } else {
            path.addRect(r);
        }
        return path;
    };

    // Trim around the opening, then the sill (stool) below it.
    if (look.casing > 0) {
        const double c = look.casing;
        // With a sill the trim stops at the bottom of the bounds, where the stool begins. The
        // head's rise grows by the same c that lifts its top, so the trim's curve starts at the
        // same height as the frame's.
        const QRectF casing = bounds.adjusted(-c, -c, c, look.sill ? 0 : c);
        const QPainterPath trim = outline(casing, arched ? look.rise + c : 0);
        p.fillPath(trim.translated(0.8, 1.2), QColor(0, 0, 0, 40));
        QLinearGradient g(casing.topLeft(), casing.bottomRight());
        g.setColorAt(0, shade(look.frame, 1.02));
        g.setColorAt(1, shade(look.frame, 0.86));
        p.fillPath(trim, g);
        p.setPen(QPen(shade(look.frame, 0.78), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline(casing.adjusted(c * 0.35, c * 0.35, -c * 0.35, 0),
                           arched ? look.rise + c * 0.65 : 0));
    }
    if (look.sill) {
        // The minimum of 2 keeps the sill visible without a casing. With a casing of 5 the stool
        // reaches 8 past the bounds on either side, 3 beyond the trim.
        const double c = std::max(look.casing, 2.0);
        const QRectF stool(bounds.left() - c * 1.6, bounds.bottom(), bounds.width() + c * 3.2,
                           c * 0.9);
        p.fillRect(stool.translated(0, 1.5), QColor(0, 0, 0, 50));
        QLinearGradient g(stool.topLeft(), stool.bottomLeft());
        g.setColorAt(0, shade(look.frame, 1.05));
        g.setColorAt(1, shade(look.frame, 0.8));
        p.fillRect(stool, g);
    }

    // The frame itself.
    const QPainterPath frame = outline(bounds, arched ? look.rise : 0);
    p.fillPath(frame, shade(look.frame, 0.97));
    const double fw = look.frameWidth;

    if (arched) {
        // Inset by the frame width, yet still centred on baseY: with a rise of 30 and a frame of
        // 4, the box starts 4 below the top and is 52 high, so its middle lies at 30.
        const QRectF box(bounds.left() + fw, bounds.top() + fw, bounds.width() - 2 * fw,
                         (look.rise - fw) * 2);
        const double glassBase = baseY;
        const QPainterPath headGlass = upperHalfEllipse(box, glassBase);
        glassPane(p, headGlass, view, look.outside);
        const QPointF hub(bounds.center().x(), glassBase);
        p.setPen(QPen(look.frame, std::max(1.0, look.sashWidth * 0.5)));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < look.spokes + 1; ++i) {
            // The spokes divide the half turn into spokes + 1 equal steps from left to right;
            // three of them stand at 45, 90 and 135 degrees. Scaling cosine and sine by the box's
            // two half axes puts the ends on the rim of a flattened head too.
            const double angle = 3.14159265 * i / (look.spokes + 1);
            const QPointF rim(hub.x() - std::cos(angle) * box.width() / 2,
                              glassBase - std::sin(angle) * (glassBase - box.top()));
            p.drawLine(hub, rim);
        }
        if (look.headLitesDown > 1) {
            const double f = 0.55;
            const QRectF inner(hub.x() - box.width() / 2 * f,
                               glassBase - (glassBase - box.top()) * f, box.width() * f,
                               (glassBase - box.top()) * 2 * f);
            p.drawArc(inner, 0, 180 * 16);
        }
        if (look.spokes > 0) {
            const double hubR = std::min(box.width() * 0.08, (glassBase - box.top()) * 0.25);
            p.setBrush(look.frame);
            p.drawPie(QRectF(hub.x() - hubR, hub.y() - hubR, hubR * 2, hubR * 2), 0, 180 * 16);
        }
        p.setPen(QPen(QColor(0, 0, 0, 45), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(headGlass);
    }

    // The rectangular part: units side by side, divided by mullions.
    const QRectF body(bounds.left() + fw, baseY + fw, bounds.width() - 2 * fw,
                      bounds.bottom() - baseY - 2 * fw);
    const std::size_t n = look.units.size();
    if (n == 0) {
        p.restore();
        return;
    }
    double total = 0;
    for (std::size_t i = 0; i < n; ++i)
        total += i < look.widths.size() ? look.widths[i] : 1.0;
    // The n - 1 mullions are taken off before the rest is shared out, and a missing width counts
    // as 1. A body 100 wide with a frame of 4 and widths 1, 2, 1 leaves 92: units of 23, 46 and 23
    // start at 0, 27 and 77 and end exactly at 100.
    const double glassWidth = body.width() - fw * static_cast<double>(n - 1);
    double x = body.left();
    for (std::size_t i = 0; i < n; ++i) {
        const double share = (i < look.widths.size() ? look.widths[i] : 1.0) / total;
        const QRectF r(x, body.top(), glassWidth * share, body.height());
        const bool open = look.openUnit < 0 || look.openUnit == static_cast<int>(i);
        unit(p, r, look.units[i], open, look, view);
        x += r.width() + fw;
    }
    p.restore();
}

} // namespace photo

/*
 * Paints outdoor scenery straight onto a QPainter, out of gradients and simple shapes whose
 * places, sizes and shades come from a seeded PhotoRandom. outdoorView joins the pieces into a
 * closure that lays down sky and clouds first and then the chosen ground, roughly from far to
 * near, so that later layers hide the feet of earlier ones. Within a view the painters share one
 * random stream, so adding, dropping or reordering a draw changes whatever is painted after it.
 * The y axis points down, so heights are subtracted from a baseline or foot.
 */
#include "PhotoOutdoor.h"

#include "PhotoRandom.h"
#include "PhotoTextures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace photo {

void sky(QPainter &p, const QRectF &area, const QColor &top, const QColor &horizon)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.65, mix(top, horizon, 0.7));
    g.setColorAt(1, horizon);
    p.fillRect(area, g);
}

void clouds(QPainter &p, const QRectF &area, int count, double opacity, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double y = rng.range(area.top(), area.bottom());
        const QPointF centre(rng.range(area.left(), area.right()), y);
        const double width = rng.range(area.width() * 0.15, area.width() * 0.4);
        // This gives 4 to 8 puffs for each cloud.
        const int puffs = 4 + rng.below(5);
        for (int k = 0; k < puffs; ++k) {
            const double dy = rng.jitter(width * 0.08);
            const QPointF c = centre + QPointF(rng.jitter(width * 0.5), dy);
            const double r = rng.range(width * 0.12, width * 0.28);
            QRadialGradient g(c, r);
            // The opacity scales both visible stops: at 0.8 the alphas are 160 in the middle and
            // 88 at 0.6 of the radius.
            g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(200 * opacity)));
            g.setColorAt(0.6, QColor(250, 252, 255, static_cast<int>(110 * opacity)));
            g.setColorAt(1, QColor(245, 248, 255, 0));
            p.setBrush(g);
            // The gradient is round but the ellipse is flat. Sideways it has faded out at r, well
            // inside the 1.6 r edge, while above and below the ellipse cuts it at 0.7 r, where
            // three quarters of the 0.6 stop's alpha is left. That gives puffs a firmer top and
            // bottom than sides.
            p.drawEllipse(c, r * 1.6, r * 0.7);
        }
    }
    p.restore();
}

// The gradient reaches zero alpha exactly at the circle's rim, so the glow has no visible edge.
// The stop at 0.15 keeps a bright core and leaves the other 85% of the radius for the slow fade.
void sunGlow(QPainter &p, const QPointF &centre, double radius, const QColor &color)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(color, 230));
    g.setColorAt(0.15, withAlpha(color, 150));
    g.setColorAt(1, withAlpha(color, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void treeLine(QPainter &p, double left, double right, double baseline, double height,
              const QColor &color, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The step is drawn from the height, so the height must be above zero or x would never reach
    // the right end. A height of 40 puts the trees 10 to 20 apart.
    for (double x = left - 6; x < right + 6; x += rng.range(height * 0.25, height * 0.5)) {
        const double h = height * rng.range(0.55, 1.0);
        const double r = h * rng.range(0.28, 0.42);
        const QColor c = shade(color, rng.range(0.85, 1.12));
        QLinearGradient g(QPointF(x, baseline - h), QPointF(x, baseline));
        g.setColorAt(0, shade(c, 1.18));
        g.setColorAt(1, shade(c, 0.75));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, baseline - h + r), r, r * 1.1);
        // The block runs from the crown's widest line down to the baseline, as wide as the crown,
        // so a tree reads as a solid mass without a trunk.
        p.drawRect(QRectF(x - r, baseline - h + r, 2 * r, h - r));
    }
    p.restore();
}

void hills(QPainter &p, double left, double right, double baseline, double height,
           const QColor &color, PhotoRandom &rng)
{
    QPainterPath path;
    path.moveTo(left, baseline);
    // The phase, up to about a full turn, slides both waves along and so gives each seed its own
    // ridge.
    const double phase = rng.range(0, 6.28);
    const double span = right - left;
    // The span divides every sample, so right must lie beyond left. The two waves add at most 0.45
    // either way to 0.55, which keeps the ridge between 0.1 and 1.0 of the height and never under
    // the baseline.
    for (double x = left; x <= right + 0.5; x += 2) {
        const double t = (x - left) / span;
        const double y = baseline - height * (0.55 + 0.3 * std::sin(t * 5.1 + phase) +
                                              0.15 * std::sin(t * 13.7 + phase * 2));
        path.lineTo(x, y);
    }
    path.lineTo(right, baseline);
    path.closeSubpath();
    QLinearGradient g(QPointF(0, baseline - height), QPointF(0, baseline));
    g.setColorAt(0, shade(color, 1.08));
    g.setColorAt(1, shade(color, 0.9));
    p.fillPath(path, g);
}

void tree(QPainter &p, const QPointF &foot, double height, const QColor &leaves, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double trunkW = height * 0.07;
    p.setBrush(QColor(92, 70, 52));
    // The trunk goes up to 0.45 of the height, while the crown's circle starts at 0.29 (0.62 less
    // 0.33). The clumps are painted afterwards and cover the trunk's upper end.
    p.drawRect(QRectF(foot.x() - trunkW / 2, foot.y() - height * 0.45, trunkW, height * 0.45));
    const QPointF crown(foot.x(), foot.y() - height * 0.62);
    const double r = height * 0.33;
    for (int i = 0; i < 22; ++i) {
        const double dy = rng.jitter(r * 0.9);
        const QPointF c = crown + QPointF(rng.jitter(r * 1.1), dy);
        const double rr = r * rng.range(0.3, 0.55);
        // Leaves up and to the left catch the sun.
        const double lit = 1.0 + 0.25 * ((crown.y() - c.y()) / r - (c.x() - crown.x()) / r) * 0.5;
        // With offsets of up to 0.9 r in height and 1.1 r sideways, lit stays between 0.75 and
        // 1.25. Moving the gradient's centre up and left puts each clump's own highlight on the
        // same side; its lower right rim lies past the gradient's end and takes the plain dark
        // colour.
        QRadialGradient g(c - QPointF(rr * 0.3, rr * 0.3), rr * 1.2);
        g.setColorAt(0, shade(leaves, lit * 1.2));
        g.setColorAt(1, shade(leaves, lit * 0.7));
        p.setBrush(g);
        p.drawEllipse(c, rr, rr * 0.9);
    }
    p.restore();
}

void conifer(QPainter &p, const QPointF &foot, double height, const QColor &needles,
             PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 60, 45));
    p.drawRect(
        QRectF(foot.x() - height * 0.03, foot.y() - height * 0.15, height * 0.06, height * 0.15));
    const int tiers = 6;
    // Tiers go from the bottom up, each overlapping the tip of the one below. At height 100 the
    // first spans 10 to 35 above the foot and the second starts at about 24. The half width
    // shrinks from 30 to under 7, and the added 2 keeps the top tier from becoming a sliver.
    for (int i = 0; i < tiers; ++i) {
        const double t = static_cast<double>(i) / tiers;
        const double base = foot.y() - height * (0.1 + 0.85 * t);
        const double half = height * 0.28 * (1 - t) + 2;
        QPainterPath tier;
        tier.moveTo(foot.x() - half, base);
        // A quadratic curve passes halfway to its control point, so the hem sags by 1.5 in the
        // middle.
        tier.quadTo(foot.x(), base + 3, foot.x() + half, base);
        tier.lineTo(foot.x() + rng.jitter(1), base - height * 0.25);
        tier.closeSubpath();
        QLinearGradient g(QPointF(foot.x() - half, 0), QPointF(foot.x() + half, 0));
        g.setColorAt(0, shade(needles, 1.15));
        g.setColorAt(1, shade(needles, 0.7));
        p.fillPath(tier, g);
    }
    p.restore();
}

void shrub(QPainter &p, const QRectF &area, const QColor &leaves, PhotoRandom &rng,
           const QColor &flowers)
{
    p.save();
    p.setPen(Qt::NoPen);
    // One blob for each 40 square units, so 40 by 25 gives 25; tiny shrubs still get 6.
    const int blobs = std::max(6, static_cast<int>(area.width() * area.height() / 40));
    for (int i = 0; i < blobs; ++i) {
        const double x = rng.range(area.left(), area.right());
        // Half a sine wave over the width is 0 at both sides and 1 in the middle, which heaps the
        // blobs into a mound.
        const double dome = std::sin((x - area.left()) / area.width() * 3.14159);
        const double top = area.bottom() - area.height() * dome;
        const double y = rng.range(top, area.bottom());
        const double r = rng.range(2.0, 4.5) * std::max(0.6, area.height() / 25);
        // Brightness falls from 1.25 at the mound's surface to 0.75 at the ground. The lower limit
        // of 1 on the divisor matters at the sides, where the mound has almost no height.
        const double lit = 1.25 - 0.5 * (y - top) / std::max(1.0, area.bottom() - top);
        p.setBrush(shade(leaves, lit * rng.range(0.85, 1.1)));
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }
    // The default QColor is invalid and means no flowers.
    if (flowers.isValid()) {
        for (int i = 0; i < blobs / 2; ++i) {
            const double x = rng.range(area.left() + 2, area.right() - 2);
            const double dome = std::sin((x - area.left()) / area.width() * 3.14159);
            // Near the sides the mound can be lower than 2 and the bounds change places; range
            // still returns a value between them.
            const double y = rng.range(area.bottom() - area.height() * dome, area.bottom() - 2);
            p.setBrush(shade(flowers, rng.range(0.85, 1.15)));
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
    }
    p.restore();
}

void lawn(QPainter &p, const QRectF &area, const QColor &grass, PhotoRandom &rng)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, shade(grass, 1.1));
    g.setColorAt(1, shade(grass, 0.85));
    p.fillRect(area, g);
    p.save();
    const int blades = static_cast<int>(area.width() * area.height() / 6);
    for (int i = 0; i < blades; ++i) {
        const double y = rng.range(area.top(), area.bottom());
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        const double x = rng.range(area.left(), area.right());
        p.setPen(QPen(shade(grass, rng.range(0.7, 1.3)), 0.6 + depth));
        // Blades grow from 1 to 4 units long and from 0.6 to 1.6 wide down the area, which
        // suggests distance. Those rooted at the top edge stick out above it and break up the
        // straight line.
        p.drawLine(QPointF(x, y), QPointF(x + rng.jitter(1.5), y - 1 - 3 * depth));
    }
    p.restore();
}

void water(QPainter &p, const QRectF &area, const QColor &far, const QColor &near, PhotoRandom &rng)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(area, g);
    p.save();
    const int ripples = static_cast<int>(area.width() * area.height() / 40);
    for (int i = 0; i < ripples; ++i) {
        // Ripples crowd together towards the horizon and spread out near by.
        const double depth = std::pow(rng.unit(), 0.7);
        const double y = area.top() + depth * area.height();
        const double x = rng.range(area.left() - 5, area.right());
        // Ripples lengthen with nearness: at most 3 units at the top edge and just under 17 at the
        // bottom. They may run past the right edge, so the caller has to clip if that matters.
        const double len = 3 + 14 * depth * rng.unit();
        const bool glint = rng.chance(0.3);
        // Either branch takes exactly one number, so the choice of colour does not shift the
        // random stream.
        p.setPen(QPen(glint ? QColor(255, 255, 255, 40 + rng.below(60))
                            : withAlpha(shade(near, 0.75), 30 + rng.below(40)),
                      0.4 + depth * 0.9));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

// The closure copies its arguments and may outlive the call. It seeds a new PhotoRandom on each
// run, so several windows given the same view show parts of one identical scene.
View outdoorView(Outlook outlook, double horizon, std::uint32_t seed)
{
    return [outlook, horizon, seed](QPainter &p) {
        PhotoRandom rng(seed);
        const QRectF all(-20, -20, Width + 40, Height + 40);
        // Seen from a lit room the outside is a little over-exposed.
        sky(p, QRectF(all.left(), all.top(), all.width(), horizon - all.top()),
            QColor(120, 170, 225), QColor(215, 232, 245));
        // Cloud centres stay between 10 under the top margin and 20 above the horizon; a horizon
        // of 110 gives y from -10 to 90.
        clouds(p, QRectF(all.left(), all.top() + 10, all.width(), horizon - all.top() - 30), 4, 0.8,
               rng);
        const QRectF ground(all.left(), horizon, all.width(), all.bottom() - horizon);
        switch (outlook) {
        case Outlook::Garden:
            treeLine(p, all.left(), all.right(), horizon + 2, 40, QColor(96, 140, 80), rng);
            // The lawn covers the last 2 units of the tree line, and the single trees come after
            // it because their feet stand 4 to 12 below the horizon, on the grass.
            lawn(p, ground, QColor(120, 170, 85), rng);
            for (int i = 0; i < 5; ++i) {
                const double height = rng.range(45, 70);
                const double y = horizon + rng.range(4, 12);
                tree(p, QPointF(rng.range(all.left(), all.right()), y), height,
                     QColor(90, 140, 70), rng);
            }
            break;
        case Outlook::Lake:
            hills(p, all.left(), all.right(), horizon, 22, QColor(128, 150, 160), rng);
            treeLine(p, all.left(), all.right(), horizon + 1, 14, QColor(80, 118, 86), rng);
            water(p, QRectF(all.left(), horizon, all.width(), 50), QColor(140, 175, 200),
                  QColor(70, 120, 160), rng);
            // The near shore starts where the 50 unit strip of water ends.
            lawn(p, QRectF(all.left(), horizon + 50, all.width(), all.bottom() - horizon - 50),
                 QColor(110, 160, 80), rng);
            break;
        case Outlook::Sea:
            water(p, ground, QColor(120, 170, 205), QColor(40, 110, 150), rng);
            break;
        case Outlook::Woods:
            treeLine(p, all.left(), all.right(), horizon + 10, 70, QColor(70, 115, 70), rng);
            for (int i = 0; i < 7; ++i) {
                const double height = rng.range(60, 110);
                conifer(p, QPointF(rng.range(all.left(), all.right()), horizon + 12), height,
                        QColor(50, 95, 60), rng);
            }
            // Painted last, this lawn hides the foot of the tree line and the lowest 2 units of
            // the conifers.
            lawn(p, QRectF(all.left(), horizon + 10, all.width(), all.bottom() - horizon),
                 QColor(105, 150, 75), rng);
            break;
        }
    };
}

} // namespace photo

/*
 * Paints a set of small house and window pictures with QPainter and hands one out by number. The
 * scene functions share one signature, a painter and a random source, and build their picture from
 * the back to the front, so the order of statements decides what covers what. Room scenes fix a
 * vanishing point, build the room from its back wall, paint it, then set windows, rugs and
 * furniture into it. What shows through a window is a View, a function that drawWindow takes along
 * with the window's look. weatherSealPhoto picks the scene from a table and passes it to
 * paintPhoto with a seed made from the index. Random numbers are drawn in statement order, so
 * adding or moving one draw changes the random details that follow it.
 */
#include "PhotoScenes.h"

#include "fonts/Typefaces.h"
#include "PhotoFurniture.h"
#include "PhotoOutdoor.h"
#include "PhotoRandom.h"
#include "PhotoStage.h"
#include "PhotoTextures.h"
#include "PhotoWindow.h"
#include "catalogue/vendor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <type_traits>

namespace photo {

namespace {

// Slightly warm off-white for painted trim, shared by the scenes so that boards, fences and eaves
// match.
const QColor White(248, 247, 242);

// Scatters small ellipses over a disc around centre. The painter is saved and restored around the
// whole cluster, so the caller's pen and brush survive the call. The cost grows with leaves, one
// ellipse for each.
void foliageCluster(QPainter &p, const QPointF &centre, double radius, int leaves,
                    const QColor &green, PhotoRandom &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < leaves; ++i) {
        // One full turn in radians, because std::cos and std::sin take radians, while QPainter's
        // rotate further down takes degrees.
        const double angle = rng.range(0, 6.2832);
        // The square root spreads the leaves evenly over the area. Without it they would crowd the
        // middle: half of the plain values lie within half the radius, which is just a quarter of
        // the disc. With it, a draw of 0.25 lands at half the radius.
        const double dist = radius * std::sqrt(rng.unit());
        const QPointF at = centre + QPointF(std::cos(angle) * dist, std::sin(angle) * dist);
        // Leaves seen against the sun glow yellow-green; shaded ones go dark.
        const double light = rng.range(0.55, 1.35);
        p.setBrush(shade(green, light));
        p.save();
        p.translate(at);
        // Half a turn covers the possible directions, since an ellipse looks the same after 180
        // degrees.
        p.rotate(rng.range(0, 180));
        // Drawn in a statement of its own because C++ leaves the order in which function arguments
        // are evaluated open. Two draws inside one call could swap between compilers and give a
        // different picture for the same seed. The ranges keep the leaf at least as wide as it is
        // tall.
        const double ry = rng.range(1.0, 2.0);
        p.drawEllipse(QPointF(0, 0), rng.range(2.0, 4.2), ry);
        p.restore();
    }
    p.restore();
}

// Fills a limb that tapers from width at its root to 1 unit at its tip, with a light and a dark
// long edge. The two points must differ, because the distance between them is used as a divisor.
void branch(QPainter &p, const QPointF &from, const QPointF &to, double width, const QColor &wood)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Unit vector at right angles to the limb. Stepping along it to both sides of the centre line
    // gives the two edges.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(from + n * width / 2);
    // The control point is lifted by 8 percent of the length, y growing downwards, so the limb
    // bows upwards. A limb 100 long has its control point raised by 8. The return edge below uses
    // the same lift, which keeps both sides bending together.
    path.quadTo((from + to) / 2 + n * width * 0.4 + QPointF(0, -len * 0.08), to + n * 0.5);
    path.lineTo(to - n * 0.5);
    path.quadTo((from + to) / 2 - n * width * 0.2 + QPointF(0, -len * 0.08), from - n * width / 2);
    path.closeSubpath();
    // The gradient runs across the limb at its root, from one edge to the other, so the shading
    // follows the limb's direction and not the picture's axes.
    QLinearGradient g(from + n * width / 2, from - n * width / 2);
    g.setColorAt(0, shade(wood, 1.25));
    g.setColorAt(1, shade(wood, 0.6));
    p.fillPath(path, g);
}

// Looking up the trunk of a giant tree into a blue sky, the brand across the foot.
void titleTree(QPainter &p, PhotoRandom &rng)
{
    sky(p, QRectF(0, 0, Width, Height), QColor(22, 78, 172), QColor(132, 186, 236));
    sunGlow(p, QPointF(40, 52), 110, QColor(255, 252, 230));
    clouds(p, QRectF(130, 70, 100, 60), 2, 0.55, rng);

    const QColor wood(112, 84, 62);
    const QColor green(66, 118, 48);
    // Far canopy first, then the branches reaching out of it.
    for (int i = 0; i < 16; ++i) {
        // Radius and height are drawn one by one before the call, which leaves a single draw among
        // the call's arguments and so keeps the sequence of random numbers fixed.
        const double radius = rng.range(18, 30);
        const double y = rng.range(-10, 60);
        foliageCluster(p, QPointF(rng.range(-10, 230), y), radius, 90, shade(green, 0.85), rng);
    }
    // Each row holds root x, root y, tip x, tip y and root width. The count of 9 must match the
    // rows: a row too few would be filled with zeros, and branch would then divide by a length of
    // zero. Several tips lie beyond the picture's left or top edge so that the limbs run out of
    // view.
    const std::array<std::array<double, 5>, 9> limbs{{
        {104, 70, -5, 30, 9},
        {128, 64, 225, 20, 8},
        {110, 40, 20, -5, 6},
        {124, 46, 200, -5, 6},
        {102, 110, -10, 84, 10},
        {132, 100, 232, 76, 10},
        {114, 26, 70, -10, 4},
        {120, 28, 160, -10, 4},
        {134, 140, 232, 126, 8},
    }};
    for (const auto &l : limbs)
        branch(p, QPointF(l[0], l[1]), QPointF(l[2], l[3]), l[4], wood);
    // A second pass over the same rows, so that the leaves at the tips lie over the finished limbs
    // and no later limb cuts across an earlier cluster.
    for (const auto &l : limbs)
        foliageCluster(p, QPointF(l[2], l[3]), 20, 70, green, rng);

    // The trunk narrows towards the crown high above.
    const QPolygonF trunk{QPointF(104, 14), QPointF(130, 14), QPointF(200, Height + 2),
                          QPointF(22, Height + 2)};
    // The outline swells a little towards the foot, where the roots flare.
    QPainterPath outline;
    // Runs from the top left across the crown, down the right side, along the foot and back up the
    // left side to the starting point. The foot lies 2 units below the picture, which keeps the
    // lower edge out of sight.
    outline.moveTo(104, 14);
    outline.lineTo(130, 14);
    outline.cubicTo(150, 110, 170, 190, 212, Height + 2);
    outline.lineTo(10, Height + 2);
    outline.cubicTo(50, 190, 76, 110, 104, 14);
    p.save();
    // The bark is laid on a straight-sided quad slightly wider than the outline at top and foot,
    // and the clip cuts it to the curved shape. The clip must be set before the transform changes
    // below, as its path is given in picture coordinates.
    p.setClipPath(outline);
    textureQuad(p, bark(QSize(150, 420), QColor(138, 86, 62), 77),
                QPolygonF{QPointF(102, 14), QPointF(132, 14), QPointF(214, Height + 2),
                          QPointF(8, Height + 2)});
    // From here to the restore, coordinates are fractions of the trunk: x from 0 at its left side
    // to 1 at its right, y from 0 at the crown to 1 at the foot. The shading therefore narrows
    // with the trunk.
    p.setTransform(planeTransform(QSizeF(1, 1), trunk));
    // Dark at both sides with a warm highlight about a third of the way across, which makes the
    // flat bark look round.
    QLinearGradient round(QPointF(0, 0), QPointF(1, 0));
    round.setColorAt(0, QColor(0, 0, 0, 150));
    round.setColorAt(0.12, QColor(0, 0, 0, 40));
    round.setColorAt(0.32, QColor(255, 236, 200, 55));
    round.setColorAt(0.55, QColor(0, 0, 0, 0));
    round.setColorAt(0.85, QColor(0, 0, 0, 120));
    round.setColorAt(1, QColor(0, 0, 0, 190));
    // Wider than 0 to 1 because the roots flare past the straight trunk quad. At the foot the
    // outline reaches 12 units beyond each side of a quad 178 wide, about 0.07, well within the
    // extra 0.2. Past its ends the gradient holds its last colour.
    p.fillRect(QRectF(-0.2, 0, 1.4, 1), round);
    QLinearGradient height(QPointF(0, 0), QPointF(0, 1));
    height.setColorAt(0, QColor(0, 0, 0, 90));
    height.setColorAt(0.4, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(-0.2, 0, 1.4, 1), height);
    p.restore();
    // Painted after the trunk to hide its flat cut top at y 14 under leaves.
    foliageCluster(p, QPointF(117, 12), 26, 140, green, rng);
    foliageCluster(p, QPointF(96, 30), 14, 50, shade(green, 1.1), rng);

    // The logo: a soft band of shade, then the brand word with a leaf beside it.
    QLinearGradient band(QPointF(0, 168), QPointF(0, 232));
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(0.5, QColor(10, 25, 15, 120));
    band.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 168, Width, 64), band);
    // Comes before paintedSans so that the font files are registered when the face is asked for.
    fonts::registerFiles(fonts::PainterFontFiles);
    const QString word = QString::fromUtf8(catalogue::vendor::BrandWord);
    QPainterPath text;
    // The word is first laid out at the origin, since its size is known only after the glyph
    // outlines exist. It is then measured and moved into place.
    text.addText(QPointF(0, 0), fonts::paintedSans(46, {.bold = true}), word);
    const QRectF tb = text.boundingRect();
    // Centres the word 8 units right of the middle, leaving room for the leaf on its left, and
    // rests the lowest point of its outline on y 214. The bottom of the outline is used, not the
    // baseline, so a letter with a descender would lift the word.
    text.translate(Width / 2.0 - tb.center().x() + 8, 214 - tb.bottom());
    p.fillPath(text.translated(2, 2.5), QColor(0, 0, 0, 120));
    // Has to follow the move, as the gradient's ends come from the word's final top and bottom.
    QLinearGradient ink(QPointF(0, text.boundingRect().top()),
                        QPointF(0, text.boundingRect().bottom()));
    ink.setColorAt(0, QColor(255, 255, 255));
    ink.setColorAt(1, QColor(214, 236, 210));
    p.fillPath(text, ink);
    const QRectF placed = text.boundingRect();
    QPainterPath leaf;
    // The leaf hangs from the placed word, so it moves along if the word's length or size changes.
    // With the word's bottom at 214 its base is at y 210 and its tip at 180.
    const QPointF base(placed.left() - 6, placed.bottom() - 4);
    leaf.moveTo(base);
    leaf.quadTo(base + QPointF(-16, -10), base + QPointF(-6, -30));
    leaf.quadTo(base + QPointF(8, -12), base);
    p.fillPath(leaf.translated(1.5, 2), QColor(0, 0, 0, 100));
    p.fillPath(leaf, QColor(120, 196, 90));
    p.setPen(QPen(QColor(40, 100, 40), 1));
    // The vein ends 2 units short of the leaf's tip so that it stays inside the shape.
    p.drawLine(base, base + QPointF(-6, -28));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.drawLine(QPointF(placed.left(), placed.bottom() + 5),
               QPointF(placed.right(), placed.bottom() + 5));
}

// Builds the look that the room scenes share: a wall colour and a plank floor made for this room.
// Other fields keep their defaults, and a caller may change them before paintRoom. The room must
// be built first, since the floor texture is derived from it.
RoomLook warmLook(const PhotoRoom &room, const QColor &wall, const QColor &wood, std::uint32_t seed)
{
    RoomLook look;
    look.wall = wall;
    look.floorTexture = plankFloor(room, wood, seed);
    return look;
}

// A sitting room whose window has awning sashes under a fabric valance.
void awningRoom(QPainter &p, PhotoRandom &rng)
{
    // The vanishing point serves twice: it shapes the room, and its height goes to outdoorView,
    // which ties the view in the window to the room's perspective. Changing one of the two alone
    // would pull them apart.
    const QPointF vp(112, 118);
    const PhotoRoom room = roomFromBack(QRectF(28, 30, 166, 150), vp, 0.42, 150);
    paintRoom(p, room, warmLook(room, QColor(232, 220, 196), QColor(176, 122, 78), 11), 11);
    WindowLook look;
    look.units = {Sash::Awning, Sash::Awning, Sash::Awning};
    look.open = 0.7;
    look.openUnit = 1;
    look.frameWidth = 4;
    look.casing = 5;
    const QRectF window(52, 62, 118, 66);
    drawWindow(p, window, look, outdoorView(Outlook::Garden, vp.y(), 21));
    // The stacked fixed lights above, so the awnings read as the lower row.
    valance(p, QRectF(40, 44, 142, 24), QColor(176, 52, 48), 5, 31);
    // Goes on before the rug and the furniture, which therefore cover the patch of light where
    // they stand.
    sunOnFloor(p, room,
               QPolygonF{QPointF(40, 20), QPointF(130, 20), QPointF(150, 90), QPointF(20, 90)}, 38);
    // On the wall's plane the picture is drawn as a plain upright rectangle, and the transform
    // gives it its slant. Without the restore, the rug and furniture would be drawn onto the wall
    // as well.
    p.save();
    p.setTransform(room.onLeftWall());
    framedPicture(p, QRectF(70, 40, 40, 32), 5);
    p.restore();
    rug(p,
        QPolygonF{room.floorPoint(20, 40), room.floorPoint(150, 40), room.floorPoint(150, 130),
                  room.floorPoint(20, 130)},
        QColor(190, 170, 140), QColor(110, 50, 44), 41);
    // Sofa, then table, then fruit: the table overlaps the sofa's foot, and the bowl at y 203
    // stands on the table top that starts at 200.
    sofa(p, QRectF(56, 128, 110, 56), QColor(226, 214, 188), 3, 51);
    table(p, QRectF(74, 200, 74, 12), 14, QColor(120, 80, 50), false);
    bowlOfFruit(p, QPointF(112, 203), 16);
    pottedPlant(p, QPointF(30, 206), 56, rng, true);
    floorLamp(p, QPointF(186, 190), 90, true);
}

// A bay window on the outside of a house, under its own small shingled roof.
void bayExterior(QPainter &p, PhotoRandom &rng)
{
    sky(p, QRectF(0, 0, Width, 30), QColor(90, 150, 220), QColor(170, 205, 235));
    p.drawImage(QRectF(0, 24, Width, 190), siding(QSize(Width, 190), QColor(214, 206, 188), 6, 3));
    // Eave of the main roof with its shadow.
    p.fillRect(QRectF(0, 16, Width, 9), White);
    QLinearGradient eave(QPointF(0, 25), QPointF(0, 50));
    eave.setColorAt(0, QColor(0, 0, 0, 90));
    eave.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 25, Width, 25), eave);
    // A brush made from an image repeats from the painter's origin, not from the rectangle. The
    // tile is 8 high and the strip starts at y 8, so the pattern begins on a fresh tile and fits
    // without a seam.
    p.fillRect(QRectF(0, 8, Width, 8), QBrush(shingles(QSize(Width, 8), QColor(86, 78, 74), 9)));

    const View inside = interiorGlimpse(QColor(230, 200, 160), 13);
    // The two side faces mirror each other about x 110. Their inner edges run from 74 to 178, the
    // full height of the front, while the outer edges run from 80 to 172. The shorter outer edge
    // makes them appear to turn back towards the wall.
    const QPolygonF leftFace{QPointF(36, 80), QPointF(68, 74), QPointF(68, 178), QPointF(36, 172)};
    const QPolygonF rightFace{QPointF(152, 74), QPointF(184, 80), QPointF(184, 172),
                              QPointF(152, 178)};
    const QRectF front(68, 74, 84, 104);
    // The bay stands out from the wall and throws a shadow to its right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPolygon(
        QPolygonF{QPointF(184, 80), QPointF(198, 84), QPointF(198, 184), QPointF(184, 180)});
    // Bay walls: siding on the faces, shaded by how they turn from the sun.
    textureQuad(p, siding(QSize(40, 104), QColor(214, 206, 188), 6, 4), leftFace);
    textureQuad(p, siding(QSize(40, 104), QColor(190, 182, 166), 6, 5), rightFace);
    p.drawImage(front, siding(QSize(84, 104), QColor(222, 214, 198), 6, 6));
    p.setPen(Qt::NoPen);
    // A further dark layer on the right face, on top of its darker siding colour, sets it apart
    // from the sunlit left one.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPolygon(rightFace);

    WindowLook look;
    look.outside = true;
    look.units = {Sash::DoubleHung};
    look.litesAcross = 2;
    look.litesDown = 2;
    look.casing = 2.5;
    look.frameWidth = 2.5;
    look.sashWidth = 2;
    p.save();
    // The plane is 32 by 104, the face's width and its inner height, so the window can be placed
    // in upright units and still slant with the wall. It starts 12 below the face's top, matching
    // the front window, which starts at 86 under a front that begins at 74.
    p.setTransform(planeTransform(QSizeF(32, 104), leftFace));
    drawWindow(p, QRectF(5, 12, 22, 66), look, inside);
    p.restore();
    p.save();
    p.setTransform(planeTransform(QSizeF(32, 104), rightFace));
    drawWindow(p, QRectF(5, 12, 22, 66), look, inside);
    p.restore();
    // The same look is reused for the front, so the side windows must be drawn before this change.
    // There are three widths for the three units, the middle one 1.8 times as wide as its
    // neighbours.
    look.units = {Sash::DoubleHung, Sash::Fixed, Sash::DoubleHung};
    look.widths = {1, 1.8, 1};
    drawWindow(p, QRectF(72, 86, 76, 66), look, inside);
    // Trim boards at the bay's corners.
    p.setPen(QPen(White, 3));
    p.drawLine(QPointF(68, 74), QPointF(68, 178));
    p.drawLine(QPointF(152, 74), QPointF(152, 178));
    // The wide trim pen has to go, or the polygons that follow would get a thick white outline.
    p.setPen(Qt::NoPen);

    // The little hipped roof.
    const QPolygonF roofFront{QPointF(84, 44), QPointF(136, 44), QPointF(158, 70), QPointF(62, 70)};
    const QPolygonF roofLeft{QPointF(36, 54), QPointF(84, 44), QPointF(62, 70), QPointF(30, 77)};
    const QPolygonF roofRight{QPointF(136, 44), QPointF(184, 54), QPointF(190, 77),
                              QPointF(158, 70)};
    // One shingle image serves the three slopes, and textureQuad bends it to fit. The slopes share
    // corner points, such as (84, 44) and (62, 70), so no gap opens between them.
    const QImage tiles = shingles(QSize(110, 40), QColor(92, 84, 82), 7);
    textureQuad(p, tiles, roofFront);
    textureQuad(p, tiles, roofLeft);
    textureQuad(p, tiles, roofRight);
    // Tints make the slopes differ: the left one is darkened and the right one lightened. The hip
    // lines are drawn afterwards, over the edges of these tints.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPolygon(roofLeft);
    p.setBrush(QColor(255, 255, 255, 25));
    p.drawPolygon(roofRight);
    p.setPen(QPen(QColor(60, 54, 50), 1.2));
    p.drawLine(QPointF(84, 44), QPointF(62, 70));
    p.drawLine(QPointF(136, 44), QPointF(158, 70));
    p.setPen(Qt::NoPen);
    // A fascia 4 units deep under the eaves, in three pieces that follow the roof's bends at x 62
    // and 158.
    p.setBrush(White);
    p.drawPolygon(QPolygonF{QPointF(30, 77), QPointF(62, 70), QPointF(62, 74), QPointF(30, 81)});
    p.drawPolygon(QPolygonF{QPointF(62, 70), QPointF(158, 70), QPointF(158, 74), QPointF(62, 74)});
    p.drawPolygon(
        QPolygonF{QPointF(158, 70), QPointF(190, 77), QPointF(190, 81), QPointF(158, 74)});
    // The roof's shadow falls over the top of the windows and trim, so it has to be painted after
    // them.
    QLinearGradient under(QPointF(0, 74), QPointF(0, 90));
    under.setColorAt(0, QColor(0, 0, 0, 80));
    under.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(36, 74, 148, 16), under);

    // Brackets under the bay, then the garden.
    p.setBrush(shade(White, 0.9));
    for (double x : {44.0, 80.0, 140.0, 176.0})
        p.drawPolygon(QPolygonF{QPointF(x - 3, 178), QPointF(x + 3, 178), QPointF(x + 1, 192),
                                QPointF(x - 1, 192)});
    lawn(p, QRectF(0, 206, Width, Height - 206), QColor(110, 160, 76), rng);
    // A strip of bare earth over the lawn's upper edge, reaching from 198 to 208 while the lawn
    // starts at 206. The shrubs then stand in front of it and hide parts of the brackets.
    p.fillRect(QRectF(0, 198, Width, 10), QColor(96, 74, 56));
    shrub(p, QRectF(-10, 176, 70, 34), QColor(60, 110, 56), rng, QColor(230, 90, 140));
    shrub(p, QRectF(50, 184, 120, 26), QColor(72, 122, 60), rng);
    shrub(p, QRectF(160, 172, 70, 38), QColor(60, 110, 56), rng, QColor(250, 240, 240));
    p.fillRect(QRectF(206, 24, 5, 184), QColor(236, 234, 228));
}

// A row of casement windows with blinds, over a window seat with plants.
void casementSeat(QPainter &p, PhotoRandom &rng)
{
    // The eye level at 112 falls inside the window, which spans y 50 to 128, and is passed on to
    // the view outside.
    const QPointF vp(104, 112);
    const PhotoRoom room = roomFromBack(QRectF(22, 26, 176, 156), vp, 0.45, 130);
    paintRoom(p, room, warmLook(room, QColor(214, 222, 214), QColor(150, 104, 70), 12), 12);
    WindowLook look;
    look.units = {Sash::Casement, Sash::Casement, Sash::Casement, Sash::Casement};
    look.litesDown = 2;
    look.open = 0.55;
    look.openUnit = 3;
    const QRectF window(38, 50, 144, 78);
    drawWindow(p, window, look, outdoorView(Outlook::Woods, vp.y(), 22));
    // Blinds drawn part way down each sash.
    const double unitW = (window.width() - 2 * look.frameWidth - 3 * look.frameWidth) / 4;
    for (int i = 0; i < 4; ++i) {
        // Skips the left frame, then steps by one sash and one bar. With a frame width of 4 the
        // sashes would be (144 - 20) / 4 = 31 wide and start at 42, 77, 112 and 147, the last
        // ending one frame short of the window's right edge at 182. The arithmetic assumes four
        // equal sashes and must change along with the units above.
        const double x = window.left() + look.frameWidth + i * (unitW + look.frameWidth);
        // The lengths alternate between 18 and 26, so the blinds look pulled by hand.
        blind(p, QRectF(x, window.top() + 2, unitW, 18 + (i % 2) * 8), QColor(236, 230, 214));
    }
    // The built-in seat: panelled front, long cushion, pillows.
    const QRectF seat(30, 138, 160, 44);
    p.fillRect(seat, White);
    for (int i = 0; i < 4; ++i) {
        // Panels start at 36, 74.5, 113 and 151.5, and the last ends at 183.5. That leaves about 6
        // units of plain board at both ends of the seat, which runs from 30 to 190.
        const QRectF panel(seat.left() + 6 + i * 38.5, seat.top() + 14, 32, 24);
        p.fillRect(panel, shade(White, 0.93));
        p.setPen(QPen(QColor(0, 0, 0, 40), 0.8));
        p.drawRect(panel);
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(seat.left(), seat.top() + 8, seat.width(), 4), QColor(0, 0, 0, 30));
    QPainterPath pad;
    // The cushion reaches 2 units below the seat's top edge at 138, which hides the join between
    // them.
    pad.addRoundedRect(QRectF(30, 128, 160, 12), 4, 4);
    p.fillPath(pad, QBrush(fabric(QSize(60, 20), QColor(70, 96, 130), 8)));
    QLinearGradient padShade(QPointF(0, 128), QPointF(0, 140));
    padShade.setColorAt(0, QColor(255, 255, 255, 40));
    padShade.setColorAt(1, QColor(0, 0, 0, 70));
    // The same path is filled again with a see-through gradient, so the weave stays visible under
    // the light and shade.
    p.fillPath(pad, padShade);
    cushion(p, QRectF(60, 108, 30, 24), QColor(232, 200, 120), -8);
    cushion(p, QRectF(84, 112, 26, 20), QColor(236, 232, 220), 6);
    cushion(p, QRectF(140, 110, 28, 22), QColor(200, 90, 70), 4);
    pottedPlant(p, QPointF(44, 130), 38, rng);
    pottedPlant(p, QPointF(176, 130), 44, rng, true);
    pottedPlant(p, QPointF(122, 130), 22, rng);
    pottedPlant(p, QPointF(16, 228), 70, rng, true);
    rug(p,
        QPolygonF{room.floorPoint(30, 30), room.floorPoint(150, 30), room.floorPoint(150, 120),
                  room.floorPoint(30, 120)},
        QColor(214, 204, 180), QColor(70, 96, 130), 17);
}

// A double patio door under an elliptical transom with spokes, garden chairs in front.
void ellipseDoor(QPainter &p, PhotoRandom &rng)
{
    p.drawImage(QRectF(0, 0, Width, 180),
                bricks(QSize(Width, 180), QColor(170, 84, 60), 14, 5.5, 4));
    QLinearGradient top(QPointF(0, 0), QPointF(0, 40));
    top.setColorAt(0, QColor(0, 0, 0, 110));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, Width, 40), top);
    // The door's foot at y 180 is also the foot of the brick wall, so door, step and paving meet
    // on one line.
    WindowLook look;
    look.outside = true;
    look.units = {Sash::Fixed, Sash::Fixed};
    look.litesAcross = 2;
    look.litesDown = 5;
    look.head = Head::Ellipse;
    look.rise = 26;
    look.spokes = 5;
    look.casing = 6;
    look.frameWidth = 5;
    look.sill = false;
    const QRectF door(54, 30, 112, 150);
    drawWindow(p, door, look, interiorGlimpse(QColor(236, 210, 170), 14));
    // Lever handles meeting at the centre stile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 90));
    // The handles mirror each other about x 110, the middle of a door that starts at 54 and is 112
    // wide. One ends at 109 and the other begins at 111. They are placed by number and do not
    // follow the door if it moves.
    p.drawRoundedRect(QRectF(104, 116, 5, 1.8), 0.8, 0.8);
    p.drawRoundedRect(QRectF(111, 116, 5, 1.8), 0.8, 0.8);
    // Wall lanterns.
    for (double x : {30.0, 190.0}) {
        p.setBrush(QColor(40, 38, 36));
        p.drawRect(QRectF(x - 5, 80, 10, 18));
        // The glow fades to full transparency at radius 14, the same as the ellipse that it fills,
        // so the circle has no visible rim.
        QRadialGradient glow(QPointF(x, 89), 14);
        glow.setColorAt(0, QColor(255, 230, 160, 220));
        glow.setColorAt(1, QColor(255, 230, 160, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 89), 14, 14);
    }
    // Patio stones in perspective, then the furniture.
    textureQuad(p, paving(QSize(240, 120), QColor(196, 186, 168), 20, 5),
                QPolygonF{QPointF(-20, 180), QPointF(240, 180), QPointF(420, Height + 60),
                          QPointF(-200, Height + 60)});
    // Painted over the paving's back edge, the step covers the line where stone and wall meet.
    QLinearGradient step(QPointF(0, 180), QPointF(0, 186));
    step.setColorAt(0, QColor(150, 140, 128));
    step.setColorAt(1, QColor(110, 102, 94));
    p.fillRect(QRectF(46, 180, 128, 6), step);
    pottedPlant(p, QPointF(38, 188), 46, rng, true);
    pottedPlant(p, QPointF(182, 188), 46, rng, true);
    gardenChair(p, QRectF(18, 164, 62, 70), QColor(246, 246, 240), false);
    gardenChair(p, QRectF(140, 164, 62, 70), QColor(246, 246, 240), true);
    // The table follows the chairs and stands between them in front. The vase comes after the
    // table so that it rests on top.
    table(p, QRectF(92, 200, 36, 10), 18, QColor(230, 228, 220), true);
    vase(p, QPointF(110, 204), 18, rng);
}

// Tall fixed windows, some arched, looking onto a lake.
void fixedLake(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 128);
    const PhotoRoom room = roomFromBack(QRectF(16, 14, 188, 180), vp, 0.5, 110);
    RoomLook lookRoom = warmLook(room, QColor(226, 222, 210), QColor(110, 76, 50), 13);
    paintRoom(p, room, lookRoom, 13);
    // A single view is made once and used for the five windows, so they look out on the same lake.
    const View lake = outdoorView(Outlook::Lake, vp.y(), 23);
    WindowLook look;
    look.frame = QColor(244, 242, 236);
    look.casing = 3;
    look.frameWidth = 3;
    look.sill = false;
    // Windows 28 wide and 36 apart leave gaps of 8. They start 8 units inside the back wall's left
    // edge at 16 and end at 196, 8 units before its right edge at 204.
    const std::array<double, 5> xs{24, 60, 96, 132, 168};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const bool arched = i >= 1 && i <= 3;
        // The look is shared across the loop, so head and rise are set on both branches. Otherwise
        // the last flat window would keep the arch of the one before.
        look.head = arched ? Head::HalfRound : Head::Flat;
        look.rise = arched ? 14 : 0;
        look.litesDown = 1;
        // Both kinds end at y 188: 30 + 158 and 44 + 144. The arch rises 14, half the width of 28,
        // so it is a true half circle, and it springs from y 44, level with the heads of the flat
        // windows.
        drawWindow(p, QRectF(xs[i], arched ? 30 : 44, 28, arched ? 158 : 144), look, lake);
    }
    // Daylight from the glass pools on the floor.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Measures x from the back wall's left edge. The factor 188 cancels out here, so the
        // window at 24 gives 8 and the one at 168 gives 152.
        const double x = (xs[i] - 16) / 188.0 * 188;
        sunOnFloor(
            p, room,
            QPolygonF{QPointF(x, 0), QPointF(x + 28, 0), QPointF(x + 40, 60), QPointF(x + 8, 60)},
            45);
    }
    armchair(p, QRectF(8, 168, 58, 60), QColor(196, 180, 150), 61);
    table(p, QRectF(74, 202, 34, 9), 14, QColor(90, 60, 40), true);
    pottedPlant(p, QPointF(196, 226), 70, rng, true);
}

// A close look at a casement's crank and lock, with the garden soft behind.
void hardwareDetail(QPainter &p, PhotoRandom &rng)
{
    // A garden out of focus: soft blobs of green and sky.
    QLinearGradient g(QPointF(0, 0), QPointF(0, 170));
    g.setColorAt(0, QColor(170, 206, 236));
    g.setColorAt(0.5, QColor(150, 190, 140));
    g.setColorAt(1, QColor(90, 140, 80));
    p.fillRect(QRectF(0, 0, Width, 180), g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // Drawn ahead of the x value so that the point's two random numbers come in a fixed order.
        const double y = rng.range(40, 180);
        const QPointF c(rng.range(-10, 160), y);
        const double r = rng.range(8, 26);
        QRadialGradient blob(c, r);
        const QColor col = rng.chance(0.15) ? QColor(240, 200, 210) : QColor(70, 130, 60);
        // The middle is partly see-through and the rim fully so, which lets the blobs melt into
        // each other and look out of focus. About one in seven is pink instead of green.
        blob.setColorAt(0, withAlpha(shade(col, rng.range(0.8, 1.3)), 150));
        blob.setColorAt(1, withAlpha(col, 0));
        p.setBrush(blob);
        p.drawEllipse(c, r, r);
    }
    // A thin white veil lowers the contrast of the garden, so the sharp metal in front stands out.
    p.fillRect(QRectF(0, 0, Width, 180), QColor(255, 255, 255, 30));
    // Oak stile on the right and the sill below.
    const QColor oak(196, 150, 100);
    p.drawImage(QRectF(150, 0, 70, Height), woodBoards(QSize(70, Height), oak, 71, 8, 1000));
    // The boards are made upright, 71 wide and as tall as the picture is wide, then turned by 90
    // degrees to fit the sill. Being painted after the stile, the sill runs across its foot.
    p.drawImage(QRectF(0, 168, Width, 71),
                woodBoards(QSize(71, Width), shade(oak, 0.95), 72, 9, 1000)
                    .transformed(QTransform().rotate(90)));
    QLinearGradient stile(QPointF(150, 0), QPointF(170, 0));
    stile.setColorAt(0, QColor(0, 0, 0, 110));
    stile.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(150, 0, 20, 168), stile);
    QLinearGradient sill(QPointF(0, 168), QPointF(0, 186));
    sill.setColorAt(0, QColor(255, 240, 210, 80));
    sill.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 168, 150, 18), sill);
    p.fillRect(QRectF(0, 164, 150, 4), QColor(120, 90, 60));
    // Glass edge and a reflection.
    QPainterPath glass;
    glass.addRect(QRectF(0, 0, 150, 164));
    QLinearGradient shine(QPointF(0, 0), QPointF(150, 164));
    // The gradient's stops cover a small part of its length. Before 0.35 and after 0.5 it is
    // clear, so filling the whole pane leaves just a narrow diagonal streak.
    shine.setColorAt(0.35, QColor(255, 255, 255, 0));
    shine.setColorAt(0.45, QColor(255, 255, 255, 60));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillPath(glass, shine);
    // The crank: base plate, folding handle and knob, in bronze.
    const QColor bronze(96, 72, 50);
    QRectF plate(92, 186, 56, 22);
    QPainterPath platePath;
    platePath.addRoundedRect(plate, 8, 8);
    // Shadows of plate and arm use the same offset of 2 right and 3 down, and come before their
    // metal, so that the light seems to fall from the upper left.
    p.fillPath(platePath.translated(2, 3), QColor(0, 0, 0, 80));
    QLinearGradient metal(plate.topLeft(), plate.bottomLeft());
    metal.setColorAt(0, shade(bronze, 1.6));
    metal.setColorAt(0.5, bronze);
    metal.setColorAt(1, shade(bronze, 0.6));
    p.fillPath(platePath, metal);
    QPainterPath arm;
    // A closed shape that starts at the pivot, sweeps down to the knob along one edge and returns
    // along the other. It is 8 units high at the pivot and narrows towards the knob.
    arm.moveTo(120, 194);
    arm.cubicTo(90, 196, 60, 206, 44, 224);
    arm.lineTo(50, 228);
    arm.cubicTo(66, 214, 92, 204, 122, 202);
    arm.closeSubpath();
    p.fillPath(arm.translated(2, 3), QColor(0, 0, 0, 80));
    QLinearGradient armMetal(QPointF(0, 194), QPointF(0, 228));
    armMetal.setColorAt(0, shade(bronze, 1.7));
    armMetal.setColorAt(1, shade(bronze, 0.7));
    p.fillPath(arm, armMetal);
    // The gradient's centre sits up and left of the ellipse that it fills, at (44, 222) against
    // (47, 226). This puts the highlight off centre and makes the knob look round.
    QRadialGradient knob(QPointF(44, 222), 10);
    knob.setColorAt(0, shade(bronze, 1.9));
    knob.setColorAt(1, shade(bronze, 0.5));
    p.setBrush(knob);
    p.drawEllipse(QPointF(47, 226), 8, 6);
    p.setBrush(shade(bronze, 0.5));
    // The pivot cap sits halfway between the arm's two end corners, (120, 194) and (122, 202), and
    // covers that blunt end.
    p.drawEllipse(QPointF(121, 198), 5, 5);
    // The lock lever on the stile.
    QPainterPath lever;
    lever.addRoundedRect(QRectF(176, 80, 12, 40), 5, 5);
    p.fillPath(lever.translated(2, 2), QColor(0, 0, 0, 80));
    QLinearGradient leverMetal(QPointF(176, 0), QPointF(188, 0));
    leverMetal.setColorAt(0, shade(bronze, 1.6));
    leverMetal.setColorAt(1, shade(bronze, 0.6));
    p.fillPath(lever, leverMetal);
    p.setBrush(shade(bronze, 1.3));
    p.drawRoundedRect(QRectF(170, 92, 26, 6), 3, 3);
}

// A cottage window with shutters and a flower box beside a summer garden.
void cottageGarden(QPainter &p, PhotoRandom &rng)
{
    // The garden side is painted first and the house wall is laid over its left part up to x 124,
    // so clouds, trees and grass need no exact edge there.
    sky(p, QRectF(0, 0, Width, 140), QColor(80, 146, 222), QColor(200, 226, 244));
    clouds(p, QRectF(120, 10, 100, 60), 3, 0.9, rng);
    tree(p, QPointF(190, 150), 140, QColor(84, 140, 64), rng);
    treeLine(p, 120, 230, 150, 30, QColor(80, 130, 70), rng);
    // A picket fence at the back of the garden.
    for (double x = 130; x < Width; x += 7) {
        // Pickets 4.5 wide at steps of 7 leave gaps of 2.5. The dark line covers the last unit of
        // the picket's right side, which gives it thickness.
        p.fillRect(QRectF(x, 132, 4.5, 22), White);
        p.fillRect(QRectF(x + 3.5, 132, 1, 22), QColor(0, 0, 0, 40));
    }
    p.fillRect(QRectF(126, 138, 100, 3), shade(White, 0.9));
    lawn(p, QRectF(120, 150, 100, Height - 150), QColor(116, 168, 80), rng);
    // The house wall, pale yellow clapboards.
    p.drawImage(QRectF(0, 0, 124, Height),
                siding(QSize(124, Height), QColor(236, 218, 160), 7, 10));
    p.fillRect(QRectF(118, 0, 6, Height), White);
    QLinearGradient corner(QPointF(110, 0), QPointF(124, 0));
    corner.setColorAt(0, QColor(0, 0, 0, 0));
    corner.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(110, 0, 14, Height), corner);
    WindowLook look;
    look.outside = true;
    look.units = {Sash::DoubleHung};
    look.litesAcross = 3;
    look.litesDown = 2;
    const QRectF window(30, 40, 62, 96);
    // Shutters with louvres.
    for (double x : {10.0, 98.0}) {
        // The shutters reach from 36 to 140, 4 units beyond the window at top and bottom.
        const QRectF s(x, 36, 16, 104);
        p.fillRect(s.translated(1, 1.5), QColor(0, 0, 0, 60));
        p.fillRect(s, QColor(56, 98, 80));
        // Slats 1.2 high every 3.2 units leave 2 units of the lighter green between them. They run
        // from 40 to about 132.8. Should rounding in the repeated addition let one more through at
        // 136, it would still lie inside the shutter, which ends at 140.
        for (double y = s.top() + 4; y < s.bottom() - 4; y += 3.2)
            p.fillRect(QRectF(s.left() + 2, y, s.width() - 4, 1.2), QColor(40, 74, 60));
    }
    drawWindow(p, window, look, interiorGlimpse(QColor(240, 230, 210), 15));
    flowerBox(p, QRectF(20, 146, 82, 14), rng);
    // Beds along the wall and a stone path.
    p.fillRect(QRectF(0, 200, 124, 39), QColor(92, 70, 50));
    shrub(p, QRectF(-6, 184, 60, 30), QColor(70, 124, 60), rng, QColor(160, 110, 220));
    shrub(p, QRectF(56, 188, 70, 26), QColor(70, 124, 60), rng, QColor(250, 200, 60));
    // The path is 26 wide at the far end and 100 at the near end, which gives the paving its
    // depth. The two shrubs that follow overlap its edges.
    textureQuad(p, paving(QSize(80, 80), QColor(190, 180, 164), 16, 6),
                QPolygonF{QPointF(150, 160), QPointF(176, 160), QPointF(220, Height),
                          QPointF(120, Height)});
    shrub(p, QRectF(124, 200, 40, 30), QColor(80, 130, 60), rng, QColor(240, 80, 90));
    shrub(p, QRectF(186, 196, 40, 36), QColor(80, 130, 60), rng, QColor(250, 250, 250));
}

// A divided-lite window at sunset, seen close from inside.
void sunsetGrid(QPainter &p, PhotoRandom &rng)
{
    // The view has a random source of its own with a fixed seed. It paints the same sunset however
    // often it is called and takes no numbers from the scene's source.
    const View sunset = [](QPainter &q) {
        PhotoRandom r(61);
        sky(q, QRectF(0, 0, Width, 140), QColor(70, 60, 120), QColor(250, 170, 90));
        sunGlow(q, QPointF(128, 118), 80, QColor(255, 220, 140));
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(255, 244, 210));
        q.drawEllipse(QPointF(128, 118), 7, 7);
        clouds(q, QRectF(0, 40, Width, 60), 3, 0.45, r);
        // The hills and the water share the line at y 146, so the water begins exactly where the
        // land ends.
        hills(q, -10, 230, 146, 16, QColor(70, 50, 70), r);
        water(q, QRectF(0, 146, Width, 100), QColor(230, 150, 100), QColor(90, 60, 80), r);
    };
    // Dim wall, warm with the evening light.
    p.fillRect(QRectF(0, 0, Width, Height),
               QBrush(plaster(QSize(Width, Height), QColor(150, 110, 90), 3)));
    WindowLook look;
    look.frame = QColor(236, 226, 210);
    look.units = {Sash::Fixed};
    look.litesAcross = 4;
    look.litesDown = 4;
    look.frameWidth = 8;
    look.sashWidth = 4;
    look.casing = 10;
    drawWindow(p, QRectF(26, 18, 168, 170), look, sunset);
    // The glow is centred close to the sun at (128, 118) and covers glass, bars and wall alike,
    // pulling them into one evening light. Candle and vase are painted later and keep their own
    // colours.
    QRadialGradient warm(QPointF(130, 128), 180);
    warm.setColorAt(0, QColor(255, 190, 120, 60));
    warm.setColorAt(1, QColor(60, 20, 30, 80));
    p.fillRect(QRectF(0, 0, Width, Height), warm);
    // A candle and a small vase on the sill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 236, 220));
    // The candle's foot at y 188 is level with the window's lower edge, which is 18 + 170.
    p.drawRect(QRectF(150, 168, 10, 20));
    QRadialGradient flame(QPointF(155, 162), 12);
    flame.setColorAt(0, QColor(255, 240, 190, 255));
    flame.setColorAt(0.2, QColor(255, 190, 90, 200));
    flame.setColorAt(1, QColor(255, 160, 60, 0));
    p.setBrush(flame);
    p.drawEllipse(QPointF(155, 162), 12, 12);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(155, 163), 1.5, 3.5);
    vase(p, QPointF(60, 190), 30, rng);
    // The room falls into shadow below the sill.
    QLinearGradient below(QPointF(0, 196), QPointF(0, Height));
    below.setColorAt(0, QColor(0, 0, 0, 0));
    below.setColorAt(1, QColor(20, 10, 10, 140));
    p.fillRect(QRectF(0, 196, Width, Height - 196), below);
}

// A lit living room as seen through the glass of a door from the garden.
View livingRoomBeyond(std::uint32_t seed)
{
    // The seed is captured by value because the returned function outlives this call; a reference
    // to the parameter would dangle. Room, floor and plant are built anew from the seed on each
    // call, so repeated painting gives the same room.
    return [seed](QPainter &q) {
        PhotoRandom r(seed);
        const PhotoRoom room = roomFromBack(QRectF(40, 60, 150, 100), QPointF(110, 120), 0.45, 90);
        RoomLook look;
        look.wall = QColor(238, 222, 196);
        look.floorTexture = plankFloor(room, QColor(170, 120, 80), seed);
        paintRoom(q, room, look, seed);
        framedPicture(q, QRectF(90, 78, 40, 28), seed);
        floorLamp(q, QPointF(60, 160), 70, true);
        sofa(q, QRectF(76, 124, 90, 44), QColor(120, 130, 150), 3, seed);
        table(q, QRectF(90, 176, 60, 10), 12, QColor(110, 76, 50), false);
        pottedPlant(q, QPointF(176, 170), 40, r, true);
        // A faint warm wash over the finished room makes it look lamplit from outside.
        q.fillRect(QRectF(0, 0, Width, Height), QColor(255, 200, 140, 25));
    };
}

// A sliding patio door seen from the deck into the living room.
void patioFromDeck(QPainter &p, PhotoRandom &rng)
{
    p.drawImage(QRectF(0, 0, Width, 190), siding(QSize(Width, 190), QColor(150, 168, 180), 7, 11));
    WindowLook look;
    look.outside = true;
    look.units = {Sash::Slider};
    look.frame = QColor(240, 238, 232);
    look.frameWidth = 5;
    look.sashWidth = 5;
    look.casing = 6;
    look.sill = false;
    // Door and siding both end at y 190, where the deck begins.
    const QRectF door(36, 34, 148, 156);
    drawWindow(p, door, look, livingRoomBeyond(71));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(114, 104, 2.5, 16), 1, 1);
    for (double x : {20.0, 200.0}) {
        p.setBrush(QColor(36, 36, 36));
        p.drawRect(QRectF(x - 4, 70, 8, 16));
        QRadialGradient glow(QPointF(x, 78), 12);
        glow.setColorAt(0, QColor(255, 230, 170, 200));
        glow.setColorAt(1, QColor(255, 230, 170, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 78), 12, 12);
    }
    // Deck boards running across, in perspective.
    QImage boards = woodBoards(QSize(60, 260), QColor(150, 110, 76), 9, 12)
                        .transformed(QTransform().rotate(90));
    // The boards were turned by 90 degrees beforehand, so they lie across the picture. The quad
    // widens from 300 at the wall to 620 below the picture's edge, which makes the boards grow
    // towards the viewer.
    textureQuad(p, boards,
                QPolygonF{QPointF(-40, 190), QPointF(260, 190), QPointF(420, Height + 40),
                          QPointF(-200, Height + 40)});
    // The shadow starts right at the foot of the wall and softens the hard line between siding and
    // deck.
    QLinearGradient shadowBand(QPointF(0, 190), QPointF(0, 205));
    shadowBand.setColorAt(0, QColor(0, 0, 0, 90));
    shadowBand.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 190, Width, 15), shadowBand);
    pottedPlant(p, QPointF(20, 232), 70, rng, true);
    pottedPlant(p, QPointF(198, 226), 54, rng);
    gardenChair(p, QRectF(140, 178, 50, 56), QColor(120, 84, 56), true);
}

// A living room with a large picture window between sliding sides, under a valance.
void pictureSliderRoom(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 120);
    const PhotoRoom room = roomFromBack(QRectF(24, 34, 172, 148), vp, 0.44, 140);
    paintRoom(p, room, warmLook(room, QColor(238, 232, 220), QColor(196, 150, 100), 14), 14);
    WindowLook look;
    look.units = {Sash::Fixed, Sash::Fixed, Sash::Fixed};
    // Widths relative to each other: the middle pane gets 2.6 of 4.6 parts, a little over half.
    look.widths = {1, 2.6, 1};
    const QRectF window(36, 60, 148, 78);
    drawWindow(p, window, look, outdoorView(Outlook::Lake, vp.y(), 24));
    // Pulls on the two narrow sliding sides.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 88, 84));
    // The pulls sit at fixed positions near the inner edges of the side panes. They have to be
    // moved by hand when the window or its widths change.
    p.drawRoundedRect(QRectF(62, 92, 1.6, 10), 0.6, 0.6);
    p.drawRoundedRect(QRectF(156, 92, 1.6, 10), 0.6, 0.6);
    valance(p, QRectF(28, 46, 164, 20), QColor(60, 110, 120), 6, 32);
    // The curtains fill the 12 units beside the window, which spans 36 to 184, and so cover none
    // of the opening itself. They hang from behind the line of the valance, which reaches from 28
    // to 192.
    curtain(p, QRectF(24, 60, 12, 100), QColor(60, 110, 120), 2, 33);
    curtain(p, QRectF(184, 60, 12, 100), QColor(60, 110, 120), 2, 34);
    p.save();
    p.setTransform(room.onRightWall());
    bookshelf(p, QRectF(40, 40, 50, 100), 19);
    p.restore();
    rug(p,
        QPolygonF{room.floorPoint(10, 30), room.floorPoint(160, 30), room.floorPoint(160, 120),
                  room.floorPoint(10, 120)},
        QColor(226, 220, 200), QColor(60, 110, 120), 42);
    sofa(p, QRectF(44, 134, 130, 56), QColor(200, 196, 186), 3, 52);
    table(p, QRectF(70, 206, 80, 12), 12, QColor(60, 44, 34), false);
    vase(p, QPointF(110, 210), 22, rng);
}

// A light room with several sliders, an armchair and a small table.
void sliderRoom(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(96, 116);
    // The back wall is pushed to the right and starts at x 50, which leaves the left wall wide
    // enough to carry a window of its own.
    const PhotoRoom room = roomFromBack(QRectF(50, 34, 150, 150), vp, 0.5, 140);
    RoomLook lookRoom = warmLook(room, QColor(246, 244, 236), QColor(214, 180, 136), 15);
    // Has to be set before paintRoom, which takes the look as its input.
    lookRoom.ceiling = QColor(252, 252, 250);
    paintRoom(p, room, lookRoom, 15);
    const View garden = outdoorView(Outlook::Garden, vp.y(), 25);
    WindowLook look;
    look.units = {Sash::Slider};
    look.litesDown = 1;
    drawWindow(p, QRectF(64, 60, 56, 64), look, garden);
    drawWindow(p, QRectF(132, 60, 56, 64), look, garden);
    p.save();
    p.setTransform(room.onLeftWall());
    // Given in the wall's own flat units. The transform turns the upright rectangle into a slanted
    // one that recedes with the wall.
    drawWindow(p, QRectF(30, 28, 80, 70), look, garden);
    p.restore();
    sunOnFloor(p, room,
               QPolygonF{QPointF(20, 20), QPointF(120, 20), QPointF(140, 90), QPointF(40, 90)}, 50);
    rug(p,
        QPolygonF{room.floorPoint(20, 30), room.floorPoint(140, 30), room.floorPoint(140, 120),
                  room.floorPoint(20, 120)},
        QColor(236, 228, 210), QColor(200, 140, 70), 44);
    armchair(p, QRectF(100, 138, 70, 72), QColor(230, 170, 90), 62);
    table(p, QRectF(56, 176, 36, 10), 20, QColor(240, 238, 232), true);
    tableLamp(p, QPointF(74, 180), 26);
    pottedPlant(p, QPointF(196, 196), 60, rng, true);
    pottedPlant(p, QPointF(160, 122), 20, rng);
}

// A brick house front with single-hung windows behind an iron fence.
void houseBehindFence(QPainter &p, PhotoRandom &rng)
{
    sky(p, QRectF(0, 0, Width, 40), QColor(90, 150, 220), QColor(190, 216, 240));
    tree(p, QPointF(10, 150), 160, QColor(80, 130, 60), rng);
    // The brickwork hides the tree from y 22 downwards, leaving just what rises above the wall.
    p.drawImage(QRectF(0, 22, Width, 170),
                bricks(QSize(Width, 170), QColor(176, 96, 70), 13, 5, 16));
    p.fillRect(QRectF(0, 16, Width, 7), White);
    QLinearGradient eave(QPointF(0, 23), QPointF(0, 40));
    eave.setColorAt(0, QColor(0, 0, 0, 90));
    eave.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 23, Width, 17), eave);
    p.fillRect(QRectF(0, 4, Width, 12), QBrush(shingles(QSize(Width, 12), QColor(60, 60, 66), 17)));
    WindowLook look;
    look.outside = true;
    look.units = {Sash::DoubleHung};
    look.litesAcross = 2;
    look.litesDown = 3;
    look.casing = 4;
    const View inside = interiorGlimpse(QColor(220, 210, 190), 16);
    // Three windows above but two below: the place under the middle one is left for the front
    // door, which spans 78 to 114.
    for (double x : {22.0, 76.0, 150.0}) {
        drawWindow(p, QRectF(x, 36, 36, 58), look, inside);
        // The lintel is 46 wide, the window's 36 plus 5 on both sides.
        p.fillRect(QRectF(x - 5, 30, 46, 5), QColor(220, 210, 196));
    }
    for (double x : {22.0, 150.0}) {
        drawWindow(p, QRectF(x, 112, 36, 58), look, inside);
        p.fillRect(QRectF(x - 5, 106, 46, 5), QColor(220, 210, 196));
    }
    // Front door with steps.
    p.fillRect(QRectF(78, 108, 36, 72), White);
    p.fillRect(QRectF(82, 112, 28, 68), QColor(40, 60, 90));
    p.fillRect(QRectF(85, 116, 22, 28), QColor(50, 72, 104));
    p.fillRect(QRectF(85, 148, 22, 28), QColor(50, 72, 104));
    p.setBrush(QColor(210, 180, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(105, 150), 1.5, 1.5);
    // Each lower step is 8 wider and starts 4 further left, so they stay centred under the door at
    // x 96: 70 + 26, 66 + 30 and 62 + 34. They also darken by 8 percent of the base shade at a
    // time.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(70 - i * 4, 180 + i * 5, 52 + i * 8, 5),
                   shade(QColor(190, 186, 178), 1 - i * 0.08));
    lawn(p, QRectF(0, 192, Width, Height - 192), QColor(100, 150, 70), rng);
    shrub(p, QRectF(0, 168, 64, 30), QColor(50, 100, 50), rng);
    shrub(p, QRectF(128, 168, 92, 30), QColor(50, 100, 50), rng);
    // The iron fence in front, pickets with spear tips.
    const QColor iron(26, 26, 28);
    p.fillRect(QRectF(0, 176, Width, 3), iron);
    p.fillRect(QRectF(0, 222, Width, 3), iron);
    for (double x = 2; x < Width; x += 8) {
        p.fillRect(QRectF(x, 172, 2, 60), iron);
        p.setBrush(iron);
        // The spear tip is 5 wide and centred on its 2 wide picket. Its base at 173 lies 1 unit
        // below the picket's top at 172, so no gap shows.
        p.drawPolygon(QPolygonF{QPointF(x - 1.5, 173), QPointF(x + 1, 165), QPointF(x + 3.5, 173)});
        p.fillRect(QRectF(x + 0.4, 172, 0.6, 60), QColor(120, 120, 120, 90));
    }
    // End posts are painted after the rails and pickets, covering their ends. The ball's centre
    // lies 2 units above the post's top, so it sinks into the post.
    for (double x : {0.0, 212.0}) {
        p.fillRect(QRectF(x, 160, 8, Height - 160), iron);
        p.setBrush(iron);
        p.drawEllipse(QPointF(x + 4, 158), 5, 5);
    }
}

// A half-round window being fitted over a new opening, a ladder beside it.
void halfRoundFitting(QPainter &p, PhotoRandom &rng)
{
    sky(p, QRectF(0, 0, Width, 60), QColor(80, 150, 225), QColor(200, 226, 244));
    clouds(p, QRectF(0, 0, Width, 40), 3, 0.8, rng);
    // Wrapped sheathing with its seams and staples.
    QImage wrap = plaster(QSize(Width, 200), QColor(236, 238, 240), 18);
    p.drawImage(QRectF(0, 30, Width, 200), wrap);
    p.fillRect(QRectF(0, 26, Width, 5), QColor(190, 160, 120));
    p.setPen(QPen(QColor(160, 170, 180), 0.8));
    for (double y : {80.0, 140.0, 200.0})
        p.drawLine(QPointF(0, y), QPointF(Width, y));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(130, 130, 136));
        // Drawn before the x value, so that the two random numbers keep their order whatever way
        // the compiler evaluates the arguments.
        const double y = rng.range(34, 220);
        p.drawRect(QRectF(rng.range(0, Width), y, 2, 0.6));
    }
    // Flashing tape around the opening.
    p.setBrush(QColor(40, 44, 48));
    p.drawRect(QRectF(38, 108, 110, 6));
    p.drawRect(QRectF(38, 108, 6, 112));
    p.drawRect(QRectF(142, 108, 6, 112));
    WindowLook look;
    look.outside = true;
    look.units = {Sash::DoubleHung, Sash::DoubleHung};
    look.litesAcross = 2;
    look.litesDown = 2;
    look.casing = 5;
    look.sill = true;
    const View inside = interiorGlimpse(QColor(200, 190, 170), 19);
    drawWindow(p, QRectF(46, 116, 94, 100), look, inside);
    // The half round on its way in, still a little tilted, shims under it.
    p.save();
    // Moves the origin to the middle of the lower window, 46 + 94 / 2 = 93, so the arch can be
    // described around zero and tilted about the centre of its base.
    p.translate(93, 104);
    // A negative angle turns anticlockwise here. At 47 units from the pivot, 3 degrees lift the
    // right end by about 2.5 and lower the left end by as much.
    p.rotate(-3);
    WindowLook head;
    head.outside = true;
    // No sashes at all: this window consists of its arched head alone. Its width of 94 equals that
    // of the window below, and the rise of 46 is nearly half of that.
    head.units = {};
    head.head = Head::HalfRound;
    head.rise = 46;
    head.spokes = 4;
    head.casing = 5;
    head.sill = false;
    head.headLitesDown = 1;
    const QRectF arch(-47, -46, 94, 47);
    drawWindow(p, arch, head, [](QPainter &q) {
        sky(q, QRectF(0, 0, Width, Height), QColor(40, 60, 90), QColor(110, 140, 170));
    });
    p.restore();
    p.setBrush(QColor(214, 184, 130));
    p.drawRect(QRectF(52, 104, 8, 3));
    p.drawRect(QRectF(126, 104, 8, 3));
    // The ladder leaning against the wall.
    const QColor rail(200, 170, 90);
    // The rails are 18 apart at the top and 40 at the foot, so the ladder seems to lean away from
    // the viewer. The feet end 4 units below the picture.
    const QPointF topL(176, 30), topR(194, 30), footL(170, Height + 4), footR(210, Height + 4);
    p.setPen(QPen(QColor(0, 0, 0, 60), 5));
    p.drawLine(topL + QPointF(4, 4), footL + QPointF(10, 0));
    p.setPen(QPen(rail, 4));
    p.drawLine(topL, footL);
    p.drawLine(topR, footR);
    p.setPen(QPen(shade(rail, 0.8), 3));
    // Nine rungs at tenths of the rails' length, leaving out both ends. The same fraction is used
    // on both rails, so the rungs widen with them: halfway down they run from x 173 to 202, 29
    // units. Dividing by 10.0 and not 10 matters, as integer division would give 0 each time.
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        p.drawLine(topL + (footL - topL) * t, topR + (footR - topR) * t);
    }
    // Ground, a bucket of tools and a level leaning against the wall.
    p.setPen(Qt::NoPen);
    lawn(p, QRectF(0, 222, Width, 20), QColor(120, 140, 80), rng);
    p.fillRect(QRectF(0, 220, Width, 4), QColor(110, 90, 70));
    p.setBrush(QColor(230, 120, 30));
    p.drawPolygon(
        QPolygonF{QPointF(16, 206), QPointF(36, 206), QPointF(34, 230), QPointF(18, 230)});
    p.setBrush(QColor(200, 90, 20));
    p.drawEllipse(QRectF(16, 203, 20, 6));
    p.setBrush(QColor(240, 200, 30));
    p.save();
    // The level is drawn lying along the x axis from its foot and then turned up by 80 degrees, so
    // its far end lands near (170, 147). The green vial at 36 to 44 is the middle of its 80 units.
    p.translate(156, 226);
    p.rotate(-80);
    p.drawRect(QRectF(0, 0, 80, 5));
    p.setBrush(QColor(120, 220, 120));
    p.drawRect(QRectF(36, 1, 8, 3));
    p.restore();
}

} // namespace

// Returns the picture for index at the given scale. An index outside the table falls back to the
// nearest end, while the seed still follows the index as passed: 20 paints the last scene with
// seed 1020, and -1 paints the first with seed 999, since the unsigned addition wraps round.
QImage weatherSealPhoto(int index, int scale)
{
    // The position in this table is the picture's public number and also feeds its seed. Moving a
    // scene changes both the number it answers to and its random details, so new scenes are best
    // added at the end.
    static const ScenePainter scenes[] = {
        titleTree,         awningRoom,     bayExterior,      casementSeat,     ellipseDoor,
        fixedLake,         hardwareDetail, cottageGarden,    sunsetGrid,       patioFromDeck,
        pictureSliderRoom, sliderRoom,     houseBehindFence, halfRoundFitting,
    };
    // Stops the build when the table and the announced count disagree. The clamp below relies on
    // that count to stay within the table.
    static_assert(std::extent_v<decltype(scenes)> == WeatherSealPhotoCount);
    return paintPhoto(1000u + static_cast<std::uint32_t>(index),
                      scenes[std::clamp(index, 0, WeatherSealPhotoCount - 1)], scale);
}

} // namespace photo

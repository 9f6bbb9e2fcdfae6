/*
 * Paints a set of furnished interiors, one function for each, and integrityPhoto picks one from a
 * table by index. A scene sets up its room, paints it, fills the windows or doors with an outdoor
 * view, and then adds furniture; with no depth test, the order of calls alone decides what covers
 * what. Views mostly take the vanishing point's height as their horizon, so inside and outside
 * share one eye level. The rng passed in shapes only vases and potted plants, while fixed seeds
 * settle the rest.
 */
#include "PhotoScenes.h"

#include "PhotoFurniture.h"
#include "PhotoOutdoor.h"
#include "PhotoRandom.h"
#include "PhotoStage.h"
#include "PhotoTextures.h"
#include "PhotoWindow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace photo {

namespace {

// The line's frames are a warm cream outside and natural wood inside.
const QColor Cream(244, 240, 228);
const QColor Pine(196, 150, 100);

// The planks are made for this very room, so a look should not be reused for another one. Fields
// not set here keep their defaults; sideWall stays invalid and paintRoom derives it from the wall.
RoomLook lookOf(const PhotoRoom &room, const QColor &wall, const QColor &wood, std::uint32_t seed)
{
    RoomLook look;
    look.wall = wall;
    look.floorTexture = plankFloor(room, wood, seed);
    return look;
}

// Corners go round from (x0, z0), with z growing from the back wall towards the viewer. The first
// rug below, 30 to 150 across and 20 to 110 deep on a floor of 180 by 140, leaves 30 free at each
// side, 20 behind and 30 in front.
QPolygonF floorQuad(const PhotoRoom &room, double x0, double z0, double x1, double z1)
{
    return {room.floorPoint(x0, z0), room.floorPoint(x1, z0), room.floorPoint(x1, z1),
            room.floorPoint(x0, z1)};
}

// A living room with a brick fireplace between windows.
void fireplaceRoom(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 122);
    const PhotoRoom room = roomFromBack(QRectF(20, 30, 180, 152), vp, 0.45, 140);
    paintRoom(p, room, lookOf(room, QColor(222, 210, 186), QColor(150, 96, 60), 21), 21);
    // One view serves all four windows, so the woods carry on from one pane to the next.
    const View garden = outdoorView(Outlook::Woods, vp.y(), 31);
    WindowLook upper;
    upper.frame = Pine;
    upper.units = {Sash::Fixed};
    upper.litesAcross = 2;
    upper.litesDown = 2;
    upper.sill = false;
    upper.casing = 4;
    // Copied once the shared fields are set, so the lower window keeps the frame, casing and two
    // lites across; a later change to upper would not reach it.
    WindowLook lower = upper;
    lower.units = {Sash::Awning};
    lower.litesDown = 1;
    lower.sill = true;
    lower.open = 0.6;
    // The columns cover x 30 to 70 and 150 to 190 and leave room for the fireplace at 80 to 140.
    // Upper and lower windows are 6 apart, at y 104 and 110.
    for (double x : {30.0, 150.0}) {
        drawWindow(p, QRectF(x, 48, 40, 56), upper, garden);
        drawWindow(p, QRectF(x, 110, 40, 30), lower, garden);
    }
    // It fills the back wall from top to bottom, y 30 to 182. The picture and ornaments lie on top
    // of it and so follow it.
    fireplace(p, QRectF(80, 30, 60, 152), 22);
    framedPicture(p, QRectF(94, 50, 32, 26), 23);
    vase(p, QPointF(88, 105), 16, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 190, 170));
    // Both blocks end at y = 105 (96 + 9 and 99 + 6), the line on which the vase stands.
    p.drawRect(QRectF(126, 96, 6, 9));
    p.drawRect(QRectF(133, 99, 4, 6));
    rug(p, floorQuad(room, 30, 20, 150, 110), QColor(200, 184, 150), QColor(120, 46, 40), 24);
    // Starting at -8 lets the picture's left edge cut the chair, which brings it close to the
    // viewer.
    armchair(p, QRectF(-8, 160, 64, 70), QColor(150, 60, 50), 25);
    armchair(p, QRectF(164, 160, 64, 70), QColor(150, 60, 50), 26);
    table(p, QRectF(80, 204, 60, 12), 14, QColor(90, 60, 40), false);
    bowlOfFruit(p, QPointF(110, 206), 14);
}

// A sunroom glazed on three sides around a breakfast table.
void sunroomBreakfast(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 110);
    const PhotoRoom room = roomFromBack(QRectF(40, 40, 140, 126), vp, 0.4, 120);
    RoomLook look;
    look.wall = QColor(246, 242, 232);
    // The texture is twice the 140 by 120 floor in both directions, so the slabs keep their
    // proportions.
    look.floorTexture = paving(QSize(280, 240), QColor(214, 196, 170), 30, 27);
    look.baseboard = 4;
    paintRoom(p, room, look, 27);
    const View garden = outdoorView(Outlook::Garden, vp.y(), 32);
    WindowLook glass;
    glass.frame = Cream;
    glass.units = {Sash::Casement, Sash::Fixed, Sash::Casement};
    glass.widths = {1, 2, 1};
    glass.casing = 3;
    glass.sill = false;
    drawWindow(p, QRectF(46, 48, 128, 100), glass, garden);
    // units and widths go together, one share of the width for each unit, so both change from
    // three entries to two.
    glass.units = {Sash::Casement, Sash::Fixed};
    glass.widths = {1, 1.6};
    // Both wall planes start at the room's opening, so one rectangle serves both sides as mirror
    // images. It takes x 10 to 114 of the 120 depth.
    for (const QTransform &wall : {room.onLeftWall(), room.onRightWall()}) {
        p.save();
        p.setTransform(wall);
        drawWindow(p, QRectF(10, 8, 104, 100), glass, garden);
        p.restore();
    }
    // The patch widens from 120 at the back to the floor's full 140 near the front, as if the
    // light fanned out.
    sunOnFloor(p, room,
               QPolygonF{QPointF(10, 10), QPointF(130, 10), QPointF(140, 110), QPointF(0, 110)},
               40);
    // The far chairs come before the table, which hides their lower parts. The near pair waits
    // until the table is laid, because their backs stand in front of it.
    diningChair(p, QRectF(70, 140, 22, 46), QColor(160, 110, 70), false);
    diningChair(p, QRectF(128, 140, 22, 46), QColor(160, 110, 70), false);
    table(p, QRectF(62, 168, 96, 24), 30, QColor(170, 120, 80), true);
    bowlOfFruit(p, QPointF(110, 178), 22);
    p.setPen(Qt::NoPen);
    // The places lie 32 either side of 110, the middle of the table top, and the red shape
    // overlaps its plate by 1 so that it rests on it.
    for (double x : {78.0, 142.0}) {
        p.setBrush(QColor(250, 250, 246));
        p.drawEllipse(QRectF(x - 8, 176, 16, 6));
        p.setBrush(QColor(210, 80, 60));
        p.drawEllipse(QRectF(x - 3, 170, 6, 7));
    }
    diningChair(p, QRectF(40, 176, 34, 62), QColor(150, 100, 64), true);
    diningChair(p, QRectF(146, 176, 34, 62), QColor(150, 100, 64), true);
    pottedPlant(p, QPointF(28, 200), 56, rng, true);
    pottedPlant(p, QPointF(196, 206), 48, rng);
}

// A living room with tall multi-pane casements.
void tallCasements(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 128);
    const PhotoRoom room = roomFromBack(QRectF(22, 18, 176, 170), vp, 0.48, 130);
    paintRoom(p, room, lookOf(room, QColor(208, 214, 222), QColor(120, 82, 54), 28), 28);
    WindowLook look;
    look.frame = Cream;
    look.units = {Sash::Casement, Sash::Casement};
    look.litesAcross = 2;
    look.litesDown = 5;
    look.open = 0.5;
    // The left window opens its second unit and the right one its first, which makes the pair
    // mirror each other around the picture between them.
    look.openUnit = 1;
    const View woods = outdoorView(Outlook::Woods, vp.y(), 33);
    drawWindow(p, QRectF(36, 36, 54, 124), look, woods);
    look.openUnit = 0;
    drawWindow(p, QRectF(130, 36, 54, 124), look, woods);
    framedPicture(p, QRectF(98, 64, 26, 34), 29);
    // The curtains fill 26 to 35 and 185 to 194, just outside the windows at 36 to 90 and 130 to
    // 184, and hang lower than the sashes.
    curtain(p, QRectF(26, 30, 9, 140), QColor(190, 170, 130), 2, 30);
    curtain(p, QRectF(185, 30, 9, 140), QColor(190, 170, 130), 2, 31);
    rug(p, floorQuad(room, 20, 20, 160, 110), QColor(170, 180, 196), QColor(60, 70, 100), 32);
    // The sofa's back starts at y = 150 and covers the last 10 units of the windows, so it has to
    // follow them.
    sofa(p, QRectF(40, 150, 140, 58), QColor(90, 100, 130), 3, 33);
    table(p, QRectF(66, 214, 88, 12), 10, QColor(140, 100, 64), false);
    pottedPlant(p, QPointF(112, 186), 28, rng);
}

// A living room with a row of double-hung windows.
void doubleHungRow(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 120);
    const PhotoRoom room = roomFromBack(QRectF(16, 30, 188, 150), vp, 0.45, 140);
    paintRoom(p, room, lookOf(room, QColor(240, 230, 206), QColor(180, 130, 84), 34), 34);
    WindowLook look;
    look.frame = Cream;
    look.units = {Sash::DoubleHung};
    look.litesAcross = 2;
    look.litesDown = 2;
    look.casing = 4;
    const View garden = outdoorView(Outlook::Garden, vp.y(), 34);
    // A pitch of 42 for windows 34 wide leaves 8 between them, enough for a casing of 4 from each
    // neighbour. The row runs from 30 to 190, 14 in from either end of the back wall.
    for (int i = 0; i < 4; ++i)
        drawWindow(p, QRectF(30 + i * 42, 52, 34, 88), look, garden);
    sunOnFloor(p, room,
               QPolygonF{QPointF(10, 10), QPointF(180, 10), QPointF(190, 90), QPointF(20, 90)}, 40);
    rug(p, floorQuad(room, 24, 24, 164, 120), QColor(230, 220, 196), QColor(150, 120, 70), 35);
    sofa(p, QRectF(30, 140, 160, 52), QColor(236, 228, 212), 4, 36);
    floorLamp(p, QPointF(12, 200), 100, false);
    table(p, QRectF(74, 206, 72, 14), 12, QColor(70, 50, 36), false);
    vase(p, QPointF(110, 212), 20, rng);
}

// A pair of glazed doors under an arched top, seen from the hall.
void archedDoors(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 130);
    const PhotoRoom room = roomFromBack(QRectF(22, 20, 176, 178), vp, 0.55, 100);
    RoomLook look;
    look.wall = QColor(230, 222, 236);
    // A checkered stone floor.
    QImage tiles(240, 200, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter on tiles before the image is handed to the look.
        const QImage stone = paving(QSize(240, 200), QColor(236, 232, 224), 24, 36);
        tiles = stone;
        QPainter t(&tiles);
        // x and y are multiples of 24, so (x + y) / 24 is column plus row and even sums get the
        // dark slab. The 1 unit inset leaves the joints visible, and alpha 200 lets the stone show
        // through. The ninth row starts at 192 and is cut off at 200.
        for (int y = 0; y < 200; y += 24)
            for (int x = 0; x < 240; x += 24)
                if (((x + y) / 24) % 2 == 0)
                    t.fillRect(QRectF(x + 1, y + 1, 22, 22), QColor(40, 40, 48, 200));
    }
    look.floorTexture = tiles;
    paintRoom(p, room, look, 36);
    WindowLook door;
    door.frame = Cream;
    door.units = {Sash::Fixed, Sash::Fixed};
    door.litesAcross = 2;
    door.litesDown = 4;
    door.head = Head::Ellipse;
    door.rise = 30;
    door.spokes = 6;
    door.headLitesDown = 2;
    door.casing = 6;
    door.sill = false;
    // The doors end at y = 198, the foot of the back wall, which is why they have no sill.
    drawWindow(p, QRectF(56, 30, 108, 168), door, outdoorView(Outlook::Garden, vp.y(), 37));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 90));
    // The handles stop 2 short of x = 110 on either side, where the two leaves meet.
    p.drawRoundedRect(QRectF(103, 124, 5, 2), 0.8, 0.8);
    p.drawRoundedRect(QRectF(112, 124, 5, 2), 0.8, 0.8);
    // Starting at z = 0 joins the light to the doorway, whose floor span is 34 to 142.
    sunOnFloor(p, room,
               QPolygonF{QPointF(40, 0), QPointF(140, 0), QPointF(160, 80), QPointF(30, 80)}, 50);
    pottedPlant(p, QPointF(36, 214), 70, rng, true);
    pottedPlant(p, QPointF(186, 214), 70, rng, true);
    p.save();
    // The wall's transform foreshortens the frame; its rectangle is in wall units, 40 to 84 along
    // a depth of 100.
    p.setTransform(room.onLeftWall());
    framedPicture(p, QRectF(40, 40, 44, 56), 38);
    p.restore();
}

// In-swing glazed doors standing open onto a porch.
void inswingPorch(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 124);
    const PhotoRoom room = roomFromBack(QRectF(20, 26, 180, 160), vp, 0.45, 150);
    paintRoom(p, room, lookOf(room, QColor(236, 226, 204), QColor(160, 110, 70), 39), 39);
    // The porch beyond the opening.
    const QRectF opening(62, 48, 96, 138);
    // The room is already painted, so the clip is what keeps the porch off the wall around the
    // opening. It ends before the casing, which lies outside the opening.
    p.save();
    p.setClipRect(opening);
    sky(p, QRectF(0, 0, Width, 124), QColor(110, 166, 226), QColor(214, 232, 246));
    // A separate generator keeps the porch scenery from shifting the numbers the plants get later.
    PhotoRandom out(40);
    treeLine(p, 40, 180, 128, 30, QColor(90, 140, 70), out);
    lawn(p, QRectF(0, 124, Width, 30), QColor(116, 168, 80), out);
    // Sky down to 124, grass to 154 and boards from 150 overlap on purpose, each covering the
    // lower edge of what lies behind.
    textureQuad(
        p, woodBoards(QSize(120, 80), QColor(180, 160, 140), 8, 41),
        QPolygonF{QPointF(40, 150), QPointF(180, 150), QPointF(200, 190), QPointF(20, 190)});
    // Rail, balusters and columns of the porch.
    p.setPen(Qt::NoPen);
    for (double x = 62; x < 160; x += 4)
        p.fillRect(QRectF(x, 130, 1.6, 20), QColor(250, 250, 246));
    // The rail is laid over the top of the balusters, and the columns after it stand in front of
    // both.
    p.fillRect(QRectF(60, 128, 100, 3), QColor(250, 250, 246));
    for (double x : {74.0, 144.0}) {
        QLinearGradient col(QPointF(x, 0), QPointF(x + 7, 0));
        col.setColorAt(0, QColor(255, 255, 252));
        col.setColorAt(1, QColor(200, 200, 196));
        p.fillRect(QRectF(x, 40, 7, 112), col);
    }
    gardenChair(p, QRectF(94, 132, 34, 38), QColor(230, 226, 216), false);
    // This beam caps the columns; the clip starts at y = 48, so just its lowest 2 units show.
    p.fillRect(QRectF(0, 40, Width, 10), QColor(240, 238, 232));
    p.restore();
    // Casing round the opening and the threshold.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(56, 42, 6, 144), Cream);
    p.fillRect(QRectF(158, 42, 6, 144), Cream);
    p.fillRect(QRectF(56, 42, 108, 6), Cream);
    p.fillRect(QRectF(60, 184, 100, 3), QColor(150, 130, 100));
    // Each leaf swings into the room about its hinge.
    const double floorLeft =
        (opening.left() - room.back.left()) / room.back.width() * room.floorPlane().width();
    const double floorRight =
        (opening.right() - room.back.left()) / room.back.width() * room.floorPlane().width();
    // Picture x values are turned into floor units first, since the hinges are placed with
    // room.at. With the back wall from 20 to 200, the opening covers 42 to 138 and each leaf is 48
    // wide and 138 high.
    const double leafW = (floorRight - floorLeft) / 2;
    const double doorH = room.back.bottom() - opening.top();
    // In radians, about 66 degrees from the closed position.
    const double angle = 1.15;
    // An opened leaf stands inside the room, so its glass shows a plain wall tone instead of the
    // garden.
    const View wallBehind = [](QPainter &q) {
        q.fillRect(QRectF(0, 0, Width, Height), QColor(200, 190, 170));
    };
    WindowLook leaf;
    leaf.frame = Cream;
    leaf.units = {Sash::Fixed};
    leaf.litesAcross = 2;
    leaf.litesDown = 5;
    leaf.frameWidth = 6;
    // Without casing or sill the leaf stays inside its own leafW by doorH plane.
    leaf.casing = 0;
    leaf.sill = false;
    for (int side = 0; side < 2; ++side) {
        const double hinge = side == 0 ? floorLeft : floorRight;
        const double dir = side == 0 ? 1.0 : -1.0;
        // For the left leaf the free edge lands at x = 42 + 48 * 0.41, about 61.6, and z = 48 *
        // 0.91, about 43.8. The right leaf mirrors it through dir.
        const double freeX = hinge + dir * leafW * std::cos(angle);
        const double freeZ = leafW * std::sin(angle);
        // Corners start at the edge that is on the left in the picture, the hinge for the left
        // leaf and the free edge for the right one, so that neither is drawn back to front.
        const QPolygonF quad =
            side == 0 ? QPolygonF{room.at(hinge, 0, doorH), room.at(freeX, freeZ, doorH),
                                  room.at(freeX, freeZ, 0), room.at(hinge, 0, 0)}
                      : QPolygonF{room.at(freeX, freeZ, doorH), room.at(hinge, 0, doorH),
                                  room.at(hinge, 0, 0), room.at(freeX, freeZ, 0)};
        floorShadow(p, QRectF(quad[2].x() - 20, quad[2].y() - 6, 40, 10), 60);
        p.save();
        p.setTransform(planeTransform(QSizeF(leafW, doorH), quad));
        drawWindow(p, QRectF(0, 0, leafW, doorH), leaf, wallBehind);
        p.restore();
    }
    // The light begins exactly at the opening's width and spreads 10 to the left and 20 to the
    // right by z = 120.
    sunOnFloor(p, room,
               QPolygonF{QPointF(floorLeft, 0), QPointF(floorRight, 0),
                         QPointF(floorRight + 20, 120), QPointF(floorLeft - 10, 120)},
               55);
    pottedPlant(p, QPointF(24, 210), 66, rng, true);
    pottedPlant(p, QPointF(200, 216), 50, rng);
}

// A sunroom of gliding windows facing the sea.
void gliderSeaRoom(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(100, 112);
    const PhotoRoom room = roomFromBack(QRectF(30, 32, 160, 140), vp, 0.42, 130);
    RoomLook look;
    look.wall = QColor(250, 248, 242);
    look.floorTexture = paving(QSize(260, 220), QColor(226, 214, 196), 26, 43);
    look.baseboard = 4;
    paintRoom(p, room, look, 43);
    // Seen from a sunroom above the shore, the sea fills most of the glass.
    const View sea = outdoorView(Outlook::Sea, 84, 44);
    WindowLook glider;
    glider.frame = Cream;
    glider.units = {Sash::Slider, Sash::Slider};
    glider.casing = 3;
    // The window covers y 40 to 140, so a horizon at 84 gives 56 of its 100 units to the sea; the
    // room's eye level of 112 would give 28.
    drawWindow(p, QRectF(38, 40, 144, 100), glider, sea);
    p.save();
    p.setTransform(room.onRightWall());
    glider.units = {Sash::Slider};
    drawWindow(p, QRectF(16, 8, 96, 100), glider, sea);
    p.restore();
    sunOnFloor(p, room,
               QPolygonF{QPointF(10, 10), QPointF(150, 10), QPointF(160, 100), QPointF(0, 100)},
               45);
    armchair(p, QRectF(16, 150, 66, 70), QColor(240, 236, 226), 45);
    armchair(p, QRectF(128, 146, 60, 64), QColor(100, 150, 180), 46);
    // The cushion lies inside the first armchair's rectangle and has to be painted after it.
    cushion(p, QRectF(32, 160, 30, 22), QColor(90, 140, 190), -6);
    table(p, QRectF(86, 186, 40, 10), 16, QColor(220, 210, 190), true);
    vase(p, QPointF(106, 190), 18, rng);
    pottedPlant(p, QPointF(196, 230), 64, rng, true);
}

// A living room with wood-framed windows: a picture window between double hungs.
void woodFramedRoom(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(116, 122);
    const PhotoRoom room = roomFromBack(QRectF(26, 34, 168, 146), vp, 0.44, 140);
    paintRoom(p, room, lookOf(room, QColor(226, 216, 198), QColor(140, 96, 60), 47), 47);
    WindowLook look;
    look.frame = QColor(176, 122, 72);
    look.units = {Sash::DoubleHung, Sash::Fixed, Sash::DoubleHung};
    // The shares add up to 4.2, so the middle unit gets a little over half of the width.
    look.widths = {1, 2.2, 1};
    look.casing = 6;
    look.frameWidth = 5;
    drawWindow(p, QRectF(40, 54, 140, 86), look, outdoorView(Outlook::Lake, vp.y(), 48));
    p.save();
    p.setTransform(room.onLeftWall());
    // The shelf ends at 30 + 116 = 146, the full height of the wall plane, and so stands on the
    // floor.
    bookshelf(p, QRectF(30, 30, 70, 116), 49);
    p.restore();
    rug(p, floorQuad(room, 20, 20, 150, 120), QColor(160, 120, 90), QColor(70, 50, 40), 50);
    sofa(p, QRectF(46, 140, 128, 54), QColor(120, 70, 44), 3, 51);
    table(p, QRectF(74, 208, 72, 12), 12, QColor(100, 70, 44), false);
    // The lamp's foot is at y = 170, the back edge of the small table's top. The table comes
    // second and covers whatever reaches below that edge.
    tableLamp(p, QPointF(190, 170), 30);
    table(p, QRectF(176, 170, 30, 8), 26, QColor(100, 70, 44), false);
    pottedPlant(p, QPointF(100, 212), 26, rng);
}

// A dining room with a round-top window.
void roundTopDining(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 124);
    const PhotoRoom room = roomFromBack(QRectF(24, 22, 172, 160), vp, 0.46, 140);
    RoomLook lookRoom = lookOf(room, QColor(200, 170, 150), QColor(120, 80, 50), 52);
    // Has to be set before paintRoom, which otherwise shades the side walls from the back wall's
    // colour.
    lookRoom.sideWall = QColor(190, 160, 140);
    paintRoom(p, room, lookRoom, 52);
    WindowLook look;
    look.frame = Cream;
    look.units = {Sash::Fixed, Sash::Fixed};
    look.litesAcross = 2;
    look.litesDown = 3;
    look.head = Head::HalfRound;
    // The rise is half of the window's width of 84, which makes the head a true semicircle; change
    // the two together.
    look.rise = 42;
    look.spokes = 5;
    look.headLitesDown = 2;
    look.casing = 6;
    drawWindow(p, QRectF(68, 40, 84, 116), look, outdoorView(Outlook::Garden, vp.y(), 53));
    curtain(p, QRectF(52, 36, 14, 130), QColor(120, 40, 50), 2, 54);
    curtain(p, QRectF(154, 36, 14, 130), QColor(120, 40, 50), 2, 55);
    // It hangs from y = 0, the picture's top edge, because the ceiling reaches forward over the
    // viewer.
    chandelier(p, QPointF(110, 0), 40);
    // Far chairs, table, plates and vase, then near chairs: each step covers part of the one
    // before.
    diningChair(p, QRectF(72, 140, 22, 48), QColor(90, 56, 36), false);
    diningChair(p, QRectF(126, 140, 22, 48), QColor(90, 56, 36), false);
    table(p, QRectF(44, 170, 132, 20), 30, QColor(110, 70, 44), false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 246));
    for (double x : {70.0, 110.0, 150.0})
        p.drawEllipse(QRectF(x - 9, 176, 18, 7));
    vase(p, QPointF(110, 176), 22, rng);
    diningChair(p, QRectF(30, 180, 36, 58), QColor(90, 56, 36), true);
    diningChair(p, QRectF(154, 180, 36, 58), QColor(90, 56, 36), true);
}

// A sliding glass door under an arched top, looking onto water.
void slidingArchedWater(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 128);
    const PhotoRoom room = roomFromBack(QRectF(28, 18, 164, 172), vp, 0.5, 120);
    paintRoom(p, room, lookOf(room, QColor(236, 232, 222), QColor(200, 170, 130), 56), 56);
    WindowLook look;
    look.frame = Cream;
    look.units = {Sash::Slider};
    look.head = Head::Ellipse;
    look.rise = 30;
    look.spokes = 4;
    look.casing = 5;
    look.frameWidth = 5;
    look.sashWidth = 5;
    look.sill = false;
    // The door reaches y = 190, the foot of the back wall, so the sunlight below can start at z =
    // 0.
    drawWindow(p, QRectF(46, 30, 128, 160), look, outdoorView(Outlook::Sea, vp.y(), 57));
    sunOnFloor(p, room,
               QPolygonF{QPointF(20, 0), QPointF(140, 0), QPointF(160, 90), QPointF(20, 90)}, 55);
    rug(p, floorQuad(room, 40, 40, 130, 110), QColor(120, 160, 190), QColor(240, 240, 236), 58);
    armchair(p, QRectF(150, 160, 64, 70), QColor(236, 230, 216), 59);
    pottedPlant(p, QPointF(28, 220), 70, rng, true);
    table(p, QRectF(112, 200, 34, 9), 16, QColor(160, 120, 80), true);
}

// Glazed doors under a row of transoms, looking onto a lake.
void transomLake(QPainter &p, PhotoRandom &rng)
{
    const QPointF vp(110, 130);
    const PhotoRoom room = roomFromBack(QRectF(18, 16, 184, 176), vp, 0.5, 120);
    paintRoom(p, room, lookOf(room, QColor(220, 226, 214), QColor(130, 90, 60), 60), 60);
    const View lake = outdoorView(Outlook::Lake, vp.y(), 61);
    WindowLook transom;
    transom.frame = Pine;
    transom.units = {Sash::Fixed, Sash::Fixed, Sash::Fixed, Sash::Fixed, Sash::Fixed};
    transom.sill = false;
    transom.casing = 5;
    drawWindow(p, QRectF(30, 26, 160, 30), transom, lake);
    // The doors take over frame, casing and the missing sill from the transom. Both windows also
    // use one lake view, so the shoreline and sky run on behind the bar between y 56 and 62.
    WindowLook doors = transom;
    doors.units = {Sash::Fixed, Sash::Fixed, Sash::Fixed, Sash::Fixed};
    // Equal outer and equal inner shares put the middle joint at x = 110, and the two handles sit
    // 1 unit either side of it.
    doors.widths = {0.6, 1, 1, 0.6};
    doors.litesDown = 3;
    drawWindow(p, QRectF(30, 62, 160, 130), doors, lake);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 56, 50));
    p.drawRoundedRect(QRectF(106, 126, 3, 8), 1, 1);
    p.drawRoundedRect(QRectF(111, 126, 3, 8), 1, 1);
    sunOnFloor(p, room,
               QPolygonF{QPointF(20, 0), QPointF(170, 0), QPointF(180, 80), QPointF(10, 80)}, 45);
    armchair(p, QRectF(0, 170, 60, 66), QColor(170, 190, 170), 62);
    pottedPlant(p, QPointF(198, 226), 66, rng, true);
    rug(p, floorQuad(room, 40, 30, 150, 110), QColor(210, 200, 170), QColor(90, 110, 90), 63);
}

} // namespace

// The index is clamped for the table but not for the seed: -1 paints the first scene with seed
// 1999, so its plants and vases differ from those of index 0.
QImage integrityPhoto(int index, int scale)
{
    // A scene's position is its picture index and also sets its seed, so inserting one in the
    // middle changes the plants and vases of those after it. The assertion stops the build until
    // table and catalogue list have the same length.
    static const ScenePainter scenes[] = {
        fireplaceRoom,  sunroomBreakfast,   tallCasements, doubleHungRow,
        archedDoors,    inswingPorch,       gliderSeaRoom, woodFramedRoom,
        roundTopDining, slidingArchedWater, transomLake,
    };
    static_assert(std::extent_v<decltype(scenes)> == IntegrityPhotoCount);
    return paintPhoto(2000u + static_cast<std::uint32_t>(index),
                      scenes[std::clamp(index, 0, IntegrityPhotoCount - 1)], scale);
}

} // namespace photo

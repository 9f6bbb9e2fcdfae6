/*
 * Turns a room's front and back rectangles into quads for its walls, floor and ceiling, and into
 * perspective transforms that carry flat plane coordinates onto them. Corner order is the contract
 * between the two: planeTransform matches a quad's corners one by one with those of the plane, so
 * a reordered quad would mirror or turn what is drawn there. paintRoom fills the surfaces first,
 * tints them, and then adds trim and corner lines, so furniture and windows belong after it.
 */
#include "PhotoRoom.h"

#include "PhotoTextures.h"

#include <QLinearGradient>
#include <QPainter>

namespace photo {

// The quad needs four corners, listed in the order top left, top right, bottom right, bottom left
// of the plane. They need not look that way round in the picture: the right wall's plane is seen
// mirrored.
QTransform planeTransform(const QSizeF &plane, const QPolygonF &quad)
{
    const QPolygonF corners{QPointF(0, 0), QPointF(plane.width(), 0),
                            QPointF(plane.width(), plane.height()), QPointF(0, plane.height())};
    QTransform map;
    QTransform::quadToQuad(corners, quad, map);
    return map;
}

QPolygonF PhotoRoom::leftWall() const
{
    return {front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()};
}

QPolygonF PhotoRoom::rightWall() const
{
    return {front.topRight(), back.topRight(), back.bottomRight(), front.bottomRight()};
}

QPolygonF PhotoRoom::floor() const
{
    return {back.bottomLeft(), back.bottomRight(), front.bottomRight(), front.bottomLeft()};
}

QPolygonF PhotoRoom::ceiling() const
{
    return {front.topLeft(), front.topRight(), back.topRight(), back.topLeft()};
}

QTransform PhotoRoom::onLeftWall() const
{
    return planeTransform(wallPlane(), leftWall());
}

QTransform PhotoRoom::onRightWall() const
{
    return planeTransform(wallPlane(), rightWall());
}

QTransform PhotoRoom::onFloor() const
{
    return planeTransform(floorPlane(), floor());
}

// The mapping is a perspective one, so equal steps in z come out shorter near the back wall.
QPointF PhotoRoom::floorPoint(double x, double z) const
{
    return onFloor().map(QPointF(x, z));
}

QPointF PhotoRoom::at(double x, double z, double height) const
{
    // ceiling() begins at the front, which would reverse z. This quad begins at the back left like
    // floor(), so the same x and z name the spot straight above.
    const QTransform ceilingPlane = planeTransform(
        floorPlane(), {back.topLeft(), back.topRight(), front.topRight(), front.topLeft()});
    const QPointF low = floorPoint(x, z);
    const QPointF high = ceilingPlane.map(QPointF(x, z));
    // Uprights are parallel to the picture plane and keep even divisions, so plain interpolation
    // is right here. Height 0 gives the floor point, the back wall's full height the ceiling
    // point, and half of it the midpoint.
    return low + (high - low) * (height / back.height());
}

// The scale belongs between 0 and 1. With the vanishing point at (110, 120) and a scale of 0.5, a
// front corner at (0, 0) goes to (55, 60).
PhotoRoom roomAround(const QPointF &vanishing, double scale, const QRectF &front, double depth)
{
    const QPointF a = vanishing + (front.topLeft() - vanishing) * scale;
    const QPointF b = vanishing + (front.bottomRight() - vanishing) * scale;
    return {front, QRectF(a, b), depth};
}

namespace {

// Changes the painter's pen and brush without restoring them; paintRoom's own save and restore
// contain that.
void shadeQuad(QPainter &p, const QPolygonF &quad, const QPointF &from, const QPointF &to,
               const QColor &near, const QColor &far)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, near);
    g.setColorAt(1, far);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(quad);
}

void trimBand(QPainter &p, const QTransform &plane, const QRectF &band, const QColor &trim)
{
    p.save();
    // Combining, instead of replacing, keeps any transform the painter already has, such as a
    // scale. It also lets an identity plane mean picture coordinates.
    p.setTransform(plane, true);
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    p.drawRect(band);
    p.setBrush(shade(trim, 0.8));
    p.drawRect(QRectF(band.left(), band.top(), band.width(), band.height() * 0.18));
    p.restore();
}

} // namespace

void paintRoom(QPainter &p, const PhotoRoom &room, const RoomLook &look, unsigned seed)
{
    const QColor side = look.sideWall.isValid() ? look.sideWall : shade(look.wall, 0.9);
    const QSize texSize(120, 120);
    const QImage wallTex = plaster(texSize, look.wall, seed);
    const QImage sideTex = plaster(texSize, side, seed + 1);

    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Ceiling, lighter towards the back where the daylight falls.
    shadeQuad(p, room.ceiling(), QPointF(0, room.front.top()), QPointF(0, room.back.top()),
              shade(look.ceiling, 0.86), look.ceiling);

    // The plaster goes on first, since the shading after it is translucent black that has to
    // darken the texture.
    textureQuad(p, sideTex, room.leftWall());
    textureQuad(p, sideTex, room.rightWall());
    // The walls darken towards the camera, away from the windows.
    shadeQuad(p, room.leftWall(), QPointF(room.front.left(), 0), QPointF(room.back.left(), 0),
              QColor(0, 0, 0, 60), QColor(0, 0, 0, 0));
    // Slightly stronger alphas than on the left, so the right wall looks a little more shaded.
    shadeQuad(p, room.rightWall(), QPointF(room.front.right(), 0), QPointF(room.back.right(), 0),
              QColor(0, 0, 0, 75), QColor(0, 0, 0, 5));

    textureQuad(p, wallTex,
                QPolygonF{room.back.topLeft(), room.back.topRight(), room.back.bottomRight(),
                          room.back.bottomLeft()});

    // Without a texture the floor gets only the tint below, over whatever was there before.
    if (!look.floorTexture.isNull())
        textureQuad(p, look.floorTexture, room.floor());
    shadeQuad(p, room.floor(), QPointF(0, room.back.bottom()), QPointF(0, room.front.bottom()),
              QColor(255, 250, 240, 30), QColor(0, 0, 0, 70));

    // Baseboards and a cornice tie the planes together.
    const double h = room.back.height();
    // The side planes are as high as the back wall, so bands placed at the same height meet at the
    // corners.
    trimBand(p, room.onLeftWall(), QRectF(0, h - look.baseboard, room.depth, look.baseboard),
             look.trim);
    trimBand(p, room.onRightWall(), QRectF(0, h - look.baseboard, room.depth, look.baseboard),
             look.trim);
    trimBand(p, QTransform(),
             QRectF(room.back.left(), room.back.bottom() - look.baseboard, room.back.width(),
                    look.baseboard),
             look.trim);
    // A cornice of 0 leaves the moulding out.
    if (look.cornice > 0) {
        trimBand(p, room.onLeftWall(), QRectF(0, 0, room.depth, look.cornice), look.ceiling);
        trimBand(p, room.onRightWall(), QRectF(0, 0, room.depth, look.cornice), look.ceiling);
        trimBand(p, QTransform(),
                 QRectF(room.back.left(), room.back.top(), room.back.width(), look.cornice),
                 look.ceiling);
    }
    // Soft corner shadows where the planes meet.
    p.setPen(QPen(QColor(0, 0, 0, 40), 1.2));
    p.drawLine(room.back.topLeft(), room.back.bottomLeft());
    p.drawLine(room.back.topRight(), room.back.bottomRight());
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    p.drawLine(room.back.topLeft(), room.back.topRight());
    p.restore();
}

void sunOnFloor(QPainter &p, const PhotoRoom &room, const QPolygonF &patch, int alpha)
{
    p.save();
    // The patch is given on the flat floor, and the transform supplies the foreshortening.
    p.setTransform(room.onFloor(), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200, alpha));
    p.drawPolygon(patch);
    p.restore();
}

} // namespace photo

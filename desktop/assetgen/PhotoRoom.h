// A room in one-point perspective: the picture frame is the front plane, the
// back wall a smaller rectangle inside it. Walls, floor and ceiling can be
// drawn on as flat planes through transforms that carry them into place.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QPainter;

namespace photo {

struct PhotoRoom
{
    QRectF front; // the room's opening, may reach past the picture
    QRectF back;  // the back wall as seen
    double depth; // the room's depth in the back wall's units

    QPolygonF leftWall() const;
    QPolygonF rightWall() const;
    QPolygonF floor() const;
    QPolygonF ceiling() const;

    // Plane coordinates: side walls run (0, 0) front-top to (depth, height)
    // back-bottom; the floor (0, 0) back-left to (width, depth) front-right.
    QSizeF wallPlane() const { return {depth, back.height()}; }
    QSizeF floorPlane() const { return {back.width(), depth}; }
    QTransform onLeftWall() const;
    QTransform onRightWall() const;
    QTransform onFloor() const;

    // Where a point of the floor lies in the picture.
    QPointF floorPoint(double x, double z) const;
    // Where a point lies that stands above the floor point by the given height,
    // in the back wall's units.
    QPointF at(double x, double z, double height) const;
};

// Makes the back wall by shrinking the front towards the vanishing point.
PhotoRoom roomAround(const QPointF &vanishing, double scale, const QRectF &front, double depth);

struct RoomLook
{
    QColor wall = QColor(236, 228, 212);
    QColor sideWall; // defaults to a shaded wall colour
    QColor ceiling = QColor(246, 244, 238);
    QImage floorTexture; // laid over the floor plane
    QColor trim = QColor(248, 246, 240);
    double baseboard = 7;
    double cornice = 4;
};

void paintRoom(QPainter &p, const PhotoRoom &room, const RoomLook &look, unsigned seed);

// A patch of sunlight on the floor, in floor-plane coordinates.
void sunOnFloor(QPainter &p, const PhotoRoom &room, const QPolygonF &patch, int alpha);

QTransform planeTransform(const QSizeF &plane, const QPolygonF &quad);

} // namespace photo

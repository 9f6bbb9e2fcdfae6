// Furnishings for the painted rooms and gardens, each drawn front-on in
// picture coordinates with its own shading and a contact shadow.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>

class QPainter;
class PhotoRandom;

namespace photo {

void floorShadow(QPainter &p, const QRectF &ellipse, int alpha = 90);
void sofa(QPainter &p, const QRectF &bounds, const QColor &cover, int seats, std::uint32_t seed);
void armchair(QPainter &p, const QRectF &bounds, const QColor &cover, std::uint32_t seed);
void cushion(QPainter &p, const QRectF &bounds, const QColor &cover, double tilt);
// A table seen slightly from above: top surface between topFront and topBack heights.
void table(QPainter &p, const QRectF &top, double legHeight, const QColor &wood, bool round);
void diningChair(QPainter &p, const QRectF &bounds, const QColor &wood, bool facingAway);
void gardenChair(QPainter &p, const QRectF &bounds, const QColor &paint, bool turnedLeft);
void pottedPlant(QPainter &p, const QPointF &potFoot, double size, PhotoRandom &rng,
                 bool tall = false);
void flowerBox(QPainter &p, const QRectF &box, PhotoRandom &rng);
void floorLamp(QPainter &p, const QPointF &foot, double height, bool lit);
void tableLamp(QPainter &p, const QPointF &foot, double height);
void rug(QPainter &p, const QPolygonF &quad, const QColor &field, const QColor &border,
         std::uint32_t seed);
void framedPicture(QPainter &p, const QRectF &frame, std::uint32_t seed);
// A fabric valance whose lower edge falls in scallops.
void valance(QPainter &p, const QRectF &bounds, const QColor &cloth, int scallops,
             std::uint32_t seed);
void blind(QPainter &p, const QRectF &bounds, const QColor &slats);
void curtain(QPainter &p, const QRectF &bounds, const QColor &cloth, int folds, std::uint32_t seed);
void fireplace(QPainter &p, const QRectF &bounds, std::uint32_t seed);
void bowlOfFruit(QPainter &p, const QPointF &centre, double size);
void vase(QPainter &p, const QPointF &foot, double size, PhotoRandom &rng);
void chandelier(QPainter &p, const QPointF &hang, double size);
void bookshelf(QPainter &p, const QRectF &bounds, std::uint32_t seed);

} // namespace photo

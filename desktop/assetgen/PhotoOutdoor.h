// The outdoors of the painted photographs: sky, clouds, trees, lawns and
// water, and whole views that a window's glass looks out on.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>

class QPainter;
class PhotoRandom;

namespace photo {

// Paints in picture coordinates; a window clips it to its glass.
using View = std::function<void(QPainter &)>;

void sky(QPainter &p, const QRectF &area, const QColor &top, const QColor &horizon);
void clouds(QPainter &p, const QRectF &area, int count, double opacity, PhotoRandom &rng);
void sunGlow(QPainter &p, const QPointF &centre, double radius, const QColor &color);
// A band of rounded crowns standing on the baseline.
void treeLine(QPainter &p, double left, double right, double baseline, double height,
              const QColor &color, PhotoRandom &rng);
void hills(QPainter &p, double left, double right, double baseline, double height,
           const QColor &color, PhotoRandom &rng);
void tree(QPainter &p, const QPointF &foot, double height, const QColor &leaves, PhotoRandom &rng);
void conifer(QPainter &p, const QPointF &foot, double height, const QColor &needles,
             PhotoRandom &rng);
void shrub(QPainter &p, const QRectF &area, const QColor &leaves, PhotoRandom &rng,
           const QColor &flowers = QColor());
void lawn(QPainter &p, const QRectF &area, const QColor &grass, PhotoRandom &rng);
void water(QPainter &p, const QRectF &area, const QColor &far, const QColor &near,
           PhotoRandom &rng);

enum class Outlook { Garden, Lake, Sea, Woods };
// A bright daylight view with its horizon at the given height of the picture.
View outdoorView(Outlook outlook, double horizon, std::uint32_t seed);

} // namespace photo

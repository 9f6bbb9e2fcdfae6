// What every painted photograph shares: the canvas and its finish, and the
// usual rooms the interiors are built in.
#pragma once

#include "PhotoRoom.h"

#include <QImage>
#include <cstdint>
#include <functional>

class QPainter;
class PhotoRandom;

namespace photo {

using ScenePainter = std::function<void(QPainter &, PhotoRandom &)>;

// An opaque 220 x 239 picture painted by the scene, with grain and vignette;
// at scale 2 the scene is painted on twice as many pixels each way.
QImage paintPhoto(std::uint32_t seed, const ScenePainter &scene, int scale = 1);

// A room whose back wall is the given rectangle, seen from the vanishing point;
// the smaller the scale, the deeper the side walls reach towards the camera.
PhotoRoom roomFromBack(const QRectF &back, const QPointF &vanishing, double scale, double depth);

// A plank floor, boards running into the room.
QImage plankFloor(const PhotoRoom &room, const QColor &wood, std::uint32_t seed);

} // namespace photo

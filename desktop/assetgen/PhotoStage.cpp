#include "PhotoStage.h"

#include "PhotoRandom.h"
#include "PhotoTextures.h"

#include <QPainter>
#include <cmath>

namespace photo {

QImage paintPhoto(std::uint32_t seed, const ScenePainter &scene, int scale)
{
    QImage image(Width * scale, Height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The device pixel ratio scales the whole scene, under any transform a
    // scene sets for itself.
    image.setDevicePixelRatio(scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        PhotoRandom rng(seed);
        scene(p, rng);
    }
    image.setDevicePixelRatio(1);
    finishPhoto(image, seed ^ 0x5EEDu);
    return image.convertToFormat(QImage::Format_ARGB32);
}

PhotoRoom roomFromBack(const QRectF &back, const QPointF &vanishing, double scale, double depth)
{
    const QPointF a = vanishing + (back.topLeft() - vanishing) / scale;
    const QPointF b = vanishing + (back.bottomRight() - vanishing) / scale;
    return {QRectF(a, b), back, depth};
}

QImage plankFloor(const PhotoRoom &room, const QColor &wood, std::uint32_t seed)
{
    const QSizeF plane = room.floorPlane();
    // Twice the plane's resolution keeps the near boards crisp.
    const QSize size(static_cast<int>(std::ceil(plane.width() * 2)),
                     static_cast<int>(std::ceil(plane.height() * 2)));
    return woodBoards(size, wood, 22, seed);
}

} // namespace photo

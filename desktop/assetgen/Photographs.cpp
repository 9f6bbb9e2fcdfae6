#include "Painters.h"
#include "PhotoRandom.h"
#include "PhotoScenes.h"

#include <set>
#include <utility>

namespace {

// The picture boxes draw these lists through a one-bit mask. The title picture
// leaves out its bottom-left corner; one INTEGRITY photograph has a sprinkle of
// transparent pixels that let the box's ground show through.
constexpr int IntegrityMaskedPhoto = 5;
constexpr int IntegrityMaskedPixels = 461;

// Clears the mask over one picture pixel; at scale 2 that is a block of two by
// two, so the 2x mask is the 1x mask with its pixels doubled.
void clearPixel(QImage &image, int x, int y, int scale)
{
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
            const int px = x * scale + dx, py = y * scale + dy;
            image.setPixel(px, py, image.pixel(px, py) & 0x00FFFFFFu);
        }
}

QImage titlePicture(int scale)
{
    QImage image = photo::weatherSealPhoto(0, scale);
    clearPixel(image, 0, image.height() / scale - 1, scale);
    return image;
}

QImage sprinkled(QImage image, int scale)
{
    PhotoRandom rng(461);
    std::set<std::pair<int, int>> chosen;
    while (static_cast<int>(chosen.size()) < IntegrityMaskedPixels) {
        const int x = rng.below(image.width() / scale);
        const int y = rng.below(image.height() / scale);
        if (chosen.insert({x, y}).second)
            clearPixel(image, x, y, scale);
    }
    return image;
}

} // namespace

std::vector<PictureJob> photographJobs()
{
    std::vector<PictureJob> jobs;
    for (int i = 0; i < photo::WeatherSealPhotoCount; ++i) {
        const QString path = QStringLiteral("lists/ImageListAWS/%1.png").arg(i);
        if (i == 0)
            jobs.push_back({path, titlePicture});
        else
            jobs.push_back({path, [i](int scale) { return photo::weatherSealPhoto(i, scale); }});
    }
    for (int i = 0; i < photo::IntegrityPhotoCount; ++i) {
        const QString path = QStringLiteral("lists/ImageListINTE/%1.png").arg(i);
        if (i == IntegrityMaskedPhoto)
            jobs.push_back({path, [i](int scale) {
                                return sprinkled(photo::integrityPhoto(i, scale), scale);
                            }});
        else
            jobs.push_back({path, [i](int scale) { return photo::integrityPhoto(i, scale); }});
    }
    return jobs;
}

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

void clearPixel(QImage &image, int x, int y)
{
    image.setPixel(x, y, image.pixel(x, y) & 0x00FFFFFFu);
}

QImage titlePicture()
{
    QImage image = photo::weatherSealPhoto(0);
    clearPixel(image, 0, image.height() - 1);
    return image;
}

QImage sprinkled(QImage image)
{
    PhotoRandom rng(461);
    std::set<std::pair<int, int>> chosen;
    while (static_cast<int>(chosen.size()) < IntegrityMaskedPixels) {
        const int x = rng.below(image.width());
        const int y = rng.below(image.height());
        if (chosen.insert({x, y}).second)
            clearPixel(image, x, y);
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
            jobs.push_back({path, [i] { return photo::weatherSealPhoto(i); }});
    }
    for (int i = 0; i < photo::IntegrityPhotoCount; ++i) {
        const QString path = QStringLiteral("lists/ImageListINTE/%1.png").arg(i);
        if (i == IntegrityMaskedPhoto)
            jobs.push_back({path, [i] { return sprinkled(photo::integrityPhoto(i)); }});
        else
            jobs.push_back({path, [i] { return photo::integrityPhoto(i); }});
    }
    return jobs;
}

/*
 * Builds page-relative picture paths from a list name, an index and a scale; drawings and
 * photographs share one pattern and differ only in extension, .png against .jpg.
 */
#include "web/PicturePath.h"

namespace web {
namespace {

std::string ScaleSuffix(int scale)
{
    // Any scale other than 2 gets no suffix, so 1 and 3 name the same file.
    return scale == 2 ? "@2x" : "";
}

std::string ListFile(const catalogue::PictureRef &picture, int scale, const char *extension)
{
    return "lists/" + std::string(picture.list) + "/" + std::to_string(picture.index) +
           ScaleSuffix(scale) + extension;
}

} // namespace

std::string AssetFile(const catalogue::PictureRef &picture, int scale)
{
    return ListFile(picture, scale, ".png");
}

std::string DrawingFile(const catalogue::PictureRef &picture, int scale)
{
    return AssetFile(picture, scale);
}

std::string PhotographFile(const catalogue::PictureRef &picture, int scale)
{
    return ListFile(picture, scale, ".jpg");
}

std::string NoImageFile(int scale)
{
    return "pictures/noimage" + ScaleSuffix(scale) + ".jpg";
}

} // namespace web

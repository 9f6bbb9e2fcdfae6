/*
 * Builds picture paths from a list name, an index and an extension, leaving the scale to
 * FileAtScale.
 */
#include "bindings/PicturePath.h"

#include "catalogue/PictureFile.h"

namespace web {
namespace {

std::string ListFile(const catalogue::PictureRef &picture, int scale, const char *extension)
{
    // The extension brings its own dot: list "ImageListAWS", index 1 and ".jpg" make
    // "lists/ImageListAWS/1.jpg" before scaling.
    return catalogue::FileAtScale("lists/" + std::string(picture.list) + "/" +
                                      std::to_string(picture.index) + extension,
                                  scale);
}

} // namespace

std::string AssetFile(const catalogue::PictureRef &picture, int scale)
{
    return ListFile(picture, scale, ".png");
}

std::string DrawingFile(const catalogue::PictureRef &picture, int scale)
{
    // Drawings are copied unconverted, so both names must stay equal.
    return AssetFile(picture, scale);
}

std::string PhotographFile(const catalogue::PictureRef &picture, int scale)
{
    return ListFile(picture, scale, ".jpg");
}

std::string NoImageFile(int scale)
{
    return catalogue::FileAtScale("pictures/noimage.jpg", scale);
}

} // namespace web

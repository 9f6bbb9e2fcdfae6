#include "web/PicturePath.h"

namespace web {
namespace {

std::string ScaleSuffix(int scale)
{
    return scale == 2 ? "@2x" : "";
}

} // namespace

std::string PictureFile(const catalogue::PictureRef &picture, int scale)
{
    return "lists/" + std::string(picture.list) + "/" + std::to_string(picture.index) +
           ScaleSuffix(scale) + ".png";
}

std::string NoImageFile(int scale)
{
    return "pictures/noimage" + ScaleSuffix(scale) + ".jpg";
}

} // namespace web

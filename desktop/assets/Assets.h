// The compiled-in pictures, reached by the names the window uses: the 21
// image lists by list name, the single pictures by their holder's name.
// Pictures are decoded from the pictures' library (PictureLibrary.h) the
// first time they are asked for and kept for the rest of the run.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>
#include <string_view>

class ImageList;

namespace assets {

// nullptr for a name that is not one of the 21 lists.
const ImageList *imageList(std::string_view name);
QStringList imageListNames();

// Single pictures by holder name: "DouglasFir", "HemFir", "SprucePineFir",
// "RedCedar", "WhiteOak", "EngelmannSpruce", "noimage" (JPEG, decoded with
// libjpeg), "ImageAddr" (the product-line logos), "Image2" (the title
// picture), "Image3" (the logos again), "Image4" (the about picture).
// At scale 2 the picture painted at twice the size, with a device pixel
// ratio of 2. A null QImage for an unknown name.
QImage holderPicture(std::string_view holder, int scale = 1);
QStringList holderNames();

// The picture at twice its size for a display at ratio 2: every pixel becomes
// a block of two by two, so masked pixels stay masked and nothing is blended.
QImage doubledPixels(const QImage &picture);

// The window icon (48 x 48) and the program icon (32 x 32), plus the
// scalable design, in one QIcon.
QIcon applicationIcon();

} // namespace assets

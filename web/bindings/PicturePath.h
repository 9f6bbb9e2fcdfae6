// Where the page finds a picture. The drawings keep the folders and names of
// assets/, so the build copies the committed files as they are; the type
// photographs are served as JPEG beside them (see AssembleSite.cmake).
#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace web {

// The committed picture at scale 1 or 2 ("lists/ImageListAWS/1@2x.png"),
// relative to assets/.
std::string AssetFile(const catalogue::PictureRef &picture, int scale);

// The page's file of a size drawing: the committed one.
std::string DrawingFile(const catalogue::PictureRef &picture, int scale);

// The page's file of a type photograph ("lists/ImageListAWS/1@2x.jpg").
std::string PhotographFile(const catalogue::PictureRef &picture, int scale);

// The no-picture placeholder, committed as JPEG.
std::string NoImageFile(int scale);

} // namespace web

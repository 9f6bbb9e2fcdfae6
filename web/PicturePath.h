// Where the page finds a picture: the same folders and names as assets/, so
// the build copies the committed files as they are.
#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace web {

// The picture's file at scale 1 or 2 ("lists/ImageListAWS/1@2x.png"), relative
// to the page.
std::string PictureFile(const catalogue::PictureRef &picture, int scale);

// The no-picture placeholder's file at scale 1 or 2.
std::string NoImageFile(int scale);

} // namespace web

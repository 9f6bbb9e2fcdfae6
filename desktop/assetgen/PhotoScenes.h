// The painted type photographs, one function per picture list.
#pragma once

#include "catalogue/ImageListTable.h"

#include <QImage>

namespace photo {

// One scene per picture of the catalogue's two photograph lists.
inline constexpr int WeatherSealPhotoCount = catalogue::detail::ListCount("ImageListAWS");
inline constexpr int IntegrityPhotoCount = catalogue::detail::ListCount("ImageListINTE");

// The title picture (0) and the WEATHER SEAL type photographs, at scale 1 or 2.
QImage weatherSealPhoto(int index, int scale = 1);
// The INTEGRITY type photographs, at scale 1 or 2.
QImage integrityPhoto(int index, int scale = 1);

} // namespace photo

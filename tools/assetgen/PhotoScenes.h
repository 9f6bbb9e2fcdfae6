// The painted type photographs, one function per picture list.
#pragma once

#include <QImage>

namespace photo {

inline constexpr int WeatherSealPhotoCount = 14;
inline constexpr int IntegrityPhotoCount = 11;

// The title picture (0) and the WEATHER SEAL type photographs, at scale 1 or 2.
QImage weatherSealPhoto(int index, int scale = 1);
// The INTEGRITY type photographs, at scale 1 or 2.
QImage integrityPhoto(int index, int scale = 1);

} // namespace photo

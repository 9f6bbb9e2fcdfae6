// The painted type photographs, one function per picture list.
#pragma once

#include <QImage>

namespace photo {

inline constexpr int WeatherSealPhotoCount = 14;
inline constexpr int IntegrityPhotoCount = 11;

// The title picture (0) and the WEATHER SEAL type photographs.
QImage weatherSealPhoto(int index);
// The INTEGRITY type photographs.
QImage integrityPhoto(int index);

} // namespace photo

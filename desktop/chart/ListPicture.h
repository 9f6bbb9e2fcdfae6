// A list picture as the window shows it, for painting into a printed page.
#pragma once

#include "catalogue/catalogue.h"

#include <QImage>

namespace chart {

// On a white ground, as the window shows it in an empty box; null for an unknown list.
QImage listPicture(const catalogue::PictureRef &ref);

} // namespace chart

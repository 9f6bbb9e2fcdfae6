// A list picture as the window shows it, for painting into a printed page.
#pragma once

#include "catalogue/catalogue.h"

#include <QImage>

namespace chart {

// Drawn through its mask onto a fresh white bitmap; null for an unknown list.
QImage listPicture(const catalogue::PictureRef &ref);

} // namespace chart

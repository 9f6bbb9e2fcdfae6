// One sheet showing every painted picture under its list name and index (or
// holder name), masked pixels over a checkerboard, for review by eye.
#pragma once

#include "Painters.h"

#include <QImage>

class ContactSheet
{
public:
    static QImage paint(const std::vector<PictureJob> &jobs);
};

// Every picture of the program is painted by code in this folder. A job names
// the file a picture is written to (relative to assets/) and paints it.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct PictureJob
{
    QString path;                 // e.g. "lists/ImageListAw/0.png", "pictures/DouglasFir.jpg"
    std::function<QImage()> paint;
};

// The 139 line drawings of the 19 size-picture lists (116 x 107, ARGB32 whose
// alpha is 0 on the masked ground and 255 elsewhere).
std::vector<PictureJob> sizeDrawingJobs();

// The 25 type photographs of ImageListAWS and ImageListINTE (220 x 239).
std::vector<PictureJob> photographJobs();

// Logos, about picture, wood textures, placeholder and icons.
std::vector<PictureJob> singlePictureJobs();

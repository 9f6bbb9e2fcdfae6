// Every picture of the program is painted by code in this folder. A job names
// the file a picture is written to (relative to assets/) and paints it, at the
// display's own size (scale 1) or at twice that for high-density displays.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct PictureJob
{
    QString path; // e.g. "lists/ImageListAw/0.png", "pictures/DouglasFir.jpg"
    // Paints the picture scale times as wide and as high; scale 1 or 2.
    std::function<QImage(int scale)> paint;
    // Icons come in sizes of their own and have no 2x file.
    bool doubled = true;

    // The file of the picture at that scale: "lists/ImageListAw/0@2x.png" for 2.
    QString pathAt(int scale) const;
    // The scales this job writes: {1, 2}, or {1} when not doubled.
    std::vector<int> scales() const;
};

// The 139 line drawings of the 19 size-picture lists (116 x 107, ARGB32 whose
// alpha is 0 on the masked ground and 255 elsewhere).
std::vector<PictureJob> sizeDrawingJobs();

// The 25 type photographs of ImageListAWS and ImageListINTE (220 x 239).
std::vector<PictureJob> photographJobs();

// Logos, about picture, wood textures, placeholder and icons.
std::vector<PictureJob> singlePictureJobs();

// Every picture above, in that order: what the generator writes and the tests
// repaint.
std::vector<PictureJob> allPictureJobs();

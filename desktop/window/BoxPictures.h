// How the window puts the pictures of the asset library into its picture
// boxes: a holder's picture, or an image list's picture laid into the bitmap
// the box holds; each with its twice-size twin where a display needs one.
#pragma once

#include <string_view>

class ImageList;
class PictureBox;
namespace catalogue {
struct PictureRef;
}

void putHolderPicture(PictureBox *box, std::string_view holder);
// The box's picture becomes a bitmap of the list's picture size (the one it
// holds when that has exactly this size, else a new white one) with list
// picture index drawn into it through the list's mask.
void putListPicture(PictureBox *box, const ImageList &list, int index);
void putListPicture(PictureBox *box, const catalogue::PictureRef &ref);

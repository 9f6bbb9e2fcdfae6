/*
 * Looks up pictures in the asset library and hands them to a picture box, with a null image as the
 * twin when sharp pictures are not wanted.
 */
#include "window/BoxPictures.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "catalogue/catalogue.h"
#include "window/widgets/PictureBox.h"

void putHolderPicture(PictureBox *box, std::string_view holder)
{
    box->setPicture(assets::holderPicture(holder),
                    PictureBox::wantsSharpPictures() ? assets::holderPicture(holder, 2) : QImage());
}

void putListPicture(PictureBox *box, const ImageList &list, int index)
{
    const bool sharp = PictureBox::wantsSharpPictures();
    if (box->picture().size() == list.imageSize())
        box->drawOver(list.picture(index), sharp ? list.picture(index, 2) : QImage());
    else
        box->setPicture(list.onWhite(index), sharp ? list.onWhite(index, 2) : QImage());
}

void putListPicture(PictureBox *box, const catalogue::PictureRef &ref)
{
    // When no list is found for the reference, the box keeps its present picture.
    if (const ImageList *list = assets::imageList(ref.list))
        putListPicture(box, *list, ref.index);
}

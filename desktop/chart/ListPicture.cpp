/*
 * Finds the image list a reference names and takes the picture at its index.
 */
#include "chart/ListPicture.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"

namespace chart {

QImage listPicture(const catalogue::PictureRef &ref)
{
    const ImageList *list = assets::imageList(ref.list);
    return list ? list->onWhite(ref.index) : QImage();
}

} // namespace chart

/*
 * Copies one picture of an image list onto an opaque image the size of the list's pictures.
 */
#include "chart/ListPicture.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"

namespace chart {

QImage listPicture(const catalogue::PictureRef &ref)
{
    const ImageList *list = assets::imageList(ref.list);
    if (!list)
        return {};
    QImage picture(list->imageSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    list->draw(picture, ref.index);
    return picture;
}

} // namespace chart

#include "assets/PictureLibrary.h"

// Written by rcc, outside any namespace.
int qInitResources_assets_pictures();

namespace assets {

void registerPictures()
{
    qInitResources_assets_pictures();
}

} // namespace assets

#include "Painters.h"

std::vector<PictureJob> sizeDrawingJobs()
{
    return {};
}

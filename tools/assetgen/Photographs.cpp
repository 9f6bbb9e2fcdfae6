#include "Painters.h"

std::vector<PictureJob> photographJobs()
{
    return {};
}

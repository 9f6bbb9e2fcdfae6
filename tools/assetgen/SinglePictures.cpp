/*
 * Supplies an empty job list, so joining it adds nothing.
 */
#include "Painters.h"

std::vector<PictureJob> singlePictureJobs()
{
    return {};
}

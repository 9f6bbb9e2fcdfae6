/*
 * Gathers the picture jobs of three sources into one list, size drawings first, and gives a job
 * its output scales and the path for each scale.
 */
#include "Painters.h"

#include "catalogue/PictureFile.h"

QString PictureJob::pathAt(int scale) const
{
    return QString::fromStdString(catalogue::FileAtScale(path.toStdString(), scale));
}

std::vector<int> PictureJob::scales() const
{
    return doubled ? std::vector<int>{1, 2} : std::vector<int>{1};
}

std::vector<PictureJob> allPictureJobs()
{
    std::vector<PictureJob> jobs = sizeDrawingJobs();
    for (auto more : {photographJobs(), singlePictureJobs()})
        jobs.insert(jobs.end(), more.begin(), more.end());
    return jobs;
}

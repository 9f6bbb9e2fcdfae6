/*
 * Gives a picture job its file name and scales, and joins the painters' job lists into one.
 */
#include "Painters.h"

QString PictureJob::pathAt(int scale) const
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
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

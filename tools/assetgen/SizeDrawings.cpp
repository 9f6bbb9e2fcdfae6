/*
 * Makes one job per size drawing; each job holds its own copy of the spec, so it can paint after
 * the loop ends.
 */
#include "Painters.h"
#include "SizeDrawingPainter.h"
#include "SizeDrawingSpec.h"

std::vector<PictureJob> sizeDrawingJobs()
{
    std::vector<PictureJob> jobs;
    for (const SizeDrawingSpec &spec : sizeDrawingSpecs()) {
        jobs.push_back({QStringLiteral("lists/%1/%2.png").arg(spec.list).arg(spec.index),
                        [spec](int scale) { return SizeDrawingPainter::paint(spec, scale); }});
    }
    return jobs;
}

/*
 * Turns each size table entry into a job that paints nothing until called with a scale.
 */
#include "Painters.h"
#include "SizeDrawingPainter.h"
#include "SizeDrawingTable.h"

std::vector<PictureJob> sizeDrawingJobs()
{
    std::vector<PictureJob> jobs;
    for (const SizeDrawingEntry &entry : sizeDrawingTable()) {
        // Index 3 of ImageListCa gives lists/ImageListCa/3.png; the lambda keeps its own copy of
        // the entry.
        jobs.push_back({QStringLiteral("lists/%1/%2.png").arg(entry.list).arg(entry.index),
                        [entry](int scale) { return SizeDrawingPainter::paint(entry, scale); }});
    }
    return jobs;
}

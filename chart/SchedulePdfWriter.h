// The window schedule of one job as a printable PDF: the job's name, site and
// date, every opening with its mark, location, measurement, quantity, chosen
// size with its drawing, both stored rough-opening texts and the gaps, its
// note and its warnings marked; then the order summary. Landscape, so that a
// row reads across in one line; A4 or US Letter.
#pragma once

#include "chart/PageFrame.h"
#include "chart/ScheduleModel.h"

#include <QCoreApplication>

class QIODevice;

namespace chart {

class SchedulePdfWriter
{
    Q_DECLARE_TR_FUNCTIONS(SchedulePdfWriter)

public:
    static constexpr const char *WarningMark = "!";

    explicit SchedulePdfWriter(Paper paper) : m_paper(paper) {}

    // Paints the schedule into device; false when painting could not start.
    bool write(QIODevice &device, const ScheduleModel &schedule) const;

private:
    Paper m_paper;
};

} // namespace chart

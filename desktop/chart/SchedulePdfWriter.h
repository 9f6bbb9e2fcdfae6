// The window schedule of one job as a printable PDF: the job's name, site and
// date, every opening with its mark, location, measurement, quantity, chosen
// size with its drawing, both stored rough-opening texts and the gaps, its
// note and its warnings marked; then the order summary. Landscape, so that a
// row reads across in one line; A4 or US Letter.
#pragma once

#include "chart/PageFrame.h"
#include "chart/ScheduleModel.h"

#include <QCoreApplication>
#include <QStringList>

class QIODevice;

namespace chart {

class SchedulePdfWriter
{
    Q_DECLARE_TR_FUNCTIONS(SchedulePdfWriter)

public:
    static constexpr const char *WarningMark = "!";

    // What the writer says around the schedule's own texts, in the language
    // it writes in; the layout sets them where the painter paints them.
    struct Words
    {
        QStringList tableHeader;   // the openings' table's, left to right
        QStringList summaryHeader; // the order summary's, left to right
        QString noneChosen;        // in the size's cell of an opening without one
        QString orderSummary;
        QString windowsToOrder;
    };
    static Words words();

    explicit SchedulePdfWriter(Paper paper) : m_paper(paper) {}

    // Paints the schedule into device; false when painting could not start.
    bool write(QIODevice &device, const ScheduleModel &schedule) const;

private:
    Paper m_paper;
};

} // namespace chart

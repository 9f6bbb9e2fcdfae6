// The window schedule of one job as a printable PDF: the job's name, site and
// date, every opening with its mark, location, measurement, quantity, chosen
// size with its drawing, both stored rough-opening texts and the gaps, its
// note and its warnings marked; then the order summary. Landscape, so that a
// row reads across in one line; A4 or US Letter.
#pragma once

#include "job/Job.h"
#include "chart/PdfCanvas.h"
#include "chart/PdfChartWriter.h"

#include <QDate>
#include <QRectF>
#include <vector>

class QIODevice;

namespace chart {

class SchedulePdfWriter
{
public:
    static constexpr const char *WarningMark = "!";

    // The catalogue's warnings are said in language.
    SchedulePdfWriter(PdfChartWriter::Paper paper, catalogue::Language language);

    // Paints the schedule into device; false when painting could not start.
    bool write(QIODevice &device, const catalogue::Job &job, QDate date);

private:
    enum class Kind {
        Title,
        TableHeader,
        Opening,
        SummaryHeading,
        SummaryHeader,
        SummaryLine,
        SummaryFoot
    };
    struct Block
    {
        Kind kind;
        int index; // the opening or summary line; -1 for the others
        QRectF rect;
    };
    using Page = std::vector<Block>;

    std::vector<Page> layOut() const;
    qreal titleHeight() const;
    qreal openingHeight(int index) const;
    qreal textHeight(const QString &text, const QFont &font, qreal width) const;

    void paintFrame(int page, int pageCount) const;
    void paintTitle(const QRectF &rect) const;
    void paintTableHeader(const QRectF &rect) const;
    void paintOpening(int index, const QRectF &rect) const;
    void paintSummaryHeader(const QRectF &rect) const;
    void paintSummaryLine(int index, const QRectF &rect) const;
    void paintSummaryFoot(const QRectF &rect) const;
    void paintWarningMark(QPointF topLeft) const;

    QRectF contentRect() const;

    PdfChartWriter::Paper m_paper;
    catalogue::Language m_language;
    QSizeF m_pageSize; // points
    const catalogue::Job *m_job = nullptr;
    std::vector<catalogue::DerivedOpening> m_derived;
    catalogue::OrderSummary m_summary;
    QDate m_date;
    PdfCanvas m_canvas;
};

} // namespace chart

// The printable chart: a title page with the brand, the tool and both product
// lines' feature notes, then per type its photograph and a table of every
// size with its drawing and both stored rough-opening texts. Vector text,
// embedded fonts; A4 or US Letter.
#pragma once

#include "messages/Message.h"
#include "chart/ChartLayout.h"
#include "chart/ChartRow.h"
#include "chart/PageFrame.h"
#include "chart/PdfCanvas.h"

#include <QCoreApplication>
#include <functional>
#include <span>

class QIODevice;

namespace chart {

class PdfChartWriter
{
    Q_DECLARE_TR_FUNCTIONS(PdfChartWriter)

public:
    // Called after each finished page, pages counted from 1.
    using Progress = std::function<void(int page, int pageCount)>;

    static constexpr const char *NoOpeningMark =
        QT_TRANSLATE_NOOP("PdfChartWriter", "no rough opening listed");
    // "[2]": a row's footnote mark, and what leads its footnote.
    static QString footnoteMark(int number);

    // The catalogue's warnings are said in language.
    PdfChartWriter(Paper paper, messages::Language language);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Paints the whole chart into device; false when painting could not start.
    bool write(QIODevice &device, std::span<const ChartRow> rows);

private:
    void paintPage(const ChartLayout &layout, int page) const;
    void paintFrame(const ChartLayout &layout, int page) const;
    void paintTitle(const ChartLayout &layout, const QRectF &rect) const;
    void paintHeading(const ChartRow &first, const QRectF &rect) const;
    void paintContinuedHeading(const ChartRow &first, const QRectF &rect) const;
    void paintTableHeader(const QRectF &rect) const;
    // footnote: the row's footnote number on its page; 0 for none.
    void paintRow(const ChartRow &row, bool shaded, int footnote, const QRectF &rect) const;
    void paintFootnotes(const ChartLayout &layout, int page) const;

    Paper m_paper;
    messages::Language m_language;
    Progress m_progress;
    std::span<const ChartRow> m_rows;
    PdfCanvas m_canvas;
};

} // namespace chart

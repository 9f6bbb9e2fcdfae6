// Where everything of the printed chart goes, in points, before anything is
// painted: the title page, then each product line from a fresh page, each
// type as a heading with its table. A row never straddles a page break and a
// heading never ends a page without the first rows of its table. A row whose
// two texts disagree has a footnote at the foot of its page.
#pragma once

#include "chart/ChartRow.h"
#include "chart/PageFrame.h"

#include <QRectF>
#include <QSizeF>
#include <span>
#include <string_view>
#include <vector>

namespace chart {

struct ChartBlock
{
    enum class Kind { Title, Heading, ContinuedHeading, TableHeader, Row };

    Kind kind;
    int row; // the row for Row, the section's first row for the others; -1 for Title
    QRectF rect;
};

struct ChartPage
{
    std::string_view productLine; // empty on the title page
    std::vector<ChartBlock> blocks;
    std::vector<int> footnotes; // the rows with a footnote, numbered from 1 in this order
};

class ChartLayout
{
public:
    static constexpr PageFrame::Measures Frame{.margin = 40,
                                               .headerHeight = 22,
                                               .footerHeight = 18,
                                               .gapBelowHeader = 14,
                                               .gapAboveFooter = 10};
    static constexpr qreal HeadingHeight = 132;
    static constexpr qreal ContinuedHeadingHeight = 28;
    static constexpr qreal TableHeaderHeight = 24;
    static constexpr qreal RowHeight = 76;
    static constexpr qreal SectionGap = 20;
    static constexpr int RowsKeptWithHeading = 2;
    static constexpr qreal FootnoteHeight = 15;
    static constexpr qreal FootnotesGap = 12; // between the table and the footnotes

    static bool hasFootnote(const ChartRow &row) { return row.disagreementMm.has_value(); }

    ChartLayout(QSizeF pageSize, std::span<const ChartRow> rows);

    const PageFrame &frame() const { return m_frame; }
    QSizeF pageSize() const { return m_frame.pageSize(); }
    QRectF headerRect() const { return m_frame.headerRect(); }
    QRectF footerRect() const { return m_frame.footerRect(); }
    QRectF contentRect() const { return m_frame.contentRect(); }
    // Where a page's footnotes go, at the foot of its content.
    QRectF footnotesRect(int page) const;

    const std::vector<ChartPage> &pages() const { return m_pages; }
    // The page (from 0) whose heading opens the section that starts at row.
    int pageOfSection(int firstRow) const;

private:
    void place(ChartBlock::Kind kind, int row, qreal height);
    void newPage(std::string_view productLine);
    // The room left on the current page for more blocks and footnotes.
    qreal left() const;
    // What a row takes there: its own height and its footnote's, if any.
    qreal need(const ChartRow &row) const;

    PageFrame m_frame;
    std::vector<ChartPage> m_pages;
    qreal m_y = 0;
};

} // namespace chart

/*
 * Places the whole chart in one pass over the rows, in the constructor; the other public methods
 * only read the result. A cursor, m_y, moves down the last page as blocks are added, while
 * footnotes reserve room from the bottom up. Each row is measured against what is left between the
 * two before it is placed. Rows must arrive grouped by product line and type, since a change from
 * the previous row opens a new page or section.
 */
#include "chart/ChartLayout.h"

#include <algorithm>

namespace chart {

ChartLayout::ChartLayout(QSizeF pageSize, std::span<const ChartRow> rows) : m_frame(pageSize, Frame)
{
    newPage({});
    place(ChartBlock::Kind::Title, -1, contentRect().height());

    int sectionStart = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ChartRow &row = rows[size_t(i)];
        const bool newLine = i == 0 || rows[size_t(i - 1)].brand != row.brand;
        const bool newType = newLine || rows[size_t(i - 1)].type != row.type;
        if (newLine)
            newPage(row.brand->brand);
        if (newType) {
            sectionStart = i;
            // Exact comparison works here because newPage assigns this same value to m_y.
            const bool atTop = m_y == contentRect().top();
            const qreal gap = atTop ? 0 : SectionGap;
            // A section with a single row, or the last row of the input, keeps just that one with
            // its heading.
            const int kept =
                std::min({RowsKeptWithHeading, int(row.type->sizes.size()), int(rows.size()) - i});
            qreal keptHeight = 0;
            for (int k = 0; k < kept; ++k)
                keptHeight += need(rows[size_t(i + k)]);
            // Below other blocks, a section with two plain rows needs 20 + 132 + 24 + 2 * 76 = 328
            // points, or it moves to a fresh page.
            if (left() < gap + HeadingHeight + TableHeaderHeight + keptHeight)
                newPage(row.brand->brand);
            else
                m_y += gap;
            place(ChartBlock::Kind::Heading, i, HeadingHeight);
            place(ChartBlock::Kind::TableHeader, i, TableHeaderHeight);
        } else if (left() < need(row)) {
            newPage(row.brand->brand);
            place(ChartBlock::Kind::ContinuedHeading, sectionStart, ContinuedHeadingHeight);
            place(ChartBlock::Kind::TableHeader, sectionStart, TableHeaderHeight);
        }
        // Recorded only after any page break, so the note lands on the same page as its row.
        if (hasFootnote(row))
            m_pages.back().footnotes.push_back(i);
        place(ChartBlock::Kind::Row, i, RowHeight);
    }
}

qreal ChartLayout::left() const
{
    const std::size_t notes = m_pages.back().footnotes.size();
    return contentRect().bottom() - m_y - (notes ? FootnotesGap + notes * FootnoteHeight : 0);
}

qreal ChartLayout::need(const ChartRow &row) const
{
    if (!hasFootnote(row))
        return RowHeight;
    // The first footnote on a page also pays for the gap above the notes: 76 + 15 + 12 = 103
    // points, against 91 for a later one.
    return RowHeight + FootnoteHeight + (m_pages.back().footnotes.empty() ? FootnotesGap : 0);
}

QRectF ChartLayout::footnotesRect(int page) const
{
    const QRectF content = contentRect();
    const qreal height = qreal(m_pages[std::size_t(page)].footnotes.size()) * FootnoteHeight;
    return {content.left(), content.bottom() - height, content.width(), height};
}

// Continued headings are passed over, so a section split across pages gives the page it starts on;
// -1 if no section starts at that row.
int ChartLayout::pageOfSection(int firstRow) const
{
    for (size_t p = 0; p < m_pages.size(); ++p) {
        for (const ChartBlock &block : m_pages[p].blocks) {
            if (block.kind == ChartBlock::Kind::Heading && block.row == firstRow)
                return int(p);
        }
    }
    return -1;
}

void ChartLayout::place(ChartBlock::Kind kind, int row, qreal height)
{
    const QRectF content = contentRect();
    m_pages.back().blocks.push_back(
        {kind, row, QRectF(content.left(), m_y, content.width(), height)});
    m_y += height;
}

// The page keeps a view of the name, not a copy, so the catalogue text must outlive the layout.
void ChartLayout::newPage(std::string_view productLine)
{
    m_pages.push_back({productLine, {}, {}});
    m_y = contentRect().top();
}

} // namespace chart

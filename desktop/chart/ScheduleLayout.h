// Where everything of the printed window schedule goes, in points, before
// anything is painted: the title, then the openings' table with its header
// on every page it runs over, then the order summary. The height of each
// block is the extent of the rectangles inside it, worked out by the same
// code that places them, so a block holds exactly what is painted into it.
// An opening's photos are part of its block, so a page break never parts
// them from it. A block that does not fit the rest of a page starts the next one; the
// summary's heading never ends a page without the start of its table, and
// the total never stands alone. The texts are measured as the PDF sets them:
// with the fonts below, at the device's resolution.
//
// Every text is broken into its lines here, and a row grows to hold them
// all, so nothing is cut or drawn over another text. A line breaks at a
// space, never inside a measure: "60 1/2", "3'- 4\"" and "48 in" stay
// whole, and several measures break after their " / " or " x ". The
// columns that hold the catalogue's texts are as wide as its widest.
#pragma once

#include "chart/PageFrame.h"
#include "chart/ScheduleModel.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPaintDevice;

namespace chart {

class ScheduleLayout
{
public:
    static constexpr PageFrame::Measures Frame{.margin = 36,
                                               .headerHeight = 20,
                                               .footerHeight = 16,
                                               .gapBelowHeader = 18,
                                               .gapAboveFooter = 16};
    // The least heights of the tables' headers, the summary's heading and a
    // summary line: a text of more lines takes more, with LinePad above and
    // below it.
    static constexpr qreal TableHeaderHeight = 22;
    static constexpr qreal SummaryHeadingHeight = 26;
    static constexpr qreal SummaryLineHeight = 20;
    static constexpr qreal LinePad = 3;
    static constexpr qreal Pad = 6;         // inside a cell
    static constexpr qreal LineHeight = 15; // the least pitch of a cell's lines
    static constexpr qreal SectionGap = 18;
    static constexpr qreal WarningMarkSize = 13;
    // Smaller than the chart's drawings, so that a page holds more openings;
    // at half their pixel size they still print at about 144 pixels per inch.
    static constexpr qreal DrawingScale = 0.5;
    // The least height of a row's cells: room for a drawing of the usual
    // 107 pixels with some air around it. A taller drawing takes more.
    static constexpr qreal MinCellsHeight = 66;
    // A builder's photo fits this box, its sides kept: six landscape
    // photos of one opening take two rows on either paper, six portrait
    // ones one row.
    static constexpr qreal PhotoHeight = 84;
    static constexpr qreal PhotoMaxWidth = 112;
    static constexpr qreal PhotoGap = 6;

    // The texts whose extent the layout depends on, in the fonts they are painted in.
    static QFont nameFont();
    static QFont siteFont();
    static QFont overviewFont();
    static QFont warnedFont();
    static QFont headingFont(); // the tables' headers
    static QFont markFont();
    static QFont locationFont();
    static QFont measuredFont();
    static QFont unitFont();
    static QFont diagonalsFont();
    static QFont quantityFont();
    static QFont sizeFont();
    static QFont noSizeFont(); // "none chosen"
    static QFont typeFont();
    static QFont lineFont();
    static QFont roughOpeningFont();
    static QFont roughOpeningMissingFont();
    static QFont gapFont();
    static QFont noteFont();
    static QFont warningFont();
    static QFont summaryHeadingFont();
    static QFont summaryFont();
    static QFont summaryBoldFont(); // a line's size and quantity, the total

    // A text set in lines one under the other from the top of rect, each
    // lineHeight high; rect is as wide as the room it was given. No lines
    // for an empty text, and then no height.
    struct Paragraph
    {
        QRectF rect;
        QStringList lines;
        qreal lineHeight = 0;

        QRectF line(qsizetype n) const
        {
            return {rect.left(), rect.top() + qreal(n) * lineHeight, rect.width(), lineHeight};
        }
    };

    // The columns of the openings' table across a row or its header.
    struct Columns
    {
        QRectF mark, location, measured, quantity, size, drawing, opening, gaps;
    };
    Columns columns(const QRectF &row) const;
    struct SummaryColumns
    {
        QRectF line, type, size, feet, mm, quantity;
    };
    SummaryColumns summaryColumns(const QRectF &row) const;

    struct Title
    {
        Paragraph name, site, overview;
        Paragraph warned;  // empty when no opening has warnings
        QRectF warnedMark; // after the warned sentence's last line
        qreal bottom = 0;  // below the warned line, or its room
    };
    // An opening's row: its cells on a first band, each column's texts one
    // under the other, then its note and its warnings across all but the
    // mark's column.
    struct Opening
    {
        Paragraph mark;
        QRectF warningMark; // under the mark
        Paragraph location;
        Paragraph measured, unit;
        Paragraph diagonals; // under the unit; empty for none
        Paragraph quantity;
        Paragraph size; // the chosen size, or that none is chosen
        Paragraph type, line;
        QRectF drawing; // the picture itself, centred in its column; empty for none
        Paragraph feetInches, millimetres;
        Paragraph roughOpeningMissing; // said when a chosen size has no rough opening
        Paragraph widthGap, heightGap;
        QRectF cells; // the first band
        Paragraph note;
        std::vector<Paragraph> warnings;
        std::vector<QRectF> warningMarks;
        std::vector<QRectF> photos; // one for each photo, under the warnings
        // The lowest of them, with the padding a note, a warning or a photo leaves below.
        qreal bottom = 0;
    };
    // A line of the order summary, each text in its column, set to the
    // middle of the line's height.
    struct SummaryLine
    {
        Paragraph line, type, size;
        Paragraph feetInches, millimetres; // or the rough opening's absence in the first
        Paragraph quantity;                // set to the right
        qreal bottom = 0;                  // the line's foot
    };
    struct SummaryFoot
    {
        Paragraph total;    // across the summary's columns but the quantity's
        Paragraph quantity; // the windows to order, set to the right
        Paragraph unsized;  // empty when all openings are sized
        qreal bottom = 0;   // below the total, or below the unsized when there are some
    };

    struct Block
    {
        enum class Kind {
            Title,
            TableHeader,
            Opening,
            SummaryHeading,
            SummaryHeader,
            SummaryLine,
            SummaryFoot
        };
        Kind kind;
        int index; // the opening or the summary line; -1 for the others
        QRectF rect;
    };
    using Page = std::vector<Block>;

    // device: where the texts are set, for their metrics at its resolution.
    // Nothing of model or device is kept.
    ScheduleLayout(QSizeF pageSize, const ScheduleModel &model, const QPaintDevice &device);

    const PageFrame &frame() const { return m_frame; }
    QRectF contentRect() const { return m_frame.contentRect(); }
    const std::vector<Page> &pages() const { return m_pages; }

    // The parts of the blocks where they were placed.
    const Title &title() const { return m_title; }
    const Opening &opening(int index) const { return m_openings[size_t(index)]; }
    const SummaryLine &summaryLine(int index) const { return m_summaryLines[size_t(index)]; }
    const SummaryFoot &summaryFoot() const { return m_summaryFoot; }
    // The headers' texts in a block placed at rect, column by column, left
    // to right; the summary's quantity heading is set to the right.
    std::vector<Paragraph> tableHeader(const QRectF &rect) const;
    std::vector<Paragraph> summaryHeader(const QRectF &rect) const;
    // "Order summary", set to the foot of its block at rect.
    Paragraph summaryHeading(const QRectF &rect) const;

private:
    class Measure;
    // Widths in points of the columns whose width is not what is left over.
    struct ColumnWidths
    {
        qreal size = 0, opening = 0, gaps = 0;
        // What the summary's columns need at the least, its quantity's aside.
        qreal line = 0, type = 0, summarySize = 0, feet = 0, mm = 0;
    };
    static ColumnWidths columnWidths(const ScheduleModel &model, const Measure &measure);
    Title titleAt(const QRectF &rect, const ScheduleModel &model, const Measure &measure) const;
    Opening openingAt(const QRectF &rect, const ScheduleModel::Opening &opening,
                      const Measure &measure) const;
    SummaryLine summaryLineAt(const QRectF &rect, const ScheduleModel::OrderLine &line,
                              const Measure &measure) const;
    SummaryFoot summaryFootAt(const QRectF &rect, const ScheduleModel &model,
                              const Measure &measure) const;
    void layOutHeaders(const Measure &measure);
    void layOut(const ScheduleModel &model, const Measure &measure);

    PageFrame m_frame;
    ColumnWidths m_widths;
    std::vector<Page> m_pages;
    Title m_title;
    // The headers as laid out from the top of a block; placed, they move down with it.
    std::vector<Paragraph> m_tableHeader, m_summaryHeader;
    Paragraph m_summaryHeading;
    qreal m_tableHeaderHeight = TableHeaderHeight;
    qreal m_summaryHeadingHeight = SummaryHeadingHeight;
    std::vector<Opening> m_openings;
    std::vector<SummaryLine> m_summaryLines;
    SummaryFoot m_summaryFoot;
};

} // namespace chart

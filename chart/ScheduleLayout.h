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
#pragma once

#include "chart/PageFrame.h"
#include "chart/ScheduleModel.h"

#include <QFont>
#include <QRectF>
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
    static constexpr qreal TableHeaderHeight = 22;
    static constexpr qreal Pad = 6;         // inside a cell
    static constexpr qreal LineHeight = 15; // one line of 11 pt text
    static constexpr qreal SummaryHeadingHeight = 26;
    static constexpr qreal SummaryLineHeight = 20;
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
    static QFont locationFont();
    static QFont noteFont();
    static QFont warningFont();
    static QFont diagonalsFont();

    // The columns of the openings' table across a row or its header.
    struct Columns
    {
        QRectF mark, location, measured, quantity, size, drawing, opening, gaps;
    };
    static Columns columns(const QRectF &row);
    struct SummaryColumns
    {
        QRectF line, type, size, feet, mm, quantity;
    };
    static SummaryColumns summaryColumns(const QRectF &row);

    struct Title
    {
        QRectF name, site, overview;
        QRectF warned;     // empty when no opening has warnings
        QRectF warnedMark; // the mark after the warned sentence
        qreal bottom = 0;  // below the warned line, or its room
    };
    // An opening's row: its cells on a first band, then its note and its
    // warnings across all but the mark's column. The texts' lines are one
    // LineHeight each.
    struct Opening
    {
        QRectF mark, warningMark;
        QRectF location;
        QRectF measured, unit;
        QRectF diagonals; // under the unit, its lines as many as it takes; empty for none
        QRectF quantity;
        QRectF size, type, line;
        QRectF drawing; // the picture itself, centred in its column; empty for none
        QRectF feetInches, millimetres;
        QRectF roughOpeningMissing; // two lines
        QRectF widthGap, heightGap;
        QRectF cells; // the first band
        QRectF note;
        std::vector<QRectF> warnings, warningMarks;
        std::vector<QRectF> photos; // one for each photo, under the warnings
        // The lowest of them, with the padding a note, a warning or a photo leaves below.
        qreal bottom = 0;
    };
    struct SummaryFoot
    {
        QRectF total;   // the line of the total, across the summary's columns
        QRectF unsized; // empty when all openings are sized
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
    const SummaryFoot &summaryFoot() const { return m_summaryFoot; }

private:
    class Measure;
    Title titleAt(const QRectF &rect, const ScheduleModel &model, const Measure &measure) const;
    Opening openingAt(const QRectF &rect, const ScheduleModel::Opening &opening,
                      const Measure &measure) const;
    SummaryFoot summaryFootAt(const QRectF &rect, bool unsized) const;
    void layOut(const ScheduleModel &model, const Measure &measure);

    PageFrame m_frame;
    std::vector<Page> m_pages;
    Title m_title;
    std::vector<Opening> m_openings;
    SummaryFoot m_summaryFoot;
};

} // namespace chart

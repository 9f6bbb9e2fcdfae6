/*
 * Computes the rectangle of each text, mark, drawing and photo on the schedule's pages. The
 * constructor's order matters: the headers need the column widths, and the paging needs the
 * headers' height. layOut() uses each of the functions ending in At twice, first at the top of an
 * imaginary page to learn a block's height, then at the rectangle the block was given on its page.
 * Those functions therefore take only the left, top and width from their rect and report the
 * height they need through bottom; one that looked at the rect's height would give two different
 * answers.
 */
#include "chart/ScheduleLayout.h"

#include "chart/ScheduleMeasure.h"

#include "chart/ChartRow.h"
#include "chart/SchedulePdfWriter.h"
#include "fonts/Typefaces.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <array>

namespace chart {

ScheduleLayout::ScheduleLayout(QSizeF pageSize, const ScheduleModel &model,
                               const QPaintDevice &device)
    : m_frame(pageSize, Frame)
{
    const Measure measure(device);
    m_widths = columnWidths(model, measure);
    layOutHeaders(measure);
    layOut(model, measure);
}

namespace {

QRectF padded(const QRectF &r)
{
    return r.adjusted(ScheduleLayout::Pad, ScheduleLayout::Pad, -ScheduleLayout::Pad,
                      -ScheduleLayout::Pad);
}

// The paragraphs moved down by dy.
std::vector<ScheduleLayout::Paragraph> movedDown(std::vector<ScheduleLayout::Paragraph> texts,
                                                 qreal dy)
{
    // texts is a copy, so the stored header paragraphs keep their tops relative to 0 and can be
    // moved anew for each page.
    for (ScheduleLayout::Paragraph &p : texts)
        p.rect.translate(0, dy);
    return texts;
}

qreal tallest(const std::vector<ScheduleLayout::Paragraph> &texts)
{
    qreal height = 0;
    for (const ScheduleLayout::Paragraph &p : texts)
        height = std::max(height, p.rect.height());
    return height;
}

} // namespace

// The headers' texts, each in its column's width, set to the middle of a
// header at least TableHeaderHeight high. Both headers are placed as blocks
// of one kind, so they are of one height.
void ScheduleLayout::layOutHeaders(const Measure &measure)
{
    const SchedulePdfWriter::Words words = SchedulePdfWriter::words();
    // The row lies at y 0, so the paragraphs' tops are offsets that tableHeader() and
    // summaryHeader() add to a block's top. Its left and width must be those of the content, as
    // the blocks' are, or the headings would not stand over their columns.
    const QRectF row(contentRect().left(), 0, contentRect().width(), 0);
    const auto header = [&](const std::vector<QRectF> &cells, const QStringList &texts) {
        std::vector<Paragraph> paragraphs;
        // Texts are matched to cells by position, so each list of words needs a text for each
        // cell, in the order of the columns.
        for (size_t i = 0; i < cells.size(); ++i) {
            const QRectF cell = cells[i].adjusted(Pad, 0, -Pad, 0);
            paragraphs.push_back(measure.paragraph(texts[qsizetype(i)], headingFont(),
                                                   cell.topLeft(), cell.width()));
        }
        return paragraphs;
    };
    const Columns c = columns(row);
    m_tableHeader =
        header({c.mark, c.location, c.measured, c.quantity, c.size, c.drawing, c.opening, c.gaps},
               words.tableHeader);
    const SummaryColumns s = summaryColumns(row);
    m_summaryHeader =
        header({s.line, s.type, s.size, s.feet, s.mm, s.quantity}, words.summaryHeader);
    // A heading that breaks into several lines in either table raises both headers, with LinePad
    // kept above and below the tallest text.
    m_tableHeaderHeight = std::max({TableHeaderHeight, tallest(m_tableHeader) + 2 * LinePad,
                                    tallest(m_summaryHeader) + 2 * LinePad});
    // In a header 30 high, a text 12 high starts at 9 and one 24 high at 3.
    for (std::vector<Paragraph> *texts : {&m_tableHeader, &m_summaryHeader})
        for (Paragraph &p : *texts)
            p.rect.moveTop((m_tableHeaderHeight - p.rect.height()) / 2);

    m_summaryHeading = measure.paragraph(words.orderSummary, summaryHeadingFont(),
                                         QPointF(row.left(), 0), row.width());
    m_summaryHeadingHeight = std::max(SummaryHeadingHeight, m_summaryHeading.rect.height());
}

std::vector<ScheduleLayout::Paragraph> ScheduleLayout::tableHeader(const QRectF &rect) const
{
    return movedDown(m_tableHeader, rect.top());
}

std::vector<ScheduleLayout::Paragraph> ScheduleLayout::summaryHeader(const QRectF &rect) const
{
    return movedDown(m_summaryHeader, rect.top());
}

ScheduleLayout::Paragraph ScheduleLayout::summaryHeading(const QRectF &rect) const
{
    Paragraph p = m_summaryHeading;
    // The text sits on the block's bottom edge, close to the table it heads; spare height becomes
    // space above it.
    p.rect.moveBottom(rect.bottom());
    return p;
}

ScheduleLayout::Title ScheduleLayout::titleAt(const QRectF &rect, const ScheduleModel &model,
                                              const Measure &measure) const
{
    Title t;
    const qreal left = rect.left(), width = rect.width();
    qreal y = rect.top();
    t.name = measure.paragraph(model.name, nameFont(), QPointF(left, y), width, 30);
    // The name takes at least 30, so a short one leaves the site line at the same height on each
    // schedule, while a name that needs more pushes the rest down.
    y += std::max(30.0, t.name.rect.height());
    t.site = measure.paragraph(model.site, siteFont(), QPointF(left, y), width);
    y += t.site.rect.height() + 8;
    t.overview = measure.paragraph(model.overview, overviewFont(), QPointF(left, y), width, 18);
    y += std::max(18.0, t.overview.rect.height());
    // The warned line's room is kept when no opening has warnings, so the
    // table starts at one height on every schedule.
    if (!model.warnedOpenings.isEmpty()) {
        // The width leaves out the mark and its gap of 6, so that the mark still fits to the right
        // of a last line that fills its room.
        t.warned = measure.paragraph(model.warnedOpenings, warnedFont(), QPointF(left, y),
                                     width - 6 - WarningMarkSize, 18);
        const qsizetype last = t.warned.lines.size() - 1;
        // The mark follows the end of the last line, not of the widest: with three lines, last is
        // 2 and only that line's width counts. This relies on a non-empty text having at least one
        // line.
        const qreal lastWidth = measure.width(t.warned.lines[last], warnedFont());
        t.warnedMark = QRectF(QPointF(left + lastWidth + 6, t.warned.line(last).top() + 2),
                              QSizeF(WarningMarkSize, WarningMarkSize));
        y += t.warned.rect.height();
    } else {
        y += 18;
    }
    t.bottom = y;
    return t;
}

ScheduleLayout::Opening ScheduleLayout::openingAt(const QRectF &rect,
                                                  const ScheduleModel::Opening &opening,
                                                  const Measure &measure) const
{
    Opening o;
    const Columns all = columns(rect);
    // A column's texts one under the other from the top of its cell; the
    // lowest point they reach in each column, to make the band as high.
    qreal lowest = 0;
    // Each call of stack() starts a new pile at the top of a column, and the returned function
    // keeps its own y between calls. Texts that belong under one another must go through the same
    // function, in order from the top; a second stack() on the column would print over the first.
    // All piles share lowest, so they must be finished before the height of the cells is worked
    // out.
    const auto stack = [&](const QRectF &column) {
        const QRectF cell = padded(column);
        return [&measure, &lowest, cell, y = cell.top()](const QString &text,
                                                         const QFont &font) mutable {
            Paragraph p =
                measure.paragraph(text, font, QPointF(cell.left(), y), cell.width(), LineHeight);
            y = p.rect.bottom();
            lowest = std::max(lowest, y);
            return p;
        };
    };

    auto mark = stack(all.mark);
    o.mark = mark(opening.mark, markFont());
    if (!opening.warnings.isEmpty()) {
        // The mark goes under the opening's own, however many lines that takes, and counts towards
        // lowest so that the cells reach below it.
        o.warningMark = QRectF(QPointF(o.mark.rect.left(), o.mark.rect.bottom() + 4),
                               QSizeF(WarningMarkSize, WarningMarkSize));
        lowest = std::max(lowest, o.warningMark.bottom());
    }
    o.location = stack(all.location)(opening.location, locationFont());
    auto measured = stack(all.measured);
    o.measured = measured(opening.measured, measuredFont());
    o.unit = measured(opening.unit, unitFont());
    o.diagonals = measured(opening.diagonals, diagonalsFont());
    o.quantity = stack(all.quantity)(opening.quantity, quantityFont());
    auto size = stack(all.size);
    if (opening.sized()) {
        o.size = size(opening.size, sizeFont());
        o.type = size(opening.type, typeFont());
        o.line = size(opening.line, lineFont());
    } else {
        o.size = size(SchedulePdfWriter::words().noneChosen, noSizeFont());
        o.type = size({}, typeFont());
        o.line = size({}, lineFont());
    }
    auto roughOpening = stack(all.opening);
    o.feetInches = roughOpening(opening.feetInches, roughOpeningFont());
    o.millimetres = roughOpening(opening.millimetres, roughOpeningFont());
    o.roughOpeningMissing = roughOpening(opening.roughOpeningMissing, roughOpeningMissingFont());
    auto gaps = stack(all.gaps);
    o.widthGap = gaps(opening.widthGap, gapFont());
    o.heightGap = gaps(opening.heightGap, gapFont());

    const QSizeF drawing = QSizeF(opening.drawing.size()) * DrawingScale;
    // lowest is a position on the page, so the top is taken off: a rect at 200 with texts down to
    // 260 needs 60 plus Pad. The upper Pad is already in it, since the piles start inside the
    // padding; the drawing's height has none yet and gets two.
    const qreal cellsHeight =
        std::max({MinCellsHeight, lowest - rect.top() + Pad, drawing.height() + 2 * Pad});
    o.cells = QRectF(rect.left(), rect.top(), rect.width(), cellsHeight);
    if (!opening.drawing.isNull()) {
        o.drawing = QRectF(QPointF(), drawing);
        // Centred only now, because the height of the cells may come from the texts rather than
        // from the drawing.
        o.drawing.moveCenter(QPointF(all.drawing.center().x(), o.cells.center().y()));
    }

    // The note and the warnings run under the cells, across all but the mark.
    const qreal left = all.location.left() + Pad;
    const qreal width = rect.right() - Pad - left;
    qreal y = o.cells.bottom();
    if (!opening.note.isEmpty()) {
        o.note = measure.paragraph(opening.note, noteFont(), QPointF(left, y), width);
        y += o.note.rect.height() + 2;
    }
    for (const QString &warning : opening.warnings) {
        // warningMarks and warnings grow together, so the same index gives a warning and its mark.
        // The text starts 18 further right to leave room for the mark, and is that much narrower.
        o.warningMarks.push_back(
            QRectF(QPointF(left, y + 1), QSizeF(WarningMarkSize, WarningMarkSize)));
        o.warnings.push_back(
            measure.paragraph(warning, warningFont(), QPointF(left + 18, y), width - 18));
        y += o.warnings.back().rect.height() + 2;
    }
    // The photos in rows, left to right, each centred in a row's height.
    qreal x = left;
    qreal rowTop = y + (opening.note.isEmpty() && opening.warnings.isEmpty() ? 0 : 2);
    for (const QImage &photo : opening.photos) {
        // Each photo is fitted into the same box with its proportions kept, and a small one is
        // enlarged to fill it; an upright photo thus takes less of the row than a wide one.
        const QSizeF size =
            QSizeF(photo.size()).scaled(QSizeF(PhotoMaxWidth, PhotoHeight), Qt::KeepAspectRatio);
        // In a width of 200, with photos 90 wide and gaps of 10, the first two end at 90 and 190;
        // the third would end at 290 and opens a new row. The test of x > left keeps a photo wider
        // than the whole room from leaving an empty row before it.
        if (x > left && x + size.width() > left + width) {
            x = left;
            rowTop += PhotoHeight + PhotoGap;
        }
        o.photos.push_back(
            QRectF(QPointF(x, rowTop + (PhotoHeight - size.height()) / 2), size));
        x += size.width() + PhotoGap;
    }
    // rowTop is the top of the last row, which counts with its full height even when its photos
    // are lower.
    if (!opening.photos.empty())
        y = rowTop + PhotoHeight;
    // Without note, warnings or photos the opening ends with its cells, which have their own
    // padding; otherwise Pad separates what runs below them from the next opening.
    o.bottom = y + (opening.note.isEmpty() && opening.warnings.isEmpty() && opening.photos.empty()
                        ? 0
                        : Pad);
    return o;
}

ScheduleLayout::SummaryLine ScheduleLayout::summaryLineAt(const QRectF &rect,
                                                          const ScheduleModel::OrderLine &order,
                                                          const Measure &measure) const
{
    const SummaryColumns c = summaryColumns(rect);
    const auto cell = [&](const QRectF &column, const QString &text, const QFont &font) {
        const QRectF room = column.adjusted(Pad, 0, -Pad, 0);
        return measure.paragraph(text, font, room.topLeft(), room.width());
    };
    SummaryLine l;
    l.line = cell(c.line, order.line, summaryFont());
    l.type = cell(c.type, order.type, summaryFont());
    l.size = cell(c.size, order.size, summaryBoldFont());
    // An order line without feet and inches shows the reason in that column and leaves the
    // millimetres empty.
    if (!order.feetInches.isEmpty()) {
        l.feetInches = cell(c.feet, order.feetInches, summaryFont());
        l.millimetres = cell(c.mm, order.millimetres, summaryFont());
    } else {
        l.feetInches = cell(c.feet, order.roughOpeningMissing, roughOpeningMissingFont());
        l.millimetres = cell(c.mm, {}, summaryFont());
    }
    l.quantity = cell(c.quantity, QString::number(order.quantity), summaryBoldFont());
    // The cells are first set at the top of the line, as its height is known only once all are
    // measured. These pointers into l then let the second loop centre each text in that height.
    const std::vector<Paragraph *> texts = {&l.line,       &l.type,        &l.size,
                                            &l.feetInches, &l.millimetres, &l.quantity};
    qreal height = SummaryLineHeight;
    for (const Paragraph *p : texts)
        height = std::max(height, p->rect.height() + 2 * LinePad);
    for (Paragraph *p : texts)
        p->rect.moveTop(rect.top() + (height - p->rect.height()) / 2);
    l.bottom = rect.top() + height;
    return l;
}

ScheduleLayout::SummaryFoot ScheduleLayout::summaryFootAt(const QRectF &rect,
                                                          const ScheduleModel &model,
                                                          const Measure &measure) const
{
    const SummaryColumns c = summaryColumns(rect);
    SummaryFoot f;
    // The label may run across the five columns before the quantity, so it is not held to the
    // width of the first.
    const QRectF label = QRectF(c.line.topLeft(), c.mm.bottomRight()).adjusted(Pad, 0, -Pad, 0);
    f.total = measure.paragraph(SchedulePdfWriter::words().windowsToOrder, summaryBoldFont(),
                                label.topLeft(), label.width());
    const QRectF quantity = c.quantity.adjusted(Pad, 0, -Pad, 0);
    f.quantity = measure.paragraph(QString::number(model.windowsToOrder), summaryBoldFont(),
                                   quantity.topLeft(), quantity.width());
    const qreal height = std::max({SummaryLineHeight, f.total.rect.height() + 2 * LinePad,
                                   f.quantity.rect.height() + 2 * LinePad});
    for (Paragraph *p : {&f.total, &f.quantity})
        p->rect.moveTop(rect.top() + (height - p->rect.height()) / 2);
    f.bottom = rect.top() + height;
    // The line on openings without a size comes under the total and adds to bottom, so the room
    // kept for the foot includes it.
    if (!model.unsized.isEmpty()) {
        f.unsized = measure.paragraph(model.unsized, summaryBoldFont(),
                                      QPointF(rect.left() + Pad, f.bottom), rect.width() - 2 * Pad,
                                      SummaryLineHeight);
        f.bottom = f.unsized.rect.bottom();
    }
    return f;
}

void ScheduleLayout::layOut(const ScheduleModel &model, const Measure &measure)
{
    using Kind = Block::Kind;
    const QRectF content = contentRect();
    // There is one page from the start, as place() adds to the last page.
    m_pages.assign(1, {});
    qreal y = content.top();
    const auto newPage = [&] {
        m_pages.emplace_back();
        y = content.top();
    };
    // A block taller than a page is cut at the page's end rather than lost.
    const auto place = [&](Kind kind, int index, qreal height) {
        // Blocks must be placed in reading order, as each call moves y down. No page is begun
        // here: the caller checks room() first. An index of -1 marks a block that stands for no
        // element of a list; otherwise it is the element's position in the model and equally in
        // m_openings or m_summaryLines.
        height = std::min(height, content.height());
        const QRectF rect(content.left(), y, content.width(), height);
        m_pages.back().push_back({kind, index, rect});
        y += height;
        return rect;
    };
    const auto room = [&] { return content.bottom() - y; };
    // What a block takes: its parts laid out from the top of a page.
    const QRectF fromTop(content.left(), 0, content.width(), content.height());
    const qreal header = m_tableHeaderHeight;

    // The inner call measures at y 0, where bottom equals the height; the outer one sets the texts
    // into the rectangle placed for them.
    m_title =
        titleAt(place(Kind::Title, -1, titleAt(fromTop, model, measure).bottom), model, measure);
    y += SectionGap / 2;

    const int openings = int(model.openings.size());
    m_openings.clear();
    for (int i = 0; i < openings; ++i) {
        const ScheduleModel::Opening &opening = model.openings[size_t(i)];
        // Capped to what a page has left under the table's header, so that an opening begun on a
        // new page always fits there with the header above it.
        const qreal height =
            std::min(openingAt(fromTop, opening, measure).bottom, content.height() - header);
        const bool first = i == 0;
        // Only the first opening adds the header, which it brings along in mid-page. With a header
        // of 24, openings of 200 and 500 of room, the first takes 224 and the second leaves 76, so
        // the third begins a page.
        if (room() < (first ? header : 0) + height)
            newPage();
        // The exact comparison holds because newPage() sets y to this very value, and the openings
        // after the first meet it only on a fresh page.
        if (first || y == content.top())
            place(Kind::TableHeader, -1, header);
        m_openings.push_back(openingAt(place(Kind::Opening, i, height), opening, measure));
    }

    y += SectionGap;
    const int lines = int(model.orderLines.size());
    std::vector<qreal> heights;
    for (const ScheduleModel::OrderLine &line : model.orderLines)
        heights.push_back(summaryLineAt(fromTop, line, measure).bottom);
    const qreal footHeight = summaryFootAt(fromTop, model, measure).bottom;
    // The heading stays with the table's header and its first lines, or
    // with the total after the lines there are.
    qreal below = 0;
    // Adds up the first three blocks under the header, or fewer: without lines just the foot, with
    // one line that and the foot, with two both and the foot, with three or more the first three
    // lines.
    for (int k = 0; k < std::min(lines + 1, 3); ++k)
        below += k < lines ? heights[size_t(k)] : footHeight;
    if (room() < m_summaryHeadingHeight + header + below)
        newPage();
    place(Kind::SummaryHeading, -1, m_summaryHeadingHeight);
    place(Kind::SummaryHeader, -1, header);
    // The total stays with the last line above it.
    m_summaryLines.clear();
    for (int i = 0; i < lines; ++i) {
        const qreal height = heights[size_t(i)];
        // With lines of 20, a foot of 20 and 30 of room, a middle line still goes here, but the
        // last one moves to a new page and takes the total along.
        if (room() < height + (i == lines - 1 ? footHeight : 0)) {
            newPage();
            place(Kind::SummaryHeader, -1, header);
        }
        m_summaryLines.push_back(summaryLineAt(place(Kind::SummaryLine, i, height),
                                               model.orderLines[size_t(i)], measure));
    }
    // The checks above have already kept room for the foot, so this applies only when it cannot
    // share a page with what must stand above it.
    if (room() < footHeight)
        newPage();
    m_summaryFoot = summaryFootAt(place(Kind::SummaryFoot, -1, footHeight), model, measure);
}

} // namespace chart

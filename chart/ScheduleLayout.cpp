/*
 * Works out the rectangles of a printed window schedule, page by page, from the model and the text
 * metrics of the target device. layOut runs down the pages with one position y, turning the page
 * when a block does not fit. The title and the openings are laid out twice by the same function:
 * from height zero to learn how much they take, then at the place they were given. The
 * fixed-height summary lines and their total follow. Callers read the blocks from pages and the
 * inner rectangles from title, opening and summaryFoot.
 */
#include "chart/ScheduleLayout.h"

#include "fonts/Typefaces.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace chart {

// Texts measured as the device sets them, in points.
class ScheduleLayout::Measure
{
public:
    explicit Measure(const QPaintDevice &device)
        : m_device(device), m_scale(qreal(device.logicalDpiY()) / 72)
    {}

    // Wraps the text in device units and turns the height back into points; 1e9 stands for
    // unlimited height. Empty text takes no room, so a missing site or missing diagonals add
    // nothing.
    qreal height(const QString &text, const QFont &font, qreal width) const
    {
        if (text.isEmpty())
            return 0;
        const QRectF bounds = QFontMetricsF(font, &m_device)
                                  .boundingRect(QRectF(0, 0, width * m_scale, 1e9),
                                                Qt::TextWordWrap | Qt::AlignLeft, text);
        return bounds.height() / m_scale;
    }

    // The width on a single line, without wrapping.
    qreal width(const QString &text, const QFont &font) const
    {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_scale;
    }

private:
    // Held by reference, so the device has to outlive this object; the constructor below uses it
    // only for the length of layOut.
    const QPaintDevice &m_device;
    qreal m_scale; // device units per point
};

QFont ScheduleLayout::nameFont()
{
    return fonts::chartFont(20, {.bold = true});
}

QFont ScheduleLayout::siteFont()
{
    return fonts::chartFont(12);
}

QFont ScheduleLayout::overviewFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::warnedFont()
{
    return fonts::chartFont(11, {.bold = true});
}

QFont ScheduleLayout::locationFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::noteFont()
{
    return fonts::chartFont(10, {.italic = true});
}

QFont ScheduleLayout::diagonalsFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::warningFont()
{
    return fonts::chartFont(10, {.bold = true});
}

ScheduleLayout::Columns ScheduleLayout::columns(const QRectF &r)
{
    // Widths in points for a landscape page's 770 pt; the location column
    // takes what the paper gives more or less.
    const qreal mark = 54, measured = 108, quantity = 34, size = 140, drawing = 82, opening = 130,
                gaps = 62;
    // The fixed columns add up to 610 pt, which leaves the location 160 on a 770 pt row and 110 on
    // a 720 pt one.
    const qreal location =
        r.width() - (mark + measured + quantity + size + drawing + opening + gaps);
    Columns c;
    qreal x = r.left();
    // Each call starts where the last one ended, so the calls below have to follow the order of
    // the columns on paper.
    const auto next = [&](qreal width) {
        const QRectF cell(x, r.top(), width, r.height());
        x += width;
        return cell;
    };
    c.mark = next(mark);
    c.location = next(location);
    c.measured = next(measured);
    c.quantity = next(quantity);
    c.size = next(size);
    c.drawing = next(drawing);
    c.opening = next(opening);
    c.gaps = next(gaps);
    return c;
}

ScheduleLayout::SummaryColumns ScheduleLayout::summaryColumns(const QRectF &r)
{
    const qreal quantity = 70;
    // Five equal columns share what the quantity leaves: 140 pt each on a 770 pt row.
    const qreal each = (r.width() - quantity) / 5;
    SummaryColumns c;
    c.line = QRectF(r.left(), r.top(), each, r.height());
    c.type = c.line.translated(each, 0);
    c.size = c.type.translated(each, 0);
    c.feet = c.size.translated(each, 0);
    c.mm = c.feet.translated(each, 0);
    c.quantity = QRectF(c.mm.right(), r.top(), quantity, r.height());
    return c;
}

ScheduleLayout::ScheduleLayout(QSizeF pageSize, const ScheduleModel &model,
                               const QPaintDevice &device)
    : m_frame(pageSize, Frame)
{
    layOut(model, Measure(device));
}

// Only the site's height depends on its text. The bottom is a position, not a height, and equals
// the height only when rect starts at 0: a site 16 pt high then gives 30 + 16 + 8 + 18 + 18 = 90.
ScheduleLayout::Title ScheduleLayout::titleAt(const QRectF &rect, const ScheduleModel &model,
                                              const Measure &measure) const
{
    Title t;
    qreal y = rect.top();
    t.name = QRectF(rect.left(), y, rect.width(), 30);
    y += 30;
    t.site =
        QRectF(rect.left(), y, rect.width(), measure.height(model.site, siteFont(), rect.width()));
    y += t.site.height() + 8;
    t.overview = QRectF(rect.left(), y, rect.width(), 18);
    y += 18;
    // The warned line's room is kept when no opening has warnings, so the
    // table starts at one height on every schedule.
    t.bottom = y + 18;
    if (!model.warnedOpenings.isEmpty()) {
        t.warned = QRectF(rect.left(), y, rect.width(), 18);
        // Measured unwrapped, to set the mark 6 pt after the end of the sentence. The painter has
        // to use warnedFont too, or the mark will not meet the text.
        const qreal width = measure.width(model.warnedOpenings, warnedFont());
        t.warnedMark = QRectF(QPointF(rect.left() + width + 6, y + 2),
                              QSizeF(WarningMarkSize, WarningMarkSize));
    }
    return t;
}

// Takes position and width from rect, but works out the height itself and returns it as bottom.
// Both calls for one opening need the same width, since a different one would wrap the texts
// differently and make the measured height wrong.
ScheduleLayout::Opening ScheduleLayout::openingAt(const QRectF &rect,
                                                  const ScheduleModel::Opening &opening,
                                                  const Measure &measure) const
{
    const auto padded = [](const QRectF &r) { return r.adjusted(Pad, Pad, -Pad, -Pad); };
    const auto lineAt = [&](const QRectF &r, int n) {
        const QRectF cell = padded(r);
        return QRectF(cell.left(), cell.top() + n * LineHeight, cell.width(), LineHeight);
    };

    const Columns all = columns(rect);
    const qreal location =
        measure.height(opening.location, locationFont(), all.location.width() - 2 * Pad);
    const QSizeF drawing = QSizeF(opening.drawing.size()) * DrawingScale;
    const qreal diagonals =
        measure.height(opening.diagonals, diagonalsFont(), all.measured.width() - 2 * Pad);
    // The size takes three lines; the measurement two and its diagonals.
    const qreal cellsHeight =
        std::max({MinCellsHeight, location + 2 * Pad, 3 * LineHeight + 2 * Pad,
                  2 * LineHeight + diagonals + 2 * Pad, drawing.height() + 2 * Pad});

    Opening o;
    o.cells = QRectF(rect.left(), rect.top(), rect.width(), cellsHeight);
    // Taken again from the cells' band, so that the drawing is centred in that band and not in the
    // whole block with its notes and photos.
    const Columns c = columns(o.cells);
    o.mark = lineAt(c.mark, 0);
    if (!opening.warnings.isEmpty())
        o.warningMark = QRectF(lineAt(c.mark, 1).topLeft() + QPointF(0, 4),
                               QSizeF(WarningMarkSize, WarningMarkSize));
    o.location = padded(c.location);
    o.measured = lineAt(c.measured, 0);
    o.unit = lineAt(c.measured, 1);
    if (!opening.diagonals.isEmpty())
        o.diagonals = QRectF(lineAt(c.measured, 2).topLeft(),
                             QSizeF(padded(c.measured).width(), diagonals));
    o.quantity = lineAt(c.quantity, 0);
    o.size = lineAt(c.size, 0);
    o.type = lineAt(c.size, 1);
    o.line = lineAt(c.size, 2);
    if (!opening.drawing.isNull()) {
        o.drawing = QRectF(QPointF(), drawing);
        o.drawing.moveCenter(c.drawing.center());
    }
    o.feetInches = lineAt(c.opening, 0);
    o.millimetres = lineAt(c.opening, 1);
    // Covers the same two lines as the two rough-opening texts. Both variants are filled in,
    // whichever the opening needs.
    o.roughOpeningMissing =
        QRectF(padded(c.opening).topLeft(), QSizeF(padded(c.opening).width(), 2 * LineHeight));
    o.widthGap = lineAt(c.gaps, 0);
    o.heightGap = lineAt(c.gaps, 1);

    // The note and the warnings run under the cells, across all but the mark.
    const qreal left = c.location.left() + Pad;
    const qreal width = rect.right() - Pad - left;
    qreal y = o.cells.bottom();
    if (!opening.note.isEmpty()) {
        o.note = QRectF(left, y, width, measure.height(opening.note, noteFont(), width));
        y += o.note.height() + 2;
    }
    for (const QString &warning : opening.warnings) {
        // The 18 pt hold the 13 pt mark and a gap of 5. The text is measured at the narrower width
        // it will be painted in.
        const qreal height = measure.height(warning, warningFont(), width - 18);
        o.warningMarks.push_back(
            QRectF(QPointF(left, y + 1), QSizeF(WarningMarkSize, WarningMarkSize)));
        o.warnings.push_back(QRectF(left + 18, y, width - 18, height));
        y += height + 2;
    }
    // The photos in rows, left to right, each centred in a row's height.
    qreal x = left;
    qreal rowTop = y + (opening.note.isEmpty() && opening.warnings.isEmpty() ? 0 : 2);
    for (const QImage &photo : opening.photos) {
        // Fits the photo into 112 by 84 pt: 4000 by 3000 pixels fill it, 3000 by 4000 become 63 by
        // 84, and 1600 by 900 become 112 by 63, set 10.5 pt down in the row.
        const QSizeF size =
            QSizeF(photo.size()).scaled(QSizeF(PhotoMaxWidth, PhotoHeight), Qt::KeepAspectRatio);
        // On a width of 654 pt a sixth photo of 112 would end at 702, so it starts a new row. The
        // first photo of a row stays where it is, however narrow the page.
        if (x > left && x + size.width() > left + width) {
            x = left;
            rowTop += PhotoHeight + PhotoGap;
        }
        o.photos.push_back(
            QRectF(QPointF(x, rowTop + (PhotoHeight - size.height()) / 2), size));
        x += size.width() + PhotoGap;
    }
    if (!opening.photos.empty())
        y = rowTop + PhotoHeight;
    // A block that ends with its cells has its padding inside them already; the parts below need
    // some of their own.
    o.bottom = y + (opening.note.isEmpty() && opening.warnings.isEmpty() && opening.photos.empty()
                        ? 0
                        : Pad);
    return o;
}

// Expects a rectangle two lines high when unsized is set, as the second line takes what is left
// under the total.
ScheduleLayout::SummaryFoot ScheduleLayout::summaryFootAt(const QRectF &rect, bool unsized) const
{
    SummaryFoot f;
    f.total = QRectF(rect.topLeft(), QSizeF(rect.width(), SummaryLineHeight));
    if (unsized)
        f.unsized = rect.adjusted(Pad, SummaryLineHeight, -Pad, 0);
    return f;
}

void ScheduleLayout::layOut(const ScheduleModel &model, const Measure &measure)
{
    using Kind = Block::Kind;
    const QRectF content = contentRect();
    m_pages.assign(1, {});
    qreal y = content.top();
    const auto newPage = [&] {
        m_pages.emplace_back();
        y = content.top();
    };
    // A block taller than a page is cut at the page's end rather than lost.
    const auto place = [&](Kind kind, int index, qreal height) {
        // Only the block's rectangle is cut; the parts laid out inside it keep their full extent.
        height = std::min(height, content.height());
        const QRectF rect(content.left(), y, content.width(), height);
        m_pages.back().push_back({kind, index, rect});
        y += height;
        return rect;
    };
    const auto room = [&] { return content.bottom() - y; };
    // What a block takes: its parts laid out from the top of a page.
    const QRectF fromTop(content.left(), 0, content.width(), content.height());

    // The inner call measures from zero, so its bottom is the height to place; the outer one lays
    // the title out in the rectangle it got.
    m_title =
        titleAt(place(Kind::Title, -1, titleAt(fromTop, model, measure).bottom), model, measure);
    y += SectionGap / 2;

    const int openings = int(model.openings.size());
    m_openings.clear();
    for (int i = 0; i < openings; ++i) {
        const ScheduleModel::Opening &opening = model.openings[size_t(i)];
        // Room for the table header is taken off, so that even the tallest opening fits on a fresh
        // page below it.
        const qreal height = std::min(openingAt(fromTop, opening, measure).bottom,
                                      content.height() - TableHeaderHeight);
        const bool first = i == 0;
        if (room() < (first ? TableHeaderHeight : 0) + height)
            newPage();
        // y equals the content's top exactly after newPage, which assigns that value, so a page
        // the table runs over to gets its header once.
        if (first || y == content.top())
            place(Kind::TableHeader, -1, TableHeaderHeight);
        // Pushed in the order of the model, so the index stored in the block also finds the
        // opening's parts.
        m_openings.push_back(openingAt(place(Kind::Opening, i, height), opening, measure));
    }

    y += SectionGap;
    // The total counts as one of up to three lines kept with the heading: ten order lines ask for
    // 26 + 22 + 60 = 108 pt, none for 68.
    const int lines = int(model.orderLines.size());
    // The heading stays with the table's header and its first lines.
    if (room() <
        SummaryHeadingHeight + TableHeaderHeight + std::min(lines + 1, 3) * SummaryLineHeight)
        newPage();
    place(Kind::SummaryHeading, -1, SummaryHeadingHeight);
    place(Kind::SummaryHeader, -1, TableHeaderHeight);
    // The total stays with the last line above it.
    const bool unsized = !model.unsized.isEmpty();
    const qreal footHeight = unsized ? 2 * SummaryLineHeight : SummaryLineHeight;
    for (int i = 0; i < lines; ++i) {
        // The last line asks for the foot's height as well: 40 pt in all, or 60 with the unsized
        // line. If that is missing, it moves to the next page together with the total.
        if (room() < SummaryLineHeight + (i == lines - 1 ? footHeight : 0)) {
            newPage();
            place(Kind::SummaryHeader, -1, TableHeaderHeight);
        }
        place(Kind::SummaryLine, i, SummaryLineHeight);
    }
    // After a last order line the room is already assured, so this can turn the page only when
    // there are no order lines.
    if (room() < footHeight)
        newPage();
    m_summaryFoot = summaryFootAt(place(Kind::SummaryFoot, -1, footHeight), unsized);
}

} // namespace chart

/*
 * Paints catalogue rows as a paged PDF chart, with a title block, headed tables of sizes and
 * numbered footnotes. ChartLayout first decides which blocks stand on which page and where, in
 * points; write then walks the pages, and paintPage hands each block to the painter for its kind.
 * Blocks refer to rows by index, so the layout and m_rows have to come from the same span. The
 * painters share m_painter and m_scale, which write sets before the first page, and points become
 * device units in the small helpers at the end.
 */
#include "chart/PdfChartWriter.h"

#include "catalogue/Fit.h"
#include "catalogue/vendor.h"
#include "chart/ChartStyle.h"
#include "chart/ListPicture.h"

#include <QPainter>
#include <QPdfWriter>

namespace chart {

namespace {

constexpr int Resolution = 1200;

using namespace style;

QString sizeCount(const ChartRow &first)
{
    const size_t n = first.type->sizes.size();
    return n == 1 ? QStringLiteral("1 size") : QStringLiteral("%1 sizes").arg(n);
}

struct Columns
{
    QRectF size, drawing, feet, mm;
};

// Splits a table row into four adjoining cells. Two widths are fixed and the rest is shared 55 to
// 45 between feet and millimetres: a 522 pt row leaves 300, so 165 and 135. The last cell is
// measured back from the right edge, so the four fill the row. The header and the rows both use
// this, which keeps the headings above their values.
Columns columns(const QRectF &r)
{
    const qreal sizeWidth = 122;
    const qreal drawingWidth = 100;
    const qreal feetWidth = (r.width() - sizeWidth - drawingWidth) * 0.55;
    Columns c;
    c.size = QRectF(r.left(), r.top(), sizeWidth, r.height());
    c.drawing = QRectF(c.size.right(), r.top(), drawingWidth, r.height());
    c.feet = QRectF(c.drawing.right(), r.top(), feetWidth, r.height());
    c.mm = QRectF(c.feet.right(), r.top(), r.right() - c.feet.right(), r.height());
    return c;
}

QRectF padded(const QRectF &r, qreal dx)
{
    return r.adjusted(dx, 0, -dx, 0);
}

} // namespace

PdfChartWriter::PdfChartWriter(const ChartFonts &fonts, Paper paper)
    : m_fonts(fonts), m_paper(paper)
{}

QPageSize PdfChartWriter::pageSize(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Returns false without painting if the painter cannot start on the device. The painters below may
// run only inside this call, because m_painter points to a local painter and is cleared at the
// end.
bool PdfChartWriter::write(QIODevice &device, std::span<const ChartRow> rows)
{
    const QPageSize size = pageSize(m_paper);
    const ChartLayout layout(size.sizePoints(), rows);

    QPdfWriter writer(&device);
    writer.setPageSize(size);
    // Without margins the painter's origin is the corner of the paper, so layout coordinates need
    // scaling but no offset.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(Resolution);
    writer.setCreator(QString::fromUtf8(vendor::ApplicationTitle));
    writer.setTitle(
        QStringLiteral("%1 rough-opening chart").arg(QString::fromUtf8(vendor::BrandWord)));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    m_painter = &painter;
    // A view, not a copy: the caller's rows have to stay alive while the pages are painted.
    m_rows = rows;
    m_scale = qreal(Resolution) / 72;

    const int pageCount = int(layout.pages().size());
    // Beginning the painter has already opened the first page, so a new one is asked for only from
    // the second on. Progress is reported after a page is painted, counting from 1 to pageCount.
    for (int p = 0; p < pageCount; ++p) {
        if (p > 0)
            writer.newPage();
        paintPage(layout, p);
        if (m_progress)
            m_progress(p + 1, pageCount);
    }
    // Ending the painter completes the PDF on the device, so its result decides what the caller is
    // told.
    const bool ended = painter.end();
    m_painter = nullptr;
    return ended;
}

// The frame and the footnotes have fixed places on the page; the rest follows the order of the
// blocks. Two counters run along: one for the shading, restarted by each table header, and one for
// the footnotes, which runs through the whole page.
void PdfChartWriter::paintPage(const ChartLayout &layout, int page) const
{
    paintFrame(layout, page);
    paintFootnotes(layout, page);
    int rowInSection = 0;
    int footnote = 0;
    for (const ChartBlock &block : layout.pages()[size_t(page)].blocks) {
        switch (block.kind) {
        case ChartBlock::Kind::Title:
            paintTitle(layout, block.rect);
            break;
        case ChartBlock::Kind::Heading:
            paintHeading(m_rows[size_t(block.row)], block.rect);
            break;
        case ChartBlock::Kind::ContinuedHeading:
            paintContinuedHeading(m_rows[size_t(block.row)], block.rect);
            break;
        case ChartBlock::Kind::TableHeader:
            paintTableHeader(block.rect);
            rowInSection = 0;
            break;
        case ChartBlock::Kind::Row:
            // The second, fourth and further even rows under a header are shaded. Rows with a
            // footnote are numbered in block order, while paintFootnotes numbers by position in
            // the page's list, so the two agree only if that list keeps the same order. A row
            // without a footnote passes 0.
            paintRow(m_rows[size_t(block.row)], rowInSection % 2 == 1,
                     ChartLayout::hasFootnote(m_rows[size_t(block.row)]) ? ++footnote : 0,
                     block.rect);
            ++rowInSection;
            break;
        }
    }
}

void PdfChartWriter::paintFrame(const ChartLayout &layout, int page) const
{
    const QRectF header = layout.headerRect();
    text(
        header,
        QStringLiteral("%1  \u00b7  %2 rough-opening chart")
            .arg(QString::fromUtf8(vendor::BrandWord), QString::fromUtf8(vendor::ApplicationTitle)),
        m_fonts.font(10, ChartFonts::Bold), Qt::AlignLeft | Qt::AlignVCenter, Accent);
    text(header, QString::fromUtf8(layout.pages()[size_t(page)].productLine),
         m_fonts.font(10, ChartFonts::Bold), Qt::AlignRight | Qt::AlignVCenter, Ink);
    line(header.bottomLeft(), header.bottomRight(), 0.75, Rule);

    const QRectF footer = layout.footerRect();
    line(footer.topLeft(), footer.topRight(), 0.5, Rule);
    text(footer, QStringLiteral("Page %1 of %2").arg(page + 1).arg(layout.pages().size()),
         m_fonts.font(10), Qt::AlignHCenter | Qt::AlignBottom, Muted);
}

// Works down the page with y, by fixed steps. The separating line comes 259 pt below the top of
// the rectangle and the two columns start at 273, so changing a height above moves both.
void PdfChartWriter::paintTitle(const ChartLayout &layout, const QRectF &rect) const
{
    qreal y = rect.top() + 8;
    // Moves y on by the height it is given, not by what the wrapped text takes. A longer text
    // therefore needs a larger height here, or it will not fit its rectangle.
    const auto put = [&](const QString &line, const QFont &font, const QColor &colour,
                         qreal height) {
        text(QRectF(rect.left(), y, rect.width(), height), line, font,
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, colour);
        y += height;
    };

    put(QString::fromUtf8(vendor::BrandWord), m_fonts.font(44, ChartFonts::Bold), Accent, 56);
    put(QString::fromUtf8(vendor::ApplicationTitle), m_fonts.font(26, ChartFonts::Bold), Ink, 36);
    put(QStringLiteral("Rough-opening chart"), m_fonts.font(18), Muted, 30);
    y += 10;
    put(QStringLiteral("The rough opening is the framed wall opening a window needs. This chart "
                       "lists every size of both product lines with its rough opening in feet "
                       "and inches and in millimetres, exactly as the catalogue states them."),
        m_fonts.font(11), Ink, 48);
    y += 6;
    for (std::string_view vendorLine :
         {vendor::PostalAddress, vendor::TelephoneLine, vendor::FaxLine})
        put(QString::fromUtf8(vendorLine), m_fonts.font(10), Muted, 15);
    y += 20;
    line(QPointF(rect.left(), y), QPointF(rect.right(), y), 0.75, Rule);
    y += 14;

    // One column per product line: its feature notes, then its types with
    // the page each one starts on.
    const qreal gutter = 24;
    // Laid out for two brands: at 522 pt each column is 249 wide and the second starts 273 from
    // the left. A third would begin beyond the right edge.
    const qreal columnWidth = (rect.width() - gutter) / 2;
    const auto brands = catalogue::Brands();
    for (size_t b = 0; b < brands.size(); ++b) {
        const catalogue::BrandEntry &brand = brands[b];
        const qreal x = rect.left() + qreal(b) * (columnWidth + gutter);
        qreal cy = y;
        // Captures cy by reference, so a cell lies at the current height each time it is asked
        // for.
        const auto cell = [&](qreal height) { return QRectF(x, cy, columnWidth, height); };

        text(cell(26), QString::fromUtf8(brand.brand), m_fonts.font(16, ChartFonts::Bold),
             Qt::AlignLeft | Qt::AlignVCenter, Accent);
        cy += 30;
        // Empty notes keep their line, so both type lists start level.
        for (std::string_view note : brand.notes) {
            text(cell(17), QString::fromUtf8(note), m_fonts.font(11),
                 Qt::AlignLeft | Qt::AlignVCenter, Ink);
            cy += 17;
        }
        cy += 14;
        text(cell(18), QStringLiteral("Types"), m_fonts.font(11, ChartFonts::Bold),
             Qt::AlignLeft | Qt::AlignVCenter, Ink);
        text(cell(18), QStringLiteral("page"), m_fonts.font(10, ChartFonts::Italic),
             Qt::AlignRight | Qt::AlignVCenter, Muted);
        cy += 20;
        for (int i = 0; i < int(m_rows.size()); ++i) {
            const ChartRow &row = m_rows[size_t(i)];
            // Lists a type once, at its first row, which works because rows of one type are
            // expected next to each other: types A, A, B give entries at rows 0 and 2. The brand
            // is compared by address, so rows have to point to the same entries that Brands()
            // gives access to.
            if (row.brand != &brand || (i > 0 && m_rows[size_t(i - 1)].type == row.type))
                continue;
            text(cell(17), QString::fromUtf8(row.type->windowType), m_fonts.font(11),
                 Qt::AlignLeft | Qt::AlignVCenter, Ink);
            // The size count takes the stretch from 66 to 88 percent of the column, which leaves
            // the last 12 percent to the page number.
            text(QRectF(x + columnWidth * 0.66, cy, columnWidth * 0.22, 17), sizeCount(row),
                 m_fonts.font(10), Qt::AlignLeft | Qt::AlignVCenter, Muted);
            // Adds one as the footer does, so the number listed here is the one printed on that
            // page.
            text(cell(17), QString::number(layout.pageOfSection(i) + 1), m_fonts.font(11),
                 Qt::AlignRight | Qt::AlignVCenter, Ink);
            cy += 17;
        }
    }
}

// Sets the photo at the left and the name, brand and notes beside it. A picture that cannot be
// found gives an image of zero size, so the text moves left to 16 pt from the edge and no photo is
// painted.
void PdfChartWriter::paintHeading(const ChartRow &first, const QRectF &rect) const
{
    const QImage photo = listPicture(first.type->picture);
    const QSizeF photoSize = QSizeF(photo.size()) * PhotoScale;
    const QRectF photoRect(rect.topLeft() + QPointF(0, 4), photoSize);
    image(photoRect, photo);

    const qreal x = photoRect.right() + 16;
    const qreal width = rect.right() - x;
    qreal y = rect.top() + 4;
    text(QRectF(x, y, width, 28), QString::fromUtf8(first.type->windowType),
         m_fonts.font(20, ChartFonts::Bold), Qt::AlignLeft | Qt::AlignVCenter, Accent);
    y += 30;
    text(QRectF(x, y, width, 18),
         QStringLiteral("%1  \u00b7  %2")
             .arg(QString::fromUtf8(first.brand->brand), sizeCount(first)),
         m_fonts.font(12), Qt::AlignLeft | Qt::AlignVCenter, Ink);
    y += 26;
    for (std::string_view note : catalogue::NotesOf(*first.brand, *first.type)) {
        // Unlike on the title page, an empty note takes no line here, and the next one moves up.
        if (note.empty())
            continue;
        text(QRectF(x, y, width, 15), QString::fromUtf8(note), m_fonts.font(10),
             Qt::AlignLeft | Qt::AlignVCenter, Muted);
        y += 15;
    }
}

void PdfChartWriter::paintContinuedHeading(const ChartRow &first, const QRectF &rect) const
{
    text(rect.adjusted(0, 0, 0, -6),
         QStringLiteral("%1 (continued)").arg(QString::fromUtf8(first.type->windowType)),
         m_fonts.font(14, ChartFonts::Bold), Qt::AlignLeft | Qt::AlignVCenter, Accent);
}

void PdfChartWriter::paintTableHeader(const QRectF &rect) const
{
    fill(rect, HeaderFill);
    const Columns c = columns(rect);
    const QFont font = m_fonts.font(10, ChartFonts::Bold);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    text(padded(c.size, 8), QStringLiteral("Size"), font, flags, Ink);
    text(padded(c.drawing, 8), QStringLiteral("Drawing"), font, flags, Ink);
    text(padded(c.feet, 8), QStringLiteral("Rough opening, ft-in"), font, flags, Ink);
    text(padded(c.mm, 8), QStringLiteral("Rough opening, mm"), font, flags, Ink);
}

// Used beside the value and at the foot of the page, so that both show the same mark, such as [2].
QString PdfChartWriter::footnoteMark(int number)
{
    return QStringLiteral("[%1]").arg(number);
}

// Needs m_rows to be set, and each row in the page's list to hold a disagreementMm, which is
// dereferenced unchecked. A note gets one line of FootnoteHeight, and a short line halfway up the
// gap sets the notes off from the table.
void PdfChartWriter::paintFootnotes(const ChartLayout &layout, int page) const
{
    const std::vector<int> &rows = layout.pages()[size_t(page)].footnotes;
    if (rows.empty())
        return;
    const QRectF notes = layout.footnotesRect(page);
    const qreal ruleY = notes.top() - ChartLayout::FootnotesGap / 2;
    line(QPointF(notes.left(), ruleY), QPointF(notes.left() + 120, ruleY), 0.5, Rule);
    qreal y = notes.top();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow &row = m_rows[size_t(rows[i])];
        text(QRectF(notes.left(), y, notes.width(), ChartLayout::FootnoteHeight),
             QStringLiteral("%1 %2: %3")
                 .arg(footnoteMark(int(i) + 1), QString::fromUtf8(row.size),
                      QString::fromStdString(catalogue::DisagreementWarning(*row.disagreementMm))),
             m_fonts.font(10), Qt::AlignLeft | Qt::AlignVCenter, Ink);
        y += ChartLayout::FootnoteHeight;
    }
}

// A footnote of 0 means none. The shading goes down first, since it would otherwise cover the line
// and the texts.
void PdfChartWriter::paintRow(const ChartRow &row, bool shaded, int footnote,
                              const QRectF &rect) const
{
    if (shaded)
        fill(rect, Shade);
    line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);

    const Columns c = columns(rect);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    text(padded(c.size, 8), QString::fromUtf8(row.size), m_fonts.font(13, ChartFonts::Bold), flags,
         Ink);

    // A size without a picture of its own leaves the drawing cell empty.
    if (const catalogue::PictureRef *ref =
            catalogue::FindSizePicture(row.brand->brand, row.type->windowType, row.size)) {
        const QImage drawing = listPicture(*ref);
        // Sized at the origin first, then moved as a whole so that its centre meets the centre of
        // the cell.
        QRectF target(QPointF(), QSizeF(drawing.size()) * DrawingScale);
        target.moveCenter(c.drawing.center());
        image(target, drawing);
        m_painter->setPen(QPen(Rule, 0.5 * m_scale));
        // An earlier row without an opening leaves a white brush on the painter, and the frame
        // would then be filled over the drawing.
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(device(target));
    }

    if (row.opening) {
        text(padded(c.feet, 8), QString::fromUtf8(row.opening->feetInches), m_fonts.font(13), flags,
             Ink);
        text(padded(c.mm, 8), QString::fromUtf8(row.opening->millimetres), m_fonts.font(13), flags,
             Ink);
        // Shares the cell with the millimetres: the value stands at the left, the mark at the
        // right.
        if (footnote > 0)
            text(padded(c.mm, 8), footnoteMark(footnote), m_fonts.font(11, ChartFonts::Bold),
                 Qt::AlignRight | Qt::AlignVCenter, Accent);
        return;
    }
    // Said outright, so nobody mistakes a missing value for a printing fault.
    const QRectF both = QRectF(c.feet.topLeft(), c.mm.bottomRight()).adjusted(6, 22, -6, -22);
    // The box spans both opening columns and is inset by 22 pt above and below, so the row has to
    // be higher than 44 pt. Pen width and corner radius are scaled by hand, because they go
    // straight to the painter.
    m_painter->setPen(QPen(Muted, 0.75 * m_scale, Qt::DashLine));
    // White keeps the shading of an odd row index out of the box.
    m_painter->setBrush(Qt::white);
    m_painter->drawRoundedRect(device(both), 4 * m_scale, 4 * m_scale);
    text(both, QString::fromLatin1(NoOpeningMark), m_fonts.font(12, ChartFonts::Italic),
         Qt::AlignCenter, Ink);
}

// Only the rectangle is scaled; the font is passed on as it is and has to suit the device already.
// Font and pen are set on each call, so callers need not restore them.
void PdfChartWriter::text(const QRectF &points, const QString &string, const QFont &font, int flags,
                          const QColor &colour) const
{
    m_painter->setFont(font);
    m_painter->setPen(colour);
    m_painter->drawText(device(points), flags, string);
}

void PdfChartWriter::fill(const QRectF &points, const QColor &colour) const
{
    m_painter->fillRect(device(points), colour);
}

// The width is in points like the ends: 0.5 becomes about 8.3 device units.
void PdfChartWriter::line(QPointF from, QPointF to, qreal width, const QColor &colour) const
{
    m_painter->setPen(QPen(colour, width * m_scale));
    m_painter->drawLine(from * m_scale, to * m_scale);
}

// Stretches the picture to the rectangle, so callers derive the rectangle from the picture's own
// size to keep its proportions. A null picture is skipped.
void PdfChartWriter::image(const QRectF &points, const QImage &picture) const
{
    if (!picture.isNull())
        m_painter->drawImage(device(points), picture);
}

// Scales position and size alike: a rectangle at 36, 36 of 72 by 18 pt becomes one at 600, 600 of
// 1200 by 300.
QRectF PdfChartWriter::device(const QRectF &points) const
{
    return {points.topLeft() * m_scale, points.size() * m_scale};
}

} // namespace chart

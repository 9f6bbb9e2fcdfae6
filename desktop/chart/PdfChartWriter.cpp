/*
 * Paints the rough-opening chart as a PDF. write() has ChartLayout divide the rows into pages of
 * placed blocks, then paints each page: its frame, its footnotes and its blocks by kind. The
 * layout decides where a block goes, and the paint methods work inside the rectangle they are
 * given, so the steps used here have to fit the heights it allows. m_rows and m_canvas are set by
 * write() before any painting, and the paint methods read them.
 */
#include "chart/PdfChartWriter.h"

#include "measure/Fit.h"
#include "catalogue/vendor.h"
#include "chart/ChartStyle.h"
#include "chart/ListPicture.h"
#include "fonts/Typefaces.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace chart {

namespace {

using namespace style;

// Counts the sizes of the whole type, not the rows on one page; %n lets a translation choose its
// plural form.
QString sizeCount(const ChartRow &first)
{
    return PdfChartWriter::tr("%n size(s)", nullptr, int(first.type->sizes.size()));
}

// Worked out by the same function for the table header and for each row, so that their edges line
// up.
struct Columns
{
    QRectF size, drawing, feet, mm;
};

Columns columns(const QRectF &r)
{
    const qreal sizeWidth = 122;
    const qreal drawingWidth = 100;
    // What the two fixed columns leave is split 55 to 45: a table 522 wide has 300 left, 165 for
    // feet and 135 for millimetres.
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

PdfChartWriter::PdfChartWriter(Paper paper, messages::Language language)
    : m_paper(paper), m_language(language)
{}

bool PdfChartWriter::write(QIODevice &device, std::span<const ChartRow> rows)
{
    const QPageSize size = PageFrame::pageSize(m_paper);
    const ChartLayout layout(size.sizePoints(), rows);

    QPdfWriter writer(&device);
    writer.setPageSize(size);
    // The page frame measures its margins from the edge of the paper, so the writer must add none
    // of its own.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Has to be the resolution the canvas scale below is computed from, or everything would come
    // out at the wrong size.
    writer.setResolution(PageFrame::Resolution);
    writer.setCreator(QString::fromUtf8(catalogue::vendor::ApplicationTitle));
    writer.setTitle(tr("%1 rough-opening chart").arg(QString::fromUtf8(catalogue::vendor::BrandWord)));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    m_rows = rows;
    // A point is 1/72 inch, so 1200 units per inch make about 16.67 units per point.
    m_canvas = PdfCanvas(&painter, qreal(PageFrame::Resolution) / 72);

    const int pageCount = int(layout.pages().size());
    for (int p = 0; p < pageCount; ++p) {
        // The writer begins on its first page; asking for a new one at p = 0 would put a blank
        // page in front.
        if (p > 0)
            writer.newPage();
        paintPage(layout, p);
        // Optional; it hears of each page once painted, counted from 1: (1, 3), (2, 3), (3, 3) for
        // three pages.
        if (m_progress)
            m_progress(p + 1, pageCount);
    }
    const bool ended = painter.end();
    // The canvas points at the local painter, so it is reset before that painter goes away.
    m_canvas = {};
    return ended;
}

void PdfChartWriter::paintPage(const ChartLayout &layout, int page) const
{
    paintFrame(layout, page);
    paintFootnotes(layout, page);
    int rowInSection = 0;
    // Numbers start again on each page. paintFootnotes() numbers the page's footnote list on its
    // own, so that list must have the rows in the same order as the blocks, or marks and notes
    // would not match.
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
            // Shading starts over under each table header: rows 0, 2 and 4 stay plain, 1 and 3 are
            // shaded.
            rowInSection = 0;
            break;
        case ChartBlock::Kind::Row:
            // A row without a footnote passes 0 and leaves the counter alone: rows with, without
            // and with one get 1, 0 and 2.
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
    // The product line is the aside, which is not shortened; the chart's name gives way to it.
    layout.frame().paint(
        m_canvas, page, int(layout.pages().size()),
        tr("%1  \u00b7  %2 rough-opening chart")
            .arg(QString::fromUtf8(catalogue::vendor::BrandWord), QString::fromUtf8(catalogue::vendor::ApplicationTitle)),
        QString::fromUtf8(layout.pages()[size_t(page)].productLine),
        fonts::chartFont(10, {.bold = true}));
}

void PdfChartWriter::paintTitle(const ChartLayout &layout, const QRectF &rect) const
{
    qreal y = rect.top() + 8;
    // Moves y on by the height given, not by what the text takes, so a wrapped paragraph needs a
    // height that holds all its lines.
    const auto put = [&](const QString &line, const QFont &font, const QColor &color,
                         qreal height) {
        m_canvas.text(QRectF(rect.left(), y, rect.width(), height), line, font,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, color);
        y += height;
    };

    put(QString::fromUtf8(catalogue::vendor::BrandWord), fonts::chartFont(44, {.bold = true}), Accent, 56);
    put(QString::fromUtf8(catalogue::vendor::ApplicationTitle), fonts::chartFont(26, {.bold = true}), Ink, 36);
    put(tr("Rough-opening chart"), fonts::chartFont(18), Muted, 30);
    y += 10;
    put(tr("The rough opening is the framed wall opening a window needs. This chart "
           "lists every size of both product lines with its rough opening in feet "
           "and inches and in millimetres, exactly as the catalogue states them."),
        fonts::chartFont(11), Ink, 48);
    y += 6;
    for (std::string_view vendorLine :
         {catalogue::vendor::PostalAddress, catalogue::vendor::TelephoneLine, catalogue::vendor::FaxLine})
        put(QString::fromUtf8(vendorLine), fonts::chartFont(10), Muted, 15);
    y += 20;
    m_canvas.line(QPointF(rect.left(), y), QPointF(rect.right(), y), 0.75, Rule);
    y += 14;

    // One column per product line: its feature notes, then its types with
    // the page each one starts on.
    const qreal gutter = 24;
    // Made for two product lines: a width of 524 gives columns of 250, the second starting 274
    // from the left. A third would begin beyond the right edge.
    const qreal columnWidth = (rect.width() - gutter) / 2;
    const auto brands = catalogue::Brands();
    for (size_t b = 0; b < brands.size(); ++b) {
        const catalogue::BrandEntry &brand = brands[b];
        const qreal x = rect.left() + qreal(b) * (columnWidth + gutter);
        qreal cy = y;
        // Captures cy by reference, so each call gives the current line; texts aligned left and
        // right share it until cy moves on.
        const auto cell = [&](qreal height) { return QRectF(x, cy, columnWidth, height); };

        m_canvas.text(cell(26), QString::fromUtf8(brand.brand),
                      fonts::chartFont(16, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter,
                      Accent);
        cy += 30;
        // Empty notes keep their line, so both type lists start level.
        for (std::string_view note : brand.notes) {
            m_canvas.text(cell(17), QString::fromUtf8(note), fonts::chartFont(11),
                          Qt::AlignLeft | Qt::AlignVCenter, Ink);
            cy += 17;
        }
        cy += 14;
        m_canvas.text(cell(18), tr("Types"), fonts::chartFont(11, {.bold = true}),
                      Qt::AlignLeft | Qt::AlignVCenter, Ink);
        m_canvas.text(cell(18), tr("page"), fonts::chartFont(10, {.italic = true}),
                      Qt::AlignRight | Qt::AlignVCenter, Muted);
        cy += 20;
        // Lists a type once, at the first row of its run: rows of types A, A, B give entries for
        // rows 0 and 2. Rows of one type must therefore stand together.
        for (int i = 0; i < int(m_rows.size()); ++i) {
            const ChartRow &row = m_rows[size_t(i)];
            // The brand is compared by address, so rows must point at the very entries Brands()
            // gives.
            if (row.brand != &brand || (i > 0 && m_rows[size_t(i - 1)].type == row.type))
                continue;
            m_canvas.text(cell(17), QString::fromUtf8(row.type->windowType), fonts::chartFont(11),
                          Qt::AlignLeft | Qt::AlignVCenter, Ink);
            // In a column 250 wide the count runs from 165 to 220, which leaves 30 points for the
            // page number.
            m_canvas.text(QRectF(x + columnWidth * 0.66, cy, columnWidth * 0.22, 17),
                          sizeCount(row), fonts::chartFont(10), Qt::AlignLeft | Qt::AlignVCenter,
                          Muted);
            // Pages are counted from 0 in the layout and from 1 in print, as in the footer.
            m_canvas.text(cell(17), QString::number(layout.pageOfSection(i) + 1),
                          fonts::chartFont(11), Qt::AlignRight | Qt::AlignVCenter, Ink);
            cy += 17;
        }
    }
}

void PdfChartWriter::paintHeading(const ChartRow &first, const QRectF &rect) const
{
    // A null picture has no size and paints nothing; the text then starts 16 points from the left
    // edge.
    const QImage photo = listPicture(first.type->picture);
    const QSizeF photoSize = QSizeF(photo.size()) * PhotoScale;
    const QRectF photoRect(rect.topLeft() + QPointF(0, 4), photoSize);
    m_canvas.image(photoRect, photo);

    const qreal x = photoRect.right() + 16;
    const qreal width = rect.right() - x;
    qreal y = rect.top() + 4;
    m_canvas.text(QRectF(x, y, width, 28), QString::fromUtf8(first.type->windowType),
                  fonts::chartFont(20, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter, Accent);
    y += 30;
    m_canvas.text(QRectF(x, y, width, 18),
                  QStringLiteral("%1  \u00b7  %2")
                      .arg(QString::fromUtf8(first.brand->brand), sizeCount(first)),
                  fonts::chartFont(12), Qt::AlignLeft | Qt::AlignVCenter, Ink);
    y += 26;
    // Empty notes take no line here, unlike on the title page, where two columns have to stay
    // level.
    for (std::string_view note : catalogue::NotesOf(*first.brand, *first.type)) {
        if (note.empty())
            continue;
        m_canvas.text(QRectF(x, y, width, 15), QString::fromUtf8(note), fonts::chartFont(10),
                      Qt::AlignLeft | Qt::AlignVCenter, Muted);
        y += 15;
    }
}

void PdfChartWriter::paintContinuedHeading(const ChartRow &first, const QRectF &rect) const
{
    // The last 6 points stay free as a gap under the text.
    m_canvas.text(rect.adjusted(0, 0, 0, -6),
                  tr("%1 (continued)").arg(QString::fromUtf8(first.type->windowType)),
                  fonts::chartFont(14, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter, Accent);
}

void PdfChartWriter::paintTableHeader(const QRectF &rect) const
{
    m_canvas.fill(rect, HeaderFill);
    const Columns c = columns(rect);
    const QFont font = fonts::chartFont(10, {.bold = true});
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    m_canvas.text(padded(c.size, 8), tr("Size"), font, flags, Ink);
    m_canvas.text(padded(c.drawing, 8), tr("Drawing"), font, flags, Ink);
    m_canvas.text(padded(c.feet, 8), tr("Rough opening, ft-in"), font, flags, Ink);
    m_canvas.text(padded(c.mm, 8), tr("Rough opening, mm"), font, flags, Ink);
}

// Used both in the row and before the note, so the two always look alike: 2 gives [2].
QString PdfChartWriter::footnoteMark(int number)
{
    return QStringLiteral("[%1]").arg(number);
}

void PdfChartWriter::paintFootnotes(const ChartLayout &layout, int page) const
{
    const std::vector<int> &rows = layout.pages()[size_t(page)].footnotes;
    if (rows.empty())
        return;
    const QRectF notes = layout.footnotesRect(page);
    // Halfway into the gap above the notes, clear of both the table and the first note.
    const qreal ruleY = notes.top() - ChartLayout::FootnotesGap / 2;
    m_canvas.line(QPointF(notes.left(), ruleY), QPointF(notes.left() + 120, ruleY), 0.5, Rule);
    qreal y = notes.top();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The list holds indexes into m_rows; a note's number is its position in the list plus 1.
        const ChartRow &row = m_rows[size_t(rows[i])];
        // The disagreement is dereferenced unchecked, so only rows that have one may be listed.
        // The warning is worded in m_language, while tr() follows the installed translators.
        m_canvas.text(
            QRectF(notes.left(), y, notes.width(), ChartLayout::FootnoteHeight),
            QStringLiteral("%1 %2: %3")
                .arg(footnoteMark(int(i) + 1), QString::fromUtf8(row.size),
                     QString::fromStdString(messages::Say(
                         measure::DisagreementWarning(*row.disagreementMm), m_language))),
            fonts::chartFont(10), Qt::AlignLeft | Qt::AlignVCenter, Ink);
        y += ChartLayout::FootnoteHeight;
    }
}

void PdfChartWriter::paintRow(const ChartRow &row, bool shaded, int footnote,
                              const QRectF &rect) const
{
    // Painted first, because the fill would cover the rule, the text and the drawing.
    if (shaded)
        m_canvas.fill(rect, Shade);
    m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);

    const Columns c = columns(rect);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    m_canvas.text(padded(c.size, 8), QString::fromUtf8(row.size),
                  fonts::chartFont(13, {.bold = true}), flags, Ink);

    // Without a drawing for this size the cell stays empty and the other columns keep their
    // places.
    if (const catalogue::PictureRef *ref =
            catalogue::FindSizePicture(row.brand->brand, row.type->windowType, row.size)) {
        const QImage drawing = listPicture(*ref);
        // Sized from the drawing's own pixels and then centred, so drawings of different sizes
        // share one axis down the column.
        QRectF target(QPointF(), QSizeF(drawing.size()) * DrawingScale);
        target.moveCenter(c.drawing.center());
        m_canvas.image(target, drawing);
        m_canvas.frame(target, 0.5, Rule);
    }

    if (row.opening) {
        m_canvas.text(padded(c.feet, 8), QString::fromUtf8(row.opening->feetInches),
                      fonts::chartFont(13), flags, Ink);
        m_canvas.text(padded(c.mm, 8), QString::fromUtf8(row.opening->millimetres),
                      fonts::chartFont(13), flags, Ink);
        // The mark shares the millimetres cell with the value, set at the right while the value is
        // at the left.
        if (footnote > 0)
            m_canvas.text(padded(c.mm, 8), footnoteMark(footnote),
                          fonts::chartFont(11, {.bold = true}), Qt::AlignRight | Qt::AlignVCenter,
                          Accent);
        return;
    }
    // Said outright, so nobody mistakes a missing value for a printing fault.
    const QRectF both = QRectF(c.feet.topLeft(), c.mm.bottomRight()).adjusted(6, 22, -6, -22);
    // The box spans both opening columns, 22 points in from top and bottom, so a row 90 high gets
    // a box 46 high. It is drawn on the painter directly, which takes device units, so pen width
    // and corner radii are scaled here.
    m_canvas.painter()->setPen(QPen(Muted, 0.75 * m_canvas.scale(), Qt::DashLine));
    // White keeps the row's shading out of the box. The brush stays set on the painter, which is
    // why frame() clears it before outlining the next drawing.
    m_canvas.painter()->setBrush(Qt::white);
    m_canvas.painter()->drawRoundedRect(m_canvas.device(both), 4 * m_canvas.scale(),
                                        4 * m_canvas.scale());
    m_canvas.text(both, QCoreApplication::translate("PdfChartWriter", NoOpeningMark),
                  fonts::chartFont(12, {.italic = true}), Qt::AlignCenter, Ink);
}

} // namespace chart

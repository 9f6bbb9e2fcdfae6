/*
 * Paints a finished schedule model onto the landscape pages of a PDF. The write method sets up the
 * PDF device, lets ScheduleLayout place the texts and pictures measured against that device, and
 * then hands the pages one by one to SchedulePainter. The painter walks the page's blocks and
 * picks a method by block kind; texts and pictures come from the model, rectangles from the
 * layout, and an index carried by the block ties the two together. Rectangles stay in points until
 * PdfCanvas scales them to device units. Model, layout and canvas are only borrowed and must
 * belong together.
 */
#include "chart/SchedulePdfWriter.h"

#include "catalogue/vendor.h"
#include "chart/ChartStyle.h"
#include "chart/PdfCanvas.h"
#include "chart/PdfChartWriter.h"
#include "chart/ScheduleLayout.h"
#include "fonts/Typefaces.h"

#include <QPainter>
#include <QPdfWriter>

namespace chart {

namespace {

using namespace style;
using Layout = ScheduleLayout;

// The dark red shared by the warning marks and the warning texts.
const QColor Warn(0x9b, 0x1c, 0x1c);

// Insets the left and right edges only. The full height is kept so that vertical centring still
// works against the whole row.
QRectF padded(const QRectF &r)
{
    return r.adjusted(Layout::Pad, 0, -Layout::Pad, 0);
}

// Paints the blocks of one schedule where its layout put them; it measures
// and counts nothing itself.
class SchedulePainter
{
public:
    // Keeps references, so canvas, schedule and layout must outlive the painter; in write they do.
    // The layout must have been made from this same schedule, since both are read with the same
    // indexes.
    SchedulePainter(const PdfCanvas &canvas, const ScheduleModel &schedule,
                    const ScheduleLayout &layout)
        : m_canvas(canvas), m_schedule(schedule), m_layout(layout)
    {}

    // The page counts from 0 and is not checked, so it must stay below the number of pages in the
    // layout.
    void paintPage(int page) const
    {
        m_layout.frame().paint(m_canvas, page, int(m_layout.pages().size()),
                               m_schedule.documentName, m_schedule.date, fonts::chartFont(10));
        for (const Layout::Block &block : m_layout.pages()[size_t(page)]) {
            // Cuts what a block taller than a page cannot show.
            m_canvas.painter()->save();
            // Clip rectangles are given to QPainter in device units, while the block's rectangle
            // is in points, hence the conversion.
            m_canvas.painter()->setClipRect(m_canvas.device(block.rect));
            paintBlock(block);
            // Also undoes the pen and brush that paintWarningMark leaves behind. Without it the
            // last block's clip would still hold when the next page's frame is painted.
            m_canvas.painter()->restore();
        }
    }

private:
    void paintBlock(const Layout::Block &block) const
    {
        using Kind = Layout::Block::Kind;
        // There is no default, so a compiler that warns about unhandled enumerators can point out
        // a new Kind that is not painted here. Title and foot take no rectangle because the layout
        // keeps separate ones for their parts.
        switch (block.kind) {
        case Kind::Title:
            paintTitle();
            break;
        case Kind::TableHeader:
            paintTableHeader(block.rect);
            break;
        case Kind::Opening:
            paintOpening(block.index, block.rect);
            break;
        case Kind::SummaryHeading:
            m_canvas.text(block.rect, SchedulePdfWriter::tr("Order summary"),
                          fonts::chartFont(15, {.bold = true}), Qt::AlignLeft | Qt::AlignBottom,
                          Accent);
            break;
        case Kind::SummaryHeader:
            paintSummaryHeader(block.rect);
            break;
        case Kind::SummaryLine:
            paintSummaryLine(block.index, block.rect);
            break;
        case Kind::SummaryFoot:
            paintSummaryFoot();
            break;
        }
    }

    void paintTitle() const
    {
        const Layout::Title &t = m_layout.title();
        m_canvas.text(t.name, m_schedule.name, Layout::nameFont(), Qt::AlignLeft | Qt::AlignVCenter,
                      Ink);
        m_canvas.text(t.site, m_schedule.site, Layout::siteFont(),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Ink);
        m_canvas.text(t.overview, m_schedule.overview, Layout::overviewFont(),
                      Qt::AlignLeft | Qt::AlignVCenter, Muted);
        // The mark belongs to this line of text, so both appear together or not at all.
        if (!m_schedule.warnedOpenings.isEmpty()) {
            m_canvas.text(t.warned, m_schedule.warnedOpenings, Layout::warnedFont(),
                          Qt::AlignLeft | Qt::AlignVCenter, Warn);
            paintWarningMark(t.warnedMark);
        }
    }

    void paintTableHeader(const QRectF &rect) const
    {
        m_canvas.fill(rect, HeaderFill);
        // The columns are cut from the header's own rectangle, so the labels follow it wherever
        // the layout puts the block.
        const Layout::Columns c = Layout::columns(rect);
        const QFont font = fonts::chartFont(10, {.bold = true});
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        m_canvas.text(padded(c.mark), SchedulePdfWriter::tr("Mark"), font, flags, Ink);
        m_canvas.text(padded(c.location), SchedulePdfWriter::tr("Location"), font, flags, Ink);
        m_canvas.text(padded(c.measured), SchedulePdfWriter::tr("Measured"), font, flags, Ink);
        m_canvas.text(padded(c.quantity), SchedulePdfWriter::tr("Qty"), font, flags, Ink);
        m_canvas.text(padded(c.size), SchedulePdfWriter::tr("Size"), font, flags, Ink);
        m_canvas.text(padded(c.drawing), SchedulePdfWriter::tr("Drawing"), font, flags, Ink);
        m_canvas.text(padded(c.opening), SchedulePdfWriter::tr("Rough opening"), font, flags, Ink);
        m_canvas.text(padded(c.gaps), SchedulePdfWriter::tr("Gap (mm)"), font, flags, Ink);
    }

    // Paints one row. The model says what is present and the layout says where it goes; parts that
    // are empty in the model are skipped, so their rectangles are not used.
    void paintOpening(int index, const QRectF &rect) const
    {
        const ScheduleModel::Opening &opening = m_schedule.openings[size_t(index)];
        const Layout::Opening &o = m_layout.opening(index);
        // Openings 1, 3, 5 and so on are shaded. The index runs through the whole schedule, not
        // the page, so a page may begin with a shaded row. The fill comes first because it would
        // cover anything painted before it.
        if (index % 2 == 1)
            m_canvas.fill(rect, Shade);
        // Both rules: the next row's shade would cover this one's lower rule.
        m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
        m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);

        const QFont body = fonts::chartFont(11);
        const int top = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        m_canvas.text(o.mark, opening.mark, fonts::chartFont(12, {.bold = true}), top, Ink);
        if (!opening.warnings.isEmpty())
            paintWarningMark(o.warningMark);
        // Where Layout names a font, take it from there: another font here could wrap the text
        // differently from what was measured.
        m_canvas.text(o.location, opening.location, Layout::locationFont(), top, Ink);
        m_canvas.text(o.measured, opening.measured, body, top, Ink);
        m_canvas.text(o.unit, opening.unit, fonts::chartFont(10), top, Muted);
        if (!opening.diagonals.isEmpty())
            m_canvas.text(o.diagonals, opening.diagonals, Layout::diagonalsFont(), top, Ink);
        m_canvas.text(o.quantity, opening.quantity, fonts::chartFont(12, {.bold = true}), top, Ink);

        // Type, product line and drawing depend on a chosen size. Without one, the size column
        // alone says so, in muted italics.
        if (opening.sized()) {
            m_canvas.text(o.size, opening.size, fonts::chartFont(12, {.bold = true}), top, Ink);
            m_canvas.text(o.type, opening.type, body, top, Ink);
            m_canvas.text(o.line, opening.line, fonts::chartFont(10), top, Muted);
            // A sized opening may lack a drawing; then its frame is left out too, rather than
            // drawn around nothing.
            if (!opening.drawing.isNull()) {
                m_canvas.image(o.drawing, opening.drawing);
                m_canvas.frame(o.drawing, 0.5, Rule);
            }
        } else {
            m_canvas.text(o.size, SchedulePdfWriter::tr("none chosen"),
                          fonts::chartFont(11, {.italic = true}), top, Muted);
        }

        // There are three cases: the stored texts, a reason why they are missing, or nothing when
        // both are empty. Only the feet text is tested, so the model has to fill the millimetres
        // along with it.
        if (!opening.feetInches.isEmpty()) {
            m_canvas.text(o.feetInches, opening.feetInches, body, top, Ink);
            m_canvas.text(o.millimetres, opening.millimetres, body, top, Ink);
        } else if (!opening.roughOpeningMissing.isEmpty()) {
            m_canvas.text(o.roughOpeningMissing, opening.roughOpeningMissing,
                          fonts::chartFont(10, {.italic = true}), top, Muted);
        }
        // The width gap stands for the pair: the height gap is painted only when the width gap has
        // text.
        if (!opening.widthGap.isEmpty()) {
            m_canvas.text(o.widthGap, opening.widthGap, body, top, Ink);
            m_canvas.text(o.heightGap, opening.heightGap, body, top, Ink);
        }

        if (!opening.note.isEmpty())
            m_canvas.text(o.note, opening.note, Layout::noteFont(), top, Ink);
        // Marks and text boxes are read in step with the model's warnings, without a bounds check.
        // For two warnings the layout must hold two marks and two boxes, at 0 and 1.
        for (qsizetype i = 0; i < opening.warnings.size(); ++i) {
            paintWarningMark(o.warningMarks[size_t(i)]);
            m_canvas.text(o.warnings[size_t(i)], opening.warnings[i], Layout::warningFont(), top,
                          Warn);
        }
        // Photos follow the same rule: one layout rectangle for each photo, in the same order. The
        // frame is drawn after the image so that its line stays on top.
        for (std::size_t i = 0; i < opening.photos.size(); ++i) {
            m_canvas.image(o.photos[i], opening.photos[i]);
            m_canvas.frame(o.photos[i], 0.5, Rule);
        }
    }

    // Draws a filled ellipse with the mark in white over it, so a square box gives a round badge.
    // It changes the painter's pen and brush and relies on paintPage to restore them.
    void paintWarningMark(const QRectF &box) const
    {
        m_canvas.painter()->setPen(Qt::NoPen);
        m_canvas.painter()->setBrush(Warn);
        m_canvas.painter()->drawEllipse(m_canvas.device(box));
        m_canvas.text(box, QString::fromLatin1(SchedulePdfWriter::WarningMark),
                      fonts::chartFont(10, {.bold = true}), Qt::AlignCenter, Qt::white);
    }

    void paintSummaryHeader(const QRectF &rect) const
    {
        m_canvas.fill(rect, HeaderFill);
        const Layout::SummaryColumns c = Layout::summaryColumns(rect);
        const QFont font = fonts::chartFont(10, {.bold = true});
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        m_canvas.text(padded(c.line), SchedulePdfWriter::tr("Product line"), font, flags, Ink);
        m_canvas.text(padded(c.type), SchedulePdfWriter::tr("Type"), font, flags, Ink);
        m_canvas.text(padded(c.size), SchedulePdfWriter::tr("Size"), font, flags, Ink);
        m_canvas.text(padded(c.feet), SchedulePdfWriter::tr("Rough opening, ft-in"), font, flags,
                      Ink);
        m_canvas.text(padded(c.mm), SchedulePdfWriter::tr("Rough opening, mm"), font, flags, Ink);
        // Right-aligned, unlike the other labels, to stand over the right-aligned figures of the
        // lines and the total.
        m_canvas.text(padded(c.quantity), SchedulePdfWriter::tr("Qty"), font,
                      Qt::AlignRight | Qt::AlignVCenter, Ink);
    }

    void paintSummaryLine(int index, const QRectF &rect) const
    {
        const ScheduleModel::OrderLine &order = m_schedule.orderLines[size_t(index)];
        // Shading follows the index in the order lines, as it does for openings, so it carries on
        // across a page break.
        if (index % 2 == 1)
            m_canvas.fill(rect, Shade);
        m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
        m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);
        const Layout::SummaryColumns c = Layout::summaryColumns(rect);
        const QFont font = fonts::chartFont(11);
        const QFont bold = fonts::chartFont(11, {.bold = true});
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        m_canvas.text(padded(c.line), order.line, font, flags, Ink);
        m_canvas.text(padded(c.type), order.type, font, flags, Ink);
        m_canvas.text(padded(c.size), order.size, bold, flags, Ink);
        // As with openings, the feet text decides for both columns. Without it the mark goes into
        // the feet column and the millimetre column stays blank.
        if (!order.feetInches.isEmpty()) {
            m_canvas.text(padded(c.feet), order.feetInches, font, flags, Ink);
            m_canvas.text(padded(c.mm), order.millimetres, font, flags, Ink);
        } else {
            // The text is looked up in the PdfChartWriter context, not this class's, so the
            // schedule shares the chart's translation of it.
            m_canvas.text(
                padded(c.feet),
                QCoreApplication::translate("PdfChartWriter", PdfChartWriter::NoOpeningMark),
                fonts::chartFont(10, {.italic = true}), flags, Muted);
        }
        m_canvas.text(padded(c.quantity), QString::number(order.quantity), bold,
                      Qt::AlignRight | Qt::AlignVCenter, Ink);
    }

    void paintSummaryFoot() const
    {
        const Layout::SummaryFoot &f = m_layout.summaryFoot();
        // Cutting the total's rectangle with the same column rule as the order lines lets the sum
        // stand under their quantities.
        const Layout::SummaryColumns c = Layout::summaryColumns(f.total);
        const QFont bold = fonts::chartFont(11, {.bold = true});
        m_canvas.text(padded(c.line), SchedulePdfWriter::tr("Windows to order"), bold,
                      Qt::AlignLeft | Qt::AlignVCenter, Ink);
        // The total is taken from the model as it stands; it is not added up from the painted
        // lines.
        m_canvas.text(padded(c.quantity), QString::number(m_schedule.windowsToOrder), bold,
                      Qt::AlignRight | Qt::AlignVCenter, Ink);
        if (!m_schedule.unsized.isEmpty())
            m_canvas.text(f.unsized, m_schedule.unsized, bold, Qt::AlignLeft | Qt::AlignVCenter,
                          Warn);
    }

    const PdfCanvas &m_canvas;
    const ScheduleModel &m_schedule;
    const ScheduleLayout &m_layout;
};

} // namespace

// Returns false when painting cannot begin or does not end properly. The device is borrowed and
// must stay alive until this returns.
bool SchedulePdfWriter::write(QIODevice &out, const ScheduleModel &schedule) const
{
    // This is the upright sheet. Landscape is applied twice, once to the writer and once by
    // transposing the size for the layout, and the two must agree: A4 is 595 by 842 points here
    // and 842 by 595 in the layout.
    const QPageSize size = PageFrame::pageSize(m_paper);
    QPdfWriter writer(&out);
    writer.setPageSize(size);
    writer.setPageOrientation(QPageLayout::Landscape);
    // Without margins the painter's origin is the corner of the sheet, which fits a layout that is
    // given the whole page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PageFrame::Resolution);
    writer.setCreator(QString::fromUtf8(vendor::ApplicationTitle));
    writer.setTitle(schedule.documentName);

    // The texts are measured as the writer will set them.
    const ScheduleLayout layout(size.sizePoints().transposed(), schedule, writer);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Device units per point, a point being 1/72 inch. The cast keeps the fraction: at 300 dots
    // per inch the factor is 4.1667, where integer division would give 4.
    const PdfCanvas canvas(&painter, qreal(PageFrame::Resolution) / 72);
    const SchedulePainter pages(canvas, schedule, layout);
    const int pageCount = int(layout.pages().size());
    for (int p = 0; p < pageCount; ++p) {
        // Beginning to paint already opens the first page, so a new one is needed only between
        // pages: three pages take two calls. Calling it for page 0 would leave a blank sheet in
        // front.
        if (p > 0)
            writer.newPage();
        pages.paintPage(p);
    }
    // Ended by hand because finishing the PDF can fail too, and the destructor could not report
    // that.
    return painter.end();
}

} // namespace chart

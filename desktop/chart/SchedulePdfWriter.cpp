/*
 * Writes one schedule as a landscape PDF. The writer's paper and resolution are set first, because
 * the layout measures its texts against that writer; the layout then fixes every page, block and
 * line box before painting starts. The painter walks those pages, taking positions from the layout
 * and colours, pictures and conditions from the schedule, and the canvas turns points into the
 * writer's units. Openings and order lines are found by the same index in schedule and layout, so
 * both must describe the same data.
 */
#include "chart/SchedulePdfWriter.h"

#include "catalogue/vendor.h"
#include "chart/ChartStyle.h"
#include "chart/PdfCanvas.h"
#include "chart/ScheduleLayout.h"
#include "fonts/Typefaces.h"

#include <QPainter>
#include <QPdfWriter>

namespace chart {

namespace {

using namespace style;
using Layout = ScheduleLayout;
using Paragraph = ScheduleLayout::Paragraph;

// Dark red, kept for warnings and for the summary foot's unsized text.
const QColor Warn(0x9b, 0x1c, 0x1c);

// Paints the blocks of one schedule where its layout put them, each text in
// the lines the layout broke it into; it measures and counts nothing itself.
class SchedulePainter
{
public:
    // Keeps references only, so canvas, schedule and layout must outlive the painter.
    SchedulePainter(const PdfCanvas &canvas, const ScheduleModel &schedule,
                    const ScheduleLayout &layout)
        : m_canvas(canvas), m_schedule(schedule), m_layout(layout)
    {}

    // page counts from 0 and must be below the layout's page count; it is not checked here.
    void paintPage(int page) const
    {
        m_layout.frame().paint(m_canvas, page, int(m_layout.pages().size()),
                               m_schedule.documentName, m_schedule.date, fonts::chartFont(10));
        for (const Layout::Block &block : m_layout.pages()[size_t(page)]) {
            // Cuts what a block taller than a page cannot show.
            m_canvas.painter()->save();
            m_canvas.painter()->setClipRect(m_canvas.device(block.rect));
            paintBlock(block);
            // Takes back the clip and also the pen and brush paintWarningMark sets, so nothing
            // carries over into the next block or page.
            m_canvas.painter()->restore();
        }
    }

private:
    // block.index is read only for openings and summary lines. Title and summary foot need no rect
    // either, as their paragraphs already hold their places.
    void paintBlock(const Layout::Block &block) const
    {
        using Kind = Layout::Block::Kind;
        switch (block.kind) {
        case Kind::Title:
            paintTitle();
            break;
        case Kind::TableHeader:
            paintHeader(block.rect, m_layout.tableHeader(block.rect), false);
            break;
        case Kind::Opening:
            paintOpening(block.index, block.rect);
            break;
        case Kind::SummaryHeading:
            paint(m_layout.summaryHeading(block.rect), Layout::summaryHeadingFont(), Accent);
            break;
        case Kind::SummaryHeader:
            // The quantity's heading is set to the right, over the quantities.
            paintHeader(block.rect, m_layout.summaryHeader(block.rect), true);
            break;
        case Kind::SummaryLine:
            paintSummaryLine(block.index, block.rect);
            break;
        case Kind::SummaryFoot:
            paintSummaryFoot();
            break;
        }
    }

    // Each line of the paragraph in its own box, as the layout broke it.
    void paint(const Paragraph &p, const QFont &font, const QColor &color,
               int flags = Qt::AlignLeft | Qt::AlignTop) const
    {
        // A paragraph without lines paints nothing, so callers can pass one without asking whether
        // it has text.
        for (qsizetype i = 0; i < p.lines.size(); ++i)
            m_canvas.text(p.line(i), p.lines[i], font, flags, color);
    }

    void paintTitle() const
    {
        const Layout::Title &t = m_layout.title();
        const int middle = Qt::AlignLeft | Qt::AlignVCenter;
        paint(t.name, Layout::nameFont(), Ink, middle);
        paint(t.site, Layout::siteFont(), Ink);
        paint(t.overview, Layout::overviewFont(), Muted, middle);
        if (!m_schedule.warnedOpenings.isEmpty()) {
            paint(t.warned, Layout::warnedFont(), Warn, middle);
            paintWarningMark(t.warnedMark);
        }
    }

    // lastToTheRight: the last column's heading is set to the right.
    void paintHeader(const QRectF &rect, const std::vector<Paragraph> &headings,
                     bool lastToTheRight) const
    {
        // The fill comes first, or it would cover the headings.
        m_canvas.fill(rect, HeaderFill);
        for (size_t i = 0; i < headings.size(); ++i) {
            // With six headings and lastToTheRight set, only i = 5 is set to the right.
            const bool right = lastToTheRight && i + 1 == headings.size();
            paint(headings[i], Layout::headingFont(), Ink,
                  (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        }
    }

    void paintOpening(int index, const QRectF &rect) const
    {
        const ScheduleModel::Opening &opening = m_schedule.openings[size_t(index)];
        const Layout::Opening &o = m_layout.opening(index);
        // The index counts through the whole schedule, not the page: 0 is plain, 1 shaded, 2
        // plain, and the alternation runs on across a page break. The shade goes down before rules
        // and texts, which it would hide.
        if (index % 2 == 1)
            m_canvas.fill(rect, Shade);
        // Both rules: the next row's shade would cover this one's lower rule.
        m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
        m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);

        paint(o.mark, Layout::markFont(), Ink);
        if (!opening.warnings.isEmpty())
            paintWarningMark(o.warningMark);
        paint(o.location, Layout::locationFont(), Ink);
        paint(o.measured, Layout::measuredFont(), Ink);
        paint(o.unit, Layout::unitFont(), Muted);
        paint(o.diagonals, Layout::diagonalsFont(), Ink);
        paint(o.quantity, Layout::quantityFont(), Ink);

        // Without a chosen size the size cell still has a text, painted muted in its own font;
        // type, line and drawing are left out.
        if (opening.sized()) {
            paint(o.size, Layout::sizeFont(), Ink);
            paint(o.type, Layout::typeFont(), Ink);
            paint(o.line, Layout::lineFont(), Muted);
            // Picture and border go together, so a missing drawing leaves no empty frame.
            if (!opening.drawing.isNull()) {
                m_canvas.image(o.drawing, opening.drawing);
                m_canvas.frame(o.drawing, 0.5, Rule);
            }
        } else {
            paint(o.size, Layout::noSizeFont(), Muted);
        }

        paint(o.feetInches, Layout::roughOpeningFont(), Ink);
        paint(o.millimetres, Layout::roughOpeningFont(), Ink);
        paint(o.roughOpeningMissing, Layout::roughOpeningMissingFont(), Muted);
        paint(o.widthGap, Layout::gapFont(), Ink);
        paint(o.heightGap, Layout::gapFont(), Ink);

        paint(o.note, Layout::noteFont(), Ink);
        // Marks and texts are paired by index: the layout must give a mark box for each warning,
        // and below a photo box for each photo.
        for (size_t i = 0; i < o.warnings.size(); ++i) {
            paintWarningMark(o.warningMarks[i]);
            paint(o.warnings[i], Layout::warningFont(), Warn);
        }
        for (std::size_t i = 0; i < opening.photos.size(); ++i) {
            m_canvas.image(o.photos[i], opening.photos[i]);
            m_canvas.frame(o.photos[i], 0.5, Rule);
        }
    }

    void paintWarningMark(const QRectF &box) const
    {
        // The ellipse uses the painter's current pen and brush. Without NoPen the disc would get
        // an outline.
        m_canvas.painter()->setPen(Qt::NoPen);
        m_canvas.painter()->setBrush(Warn);
        m_canvas.painter()->drawEllipse(m_canvas.device(box));
        // Painted after the disc, as white text shows only on top of it.
        m_canvas.text(box, QString::fromLatin1(SchedulePdfWriter::WarningMark),
                      fonts::chartFont(10, {.bold = true}), Qt::AlignCenter, Qt::white);
    }

    void paintSummaryLine(int index, const QRectF &rect) const
    {
        const ScheduleModel::OrderLine &order = m_schedule.orderLines[size_t(index)];
        const Layout::SummaryLine &l = m_layout.summaryLine(index);
        if (index % 2 == 1)
            m_canvas.fill(rect, Shade);
        m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
        m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);
        paint(l.line, Layout::summaryFont(), Ink);
        paint(l.type, Layout::summaryFont(), Ink);
        paint(l.size, Layout::summaryBoldFont(), Ink);
        // The order line's own text decides: when it is empty, the feet-and-inches cell is set in
        // the font for a missing rough opening and the millimetres are skipped.
        if (!order.feetInches.isEmpty()) {
            paint(l.feetInches, Layout::summaryFont(), Ink);
            paint(l.millimetres, Layout::summaryFont(), Ink);
        } else {
            paint(l.feetInches, Layout::roughOpeningMissingFont(), Muted);
        }
        paint(l.quantity, Layout::summaryBoldFont(), Ink, Qt::AlignRight | Qt::AlignTop);
    }

    void paintSummaryFoot() const
    {
        const Layout::SummaryFoot &f = m_layout.summaryFoot();
        paint(f.total, Layout::summaryBoldFont(), Ink);
        paint(f.quantity, Layout::summaryBoldFont(), Ink, Qt::AlignRight | Qt::AlignTop);
        paint(f.unsized, Layout::summaryBoldFont(), Warn, Qt::AlignLeft | Qt::AlignVCenter);
    }

    const PdfCanvas &m_canvas;
    const ScheduleModel &m_schedule;
    const ScheduleLayout &m_layout;
};

} // namespace

// Translated anew at each call, so the words follow the translator installed at that moment; a
// stored copy would keep the first language. The lists' order is the columns' order.
SchedulePdfWriter::Words SchedulePdfWriter::words()
{
    return {.tableHeader = {tr("Mark"), tr("Location"), tr("Measured"), tr("Qty"), tr("Size"),
                            tr("Drawing"), tr("Rough opening"), tr("Gap (mm)")},
            .summaryHeader = {tr("Product line"), tr("Type"), tr("Size"),
                              tr("Rough opening, ft-in"), tr("Rough opening, mm"), tr("Qty")},
            .noneChosen = tr("none chosen"),
            .orderSummary = tr("Order summary"),
            .windowsToOrder = tr("Windows to order")};
}

bool SchedulePdfWriter::write(QIODevice &out, const ScheduleModel &schedule) const
{
    const QPageSize size = PageFrame::pageSize(m_paper);
    QPdfWriter writer(&out);
    writer.setPageSize(size);
    // Turns the writer's page only; size itself stays as it is, so the layout is handed it
    // transposed: an upright A4 of 595 by 842 points becomes 842 by 595.
    writer.setPageOrientation(QPageLayout::Landscape);
    // No margins, because the layout is given the whole page and its coordinates must start at the
    // paper's corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Must be the same constant as in the canvas's scale below, or boxes and paper would no longer
    // match.
    writer.setResolution(PageFrame::Resolution);
    writer.setCreator(QString::fromUtf8(catalogue::vendor::ApplicationTitle));
    writer.setTitle(schedule.documentName);

    // The texts are measured as the writer will set them.
    const ScheduleLayout layout(size.sizePoints().transposed(), schedule, writer);

    // Declared after the writer, so that it is destroyed before the device it paints on.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Device units per point, a point being 1/72 inch: a resolution of 720 would give 10.
    const PdfCanvas canvas(&painter, qreal(PageFrame::Resolution) / 72);
    const SchedulePainter pages(canvas, schedule, layout);
    const int pageCount = int(layout.pages().size());
    for (int p = 0; p < pageCount; ++p) {
        // Beginning to paint already opens the first page, so three pages take two calls; one at p
        // = 0 would leave a blank sheet in front.
        if (p > 0)
            writer.newPage();
        pages.paintPage(p);
    }
    // Ending the painter completes the document, so it is done here, where its result can still be
    // returned.
    return painter.end();
}

} // namespace chart

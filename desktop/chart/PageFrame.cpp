/*
 * Derives the header, footer and content rectangles from the page size and the measures, and
 * paints what surrounds the content. The rectangles are in points, and contentRect() is what the
 * other two leave between them, so changing either moves the content. paint() measures text in
 * device units and therefore scales points before comparing them.
 */
#include "chart/PageFrame.h"

#include "chart/ChartStyle.h"
#include "chart/PdfCanvas.h"
#include "fonts/Typefaces.h"

#include <QFontMetricsF>
#include <QPainter>

namespace chart {

using namespace style;

QPageSize PageFrame::pageSize(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QString PageFrame::pageNumber(int page, int pageCount)
{
    return tr("Page %1 of %2").arg(page).arg(pageCount);
}

PageFrame::PageFrame(QSizeF pageSize, Measures measures)
    : m_pageSize(pageSize), m_measures(measures)
{}

QRectF PageFrame::headerRect() const
{
    const Measures &m = m_measures;
    // Starts 8 points above the margin line: a margin of 40 and a height of 20 run from 32 to 52.
    return {m.margin, m.margin - 8, m_pageSize.width() - 2 * m.margin, m.headerHeight};
}

QRectF PageFrame::footerRect() const
{
    const Measures &m = m_measures;
    // Mirrors the header, ending 8 points below the bottom margin line: on a page 842 high, with
    // the same margin and height, it runs from 790 to 810.
    return {m.margin, m_pageSize.height() - m.margin + 8 - m.footerHeight,
            m_pageSize.width() - 2 * m.margin, m.footerHeight};
}

QRectF PageFrame::contentRect() const
{
    const qreal top = headerRect().bottom() + m_measures.gapBelowHeader;
    const qreal bottom = footerRect().top() - m_measures.gapAboveFooter;
    return {m_measures.margin, top, m_pageSize.width() - 2 * m_measures.margin, bottom - top};
}

void PageFrame::paint(const PdfCanvas &canvas, int page, int pageCount, const QString &name,
                      const QString &aside, const QFont &asideFont) const
{
    const QRectF header = headerRect();
    // A running head: a name too long to share the line with the aside ends
    // in an ellipsis before it rather than running into it. The page's
    // title and the document's properties say it whole.
    const QFont nameFont = fonts::chartFont(10, {.bold = true});
    const QPaintDevice *device = canvas.painter()->device();
    const qreal asideWidth = QFontMetricsF(asideFont, device).horizontalAdvance(aside);
    // Keeps 12 points free before the aside; with 1200 units per inch that is 200 device units.
    const qreal room = header.width() * canvas.scale() - asideWidth - 12 * canvas.scale();
    canvas.text(header, QFontMetricsF(nameFont, device).elidedText(name, Qt::ElideRight, room),
                nameFont, Qt::AlignLeft | Qt::AlignVCenter, Accent);
    canvas.text(header, aside, asideFont, Qt::AlignRight | Qt::AlignVCenter, Ink);
    canvas.line(header.bottomLeft(), header.bottomRight(), 0.75, Rule);

    const QRectF footer = footerRect();
    canvas.line(footer.topLeft(), footer.topRight(), 0.5, Rule);
    canvas.text(footer, pageNumber(page + 1, pageCount), fonts::chartFont(10),
                Qt::AlignHCenter | Qt::AlignBottom, Muted);
}

} // namespace chart

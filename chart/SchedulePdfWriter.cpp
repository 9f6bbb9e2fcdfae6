#include "chart/SchedulePdfWriter.h"

#include "catalogue/vendor.h"
#include "chart/ChartStyle.h"
#include "chart/ListPicture.h"
#include "fonts/Typefaces.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace chart {

namespace {

using namespace style;

constexpr int Resolution = 1200;
constexpr qreal Margin = 36;
constexpr qreal HeaderHeight = 20;
constexpr qreal FooterHeight = 16;
constexpr qreal TableHeaderHeight = 22;
constexpr qreal Pad = 6;         // inside a cell
constexpr qreal LineHeight = 15; // one line of 11 pt text
constexpr qreal SummaryLineHeight = 20;
constexpr qreal SectionGap = 18;
const QColor Warn(0x9b, 0x1c, 0x1c);
// Smaller than the chart's drawings, so that a page holds more openings;
// at half their pixel size they still print at about 144 pixels per inch.
constexpr qreal ScheduleDrawingScale = 0.5;

// Every text of the printed schedule, in one place.
namespace words {
QString title()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Window schedule");
}
QString header(const QString &job)
{
    return QCoreApplication::translate("SchedulePdfWriter", "Window schedule \u00b7 %1").arg(job);
}
QString page(int page, int count)
{
    return QCoreApplication::translate("SchedulePdfWriter", "Page %1 of %2").arg(page).arg(count);
}
QString counts(int openings, int windows)
{
    const QString openingCount =
        openings == 1
            ? QCoreApplication::translate("SchedulePdfWriter", "1 opening")
            : QCoreApplication::translate("SchedulePdfWriter", "%1 openings").arg(openings);
    const QString windowCount =
        windows == 1 ? QCoreApplication::translate("SchedulePdfWriter", "1 window")
                     : QCoreApplication::translate("SchedulePdfWriter", "%1 windows").arg(windows);
    return QCoreApplication::translate("SchedulePdfWriter", "%1, %2")
        .arg(openingCount, windowCount);
}
QString warned(int openings)
{
    return openings == 1
               ? QCoreApplication::translate("SchedulePdfWriter", "1 opening has warnings, marked")
               : QCoreApplication::translate("SchedulePdfWriter",
                                             "%1 openings have warnings, marked")
                     .arg(openings);
}
QString mark()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Mark");
}
QString location()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Location");
}
QString measured()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Measured");
}
QString quantity()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Qty");
}
QString size()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Size");
}
QString drawing()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Drawing");
}
QString roughOpening()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Rough opening");
}
QString gaps()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Gap (mm)");
}
QString widthGap(const std::string &gap)
{
    return QCoreApplication::translate("SchedulePdfWriter", "W %1")
        .arg(QString::fromStdString(gap));
}
QString heightGap(const std::string &gap)
{
    return QCoreApplication::translate("SchedulePdfWriter", "H %1")
        .arg(QString::fromStdString(gap));
}
QString noSize()
{
    return QCoreApplication::translate("SchedulePdfWriter", "none chosen");
}
QString note(const std::string &text)
{
    return QCoreApplication::translate("SchedulePdfWriter", "Note: %1")
        .arg(QString::fromStdString(text));
}
QString summary()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Order summary");
}
QString productLine()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Product line");
}
QString type()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Type");
}
QString feetInches()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Rough opening, ft-in");
}
QString millimetres()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Rough opening, mm");
}
QString total()
{
    return QCoreApplication::translate("SchedulePdfWriter", "Windows to order");
}
QString unsized(int openings, int windows)
{
    return QCoreApplication::translate("SchedulePdfWriter", "No size chosen yet: %1")
        .arg(counts(openings, windows));
}
} // namespace words

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The schedule's columns across the content width.
struct Columns
{
    QRectF mark, location, measured, quantity, size, drawing, opening, gaps;
};

Columns columns(const QRectF &r)
{
    // Widths in points for a landscape page's 770 pt; the location column
    // takes what the paper gives more or less.
    const qreal mark = 54, measured = 108, quantity = 34, size = 140, drawing = 82, opening = 130,
                gaps = 62;
    const qreal location =
        r.width() - (mark + measured + quantity + size + drawing + opening + gaps);
    Columns c;
    qreal x = r.left();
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

struct SummaryColumns
{
    QRectF line, type, size, feet, mm, quantity;
};

SummaryColumns summaryColumns(const QRectF &r)
{
    const qreal quantity = 70;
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

QRectF padded(const QRectF &r)
{
    return r.adjusted(Pad, 0, -Pad, 0);
}

// The area of a row's main line (its cells) and of the lines below it (note
// and warnings), given the row's rectangle.
qreal mainHeight(qreal locationHeight)
{
    // The drawing is 107 px at 0.5: 53.5 pt, with room around it; the size
    // takes three lines.
    return std::max({66.0, locationHeight + 2 * Pad, 3 * LineHeight + 2 * Pad});
}

} // namespace

SchedulePdfWriter::SchedulePdfWriter(PdfChartWriter::Paper paper, catalogue::Language language)
    : m_paper(paper), m_language(language)
{}

bool SchedulePdfWriter::write(QIODevice &out, const catalogue::Job &job, QDate date)
{
    QPageSize size = PdfChartWriter::pageSize(m_paper);
    m_pageSize = size.sizePoints().transposed(); // landscape
    m_job = &job;
    m_date = date;
    m_derived.clear();
    for (const catalogue::JobOpening &opening : job.openings)
        m_derived.push_back(catalogue::Derive(opening));
    m_summary = catalogue::SummariseOrder(job.openings);

    QPdfWriter writer(&out);
    writer.setPageSize(size);
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(Resolution);
    writer.setCreator(fromUtf8(vendor::ApplicationTitle));
    writer.setTitle(words::header(QString::fromStdString(job.name)));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    m_canvas = PdfCanvas(&painter, qreal(Resolution) / 72);

    const std::vector<Page> pages = layOut();
    const int pageCount = int(pages.size());
    for (int p = 0; p < pageCount; ++p) {
        if (p > 0)
            writer.newPage();
        paintFrame(p, pageCount);
        for (const Block &block : pages[size_t(p)]) {
            painter.save();
            painter.setClipRect(m_canvas.device(block.rect));
            switch (block.kind) {
            case Kind::Title:
                paintTitle(block.rect);
                break;
            case Kind::TableHeader:
                paintTableHeader(block.rect);
                break;
            case Kind::Opening:
                paintOpening(block.index, block.rect);
                break;
            case Kind::SummaryHeading:
                m_canvas.text(block.rect, words::summary(), fonts::chartFont(15, {.bold = true}),
                              Qt::AlignLeft | Qt::AlignBottom, Accent);
                break;
            case Kind::SummaryHeader:
                paintSummaryHeader(block.rect);
                break;
            case Kind::SummaryLine:
                paintSummaryLine(block.index, block.rect);
                break;
            case Kind::SummaryFoot:
                paintSummaryFoot(block.rect);
                break;
            }
            painter.restore();
        }
    }
    const bool ended = painter.end();
    m_canvas = {};
    return ended;
}

QRectF SchedulePdfWriter::contentRect() const
{
    const qreal top = Margin + HeaderHeight + 10;
    const qreal bottom = m_pageSize.height() - Margin - FooterHeight - 8;
    return {Margin, top, m_pageSize.width() - 2 * Margin, bottom - top};
}

std::vector<SchedulePdfWriter::Page> SchedulePdfWriter::layOut() const
{
    const QRectF content = contentRect();
    std::vector<Page> pages(1);
    qreal y = content.top();
    const auto newPage = [&] {
        pages.emplace_back();
        y = content.top();
    };
    // A block taller than a page is cut at the page's end rather than lost.
    const auto place = [&](Kind kind, int index, qreal height) {
        height = std::min(height, content.height());
        pages.back().push_back({kind, index, QRectF(content.left(), y, content.width(), height)});
        y += height;
    };
    const auto room = [&] { return content.bottom() - y; };

    place(Kind::Title, -1, titleHeight());
    y += SectionGap / 2;
    for (int i = 0; i < int(m_job->openings.size()); ++i) {
        const qreal height = std::min(openingHeight(i), content.height() - TableHeaderHeight);
        const bool first = i == 0;
        if (room() < (first ? TableHeaderHeight : 0) + height)
            newPage();
        if (first || y == content.top())
            place(Kind::TableHeader, -1, TableHeaderHeight);
        place(Kind::Opening, i, height);
    }

    y += SectionGap;
    const int lines = int(m_summary.lines.size());
    const qreal headingHeight = 26;
    // The heading stays with the table's header and its first lines.
    if (room() < headingHeight + TableHeaderHeight + std::min(lines + 1, 3) * SummaryLineHeight)
        newPage();
    place(Kind::SummaryHeading, -1, headingHeight);
    place(Kind::SummaryHeader, -1, TableHeaderHeight);
    // The total stays with the last line above it.
    const qreal footHeight =
        m_summary.unsizedOpenings > 0 ? 2 * SummaryLineHeight : SummaryLineHeight;
    for (int i = 0; i < lines; ++i) {
        if (room() < SummaryLineHeight + (i == lines - 1 ? footHeight : 0)) {
            newPage();
            place(Kind::SummaryHeader, -1, TableHeaderHeight);
        }
        place(Kind::SummaryLine, i, SummaryLineHeight);
    }
    if (room() < footHeight)
        newPage();
    place(Kind::SummaryFoot, -1, footHeight);
    return pages;
}

qreal SchedulePdfWriter::textHeight(const QString &string, const QFont &font, qreal width) const
{
    if (string.isEmpty())
        return 0;
    const QFontMetricsF metrics(font, m_canvas.painter()->device());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width * m_canvas.scale(), 1e9),
                                               Qt::TextWordWrap | Qt::AlignLeft, string);
    return bounds.height() / m_canvas.scale();
}

qreal SchedulePdfWriter::titleHeight() const
{
    const qreal width = contentRect().width();
    return 30 + textHeight(QString::fromStdString(m_job->site), fonts::chartFont(12), width) + 8 +
           2 * 18;
}

qreal SchedulePdfWriter::openingHeight(int index) const
{
    const catalogue::JobOpening &opening = m_job->openings[size_t(index)];
    const catalogue::DerivedOpening &derived = m_derived[size_t(index)];
    const Columns c = columns(QRectF(contentRect().left(), 0, contentRect().width(), 100));
    const qreal location = textHeight(QString::fromStdString(opening.location),
                                      fonts::chartFont(11), c.location.width() - 2 * Pad);
    qreal height = mainHeight(location);
    const qreal belowWidth = contentRect().width() - c.mark.width() - 2 * Pad;
    if (!opening.note.empty())
        height += textHeight(words::note(opening.note), fonts::chartFont(10, {.italic = true}),
                             belowWidth) +
                  2;
    for (const catalogue::Message &warning : derived.warnings)
        height += textHeight(QString::fromStdString(catalogue::Say(warning, m_language)),
                             fonts::chartFont(10, {.bold = true}), belowWidth - 18) +
                  2;
    return height + (opening.note.empty() && derived.warnings.empty() ? 0 : Pad);
}

void SchedulePdfWriter::paintFrame(int page, int pageCount) const
{
    const QRectF header(Margin, Margin - 8, m_pageSize.width() - 2 * Margin, HeaderHeight);
    m_canvas.text(header, words::header(QString::fromStdString(m_job->name)),
                  fonts::chartFont(10, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter, Accent);
    m_canvas.text(header, m_date.toString(Qt::ISODate), fonts::chartFont(10),
                  Qt::AlignRight | Qt::AlignVCenter, Ink);
    m_canvas.line(header.bottomLeft(), header.bottomRight(), 0.75, Rule);

    const QRectF footer(Margin, m_pageSize.height() - Margin + 8 - FooterHeight,
                        m_pageSize.width() - 2 * Margin, FooterHeight);
    m_canvas.line(footer.topLeft(), footer.topRight(), 0.5, Rule);
    m_canvas.text(footer, words::page(page + 1, pageCount), fonts::chartFont(10),
                  Qt::AlignHCenter | Qt::AlignBottom, Muted);
}

void SchedulePdfWriter::paintTitle(const QRectF &rect) const
{
    qreal y = rect.top();
    m_canvas.text(QRectF(rect.left(), y, rect.width(), 30), QString::fromStdString(m_job->name),
                  fonts::chartFont(20, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter, Ink);
    y += 30;
    const QString site = QString::fromStdString(m_job->site);
    const qreal siteHeight = textHeight(site, fonts::chartFont(12), rect.width());
    m_canvas.text(QRectF(rect.left(), y, rect.width(), siteHeight), site, fonts::chartFont(12),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Ink);
    y += siteHeight + 8;

    int windows = 0;
    for (const catalogue::JobOpening &opening : m_job->openings)
        windows += opening.quantity;
    m_canvas.text(QRectF(rect.left(), y, rect.width(), 18),
                  QStringLiteral("%1 \u00b7 %2 \u00b7 %3")
                      .arg(words::title(), m_date.toString(Qt::ISODate),
                           words::counts(int(m_job->openings.size()), windows)),
                  fonts::chartFont(11), Qt::AlignLeft | Qt::AlignVCenter, Muted);
    y += 18;
    const int warned =
        int(std::count_if(m_derived.begin(), m_derived.end(),
                          [](const catalogue::DerivedOpening &d) { return !d.warnings.empty(); }));
    if (warned > 0) {
        const QString sentence = words::warned(warned);
        const QFont font = fonts::chartFont(11, {.bold = true});
        m_canvas.text(QRectF(rect.left(), y, rect.width(), 18), sentence, font,
                      Qt::AlignLeft | Qt::AlignVCenter, Warn);
        const qreal width =
            QFontMetricsF(font, m_canvas.painter()->device()).horizontalAdvance(sentence) /
            m_canvas.scale();
        paintWarningMark(QPointF(rect.left() + width + 6, y + 2));
    }
}

void SchedulePdfWriter::paintTableHeader(const QRectF &rect) const
{
    m_canvas.fill(rect, HeaderFill);
    const Columns c = columns(rect);
    const QFont font = fonts::chartFont(10, {.bold = true});
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    m_canvas.text(padded(c.mark), words::mark(), font, flags, Ink);
    m_canvas.text(padded(c.location), words::location(), font, flags, Ink);
    m_canvas.text(padded(c.measured), words::measured(), font, flags, Ink);
    m_canvas.text(padded(c.quantity), words::quantity(), font, flags, Ink);
    m_canvas.text(padded(c.size), words::size(), font, flags, Ink);
    m_canvas.text(padded(c.drawing), words::drawing(), font, flags, Ink);
    m_canvas.text(padded(c.opening), words::roughOpening(), font, flags, Ink);
    m_canvas.text(padded(c.gaps), words::gaps(), font, flags, Ink);
}

void SchedulePdfWriter::paintOpening(int index, const QRectF &rect) const
{
    const catalogue::JobOpening &opening = m_job->openings[size_t(index)];
    const catalogue::DerivedOpening &derived = m_derived[size_t(index)];
    if (index % 2 == 1)
        m_canvas.fill(rect, Shade);
    // Both rules: the next row's shade would cover this one's lower rule.
    m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
    m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);

    const Columns all = columns(rect);
    const qreal location = textHeight(QString::fromStdString(opening.location),
                                      fonts::chartFont(11), all.location.width() - 2 * Pad);
    const QRectF main(rect.left(), rect.top(), rect.width(), mainHeight(location));
    const Columns c = columns(main);
    const QFont body = fonts::chartFont(11);
    const int top = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const auto cell = [](const QRectF &r) { return padded(r).adjusted(0, Pad, 0, -Pad); };
    const auto lineAt = [&](const QRectF &r, int n) {
        return QRectF(cell(r).left(), cell(r).top() + n * LineHeight, cell(r).width(), LineHeight);
    };

    m_canvas.text(lineAt(c.mark, 0), QString::fromStdString(opening.mark),
                  fonts::chartFont(12, {.bold = true}), top, Ink);
    if (!derived.warnings.empty())
        paintWarningMark(lineAt(c.mark, 1).topLeft() + QPointF(0, 4));
    m_canvas.text(cell(c.location), QString::fromStdString(opening.location), body, top, Ink);
    m_canvas.text(lineAt(c.measured, 0), QString::fromStdString(opening.measured), body, top, Ink);
    m_canvas.text(lineAt(c.measured, 1), fromUtf8(catalogue::UnitText(opening.unit)),
                  fonts::chartFont(10), top, Muted);
    m_canvas.text(lineAt(c.quantity, 0), QString::number(opening.quantity),
                  fonts::chartFont(12, {.bold = true}), top, Ink);

    if (opening.size) {
        m_canvas.text(lineAt(c.size, 0), QString::fromStdString(opening.size->size),
                      fonts::chartFont(12, {.bold = true}), top, Ink);
        m_canvas.text(lineAt(c.size, 1), QString::fromStdString(opening.size->type), body, top,
                      Ink);
        m_canvas.text(lineAt(c.size, 2), QString::fromStdString(opening.size->line),
                      fonts::chartFont(10), top, Muted);
        if (const catalogue::PictureRef *ref = catalogue::FindSizePicture(
                opening.size->line, opening.size->type, opening.size->size)) {
            const QImage drawing = listPicture(*ref);
            QRectF target(QPointF(), QSizeF(drawing.size()) * ScheduleDrawingScale);
            target.moveCenter(c.drawing.center());
            m_canvas.image(target, drawing);
            m_canvas.frame(target, 0.5, Rule);
        }
    } else {
        m_canvas.text(lineAt(c.size, 0), words::noSize(), fonts::chartFont(11, {.italic = true}),
                      top, Muted);
    }

    if (derived.roughOpening) {
        m_canvas.text(lineAt(c.opening, 0), fromUtf8(derived.feetInches()), body, top, Ink);
        m_canvas.text(lineAt(c.opening, 1), fromUtf8(derived.millimetres()), body, top, Ink);
    } else if (opening.size) {
        m_canvas.text(
            QRectF(cell(c.opening).topLeft(), QSizeF(cell(c.opening).width(), 2 * LineHeight)),
            QCoreApplication::translate("PdfChartWriter", PdfChartWriter::NoOpeningMark),
            fonts::chartFont(10, {.italic = true}), top, Muted);
    }
    if (derived.gaps) {
        m_canvas.text(lineAt(c.gaps, 0),
                      words::widthGap(catalogue::GapText(derived.gaps->widthGapMm)), body, top,
                      Ink);
        m_canvas.text(lineAt(c.gaps, 1),
                      words::heightGap(catalogue::GapText(derived.gaps->heightGapMm)), body, top,
                      Ink);
    }

    // The note and the warnings run under the row, across all but the mark.
    const qreal left = c.location.left() + Pad;
    const qreal width = rect.right() - Pad - left;
    qreal y = main.bottom();
    if (!opening.note.empty()) {
        const QString note = words::note(opening.note);
        const QFont font = fonts::chartFont(10, {.italic = true});
        const qreal height = textHeight(note, font, width);
        m_canvas.text(QRectF(left, y, width, height), note, font, top, Ink);
        y += height + 2;
    }
    for (const catalogue::Message &warning : derived.warnings) {
        const QString sentence = QString::fromStdString(catalogue::Say(warning, m_language));
        const QFont font = fonts::chartFont(10, {.bold = true});
        const qreal height = textHeight(sentence, font, width - 18);
        paintWarningMark(QPointF(left, y + 1));
        m_canvas.text(QRectF(left + 18, y, width - 18, height), sentence, font, top, Warn);
        y += height + 2;
    }
}

void SchedulePdfWriter::paintWarningMark(QPointF topLeft) const
{
    const QRectF box(topLeft, QSizeF(13, 13));
    m_canvas.painter()->setPen(Qt::NoPen);
    m_canvas.painter()->setBrush(Warn);
    m_canvas.painter()->drawEllipse(m_canvas.device(box));
    m_canvas.text(box, QString::fromLatin1(WarningMark), fonts::chartFont(10, {.bold = true}),
                  Qt::AlignCenter, Qt::white);
}

void SchedulePdfWriter::paintSummaryHeader(const QRectF &rect) const
{
    m_canvas.fill(rect, HeaderFill);
    const SummaryColumns c = summaryColumns(rect);
    const QFont font = fonts::chartFont(10, {.bold = true});
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    m_canvas.text(padded(c.line), words::productLine(), font, flags, Ink);
    m_canvas.text(padded(c.type), words::type(), font, flags, Ink);
    m_canvas.text(padded(c.size), words::size(), font, flags, Ink);
    m_canvas.text(padded(c.feet), words::feetInches(), font, flags, Ink);
    m_canvas.text(padded(c.mm), words::millimetres(), font, flags, Ink);
    m_canvas.text(padded(c.quantity), words::quantity(), font, Qt::AlignRight | Qt::AlignVCenter,
                  Ink);
}

void SchedulePdfWriter::paintSummaryLine(int index, const QRectF &rect) const
{
    const catalogue::OrderLine &order = m_summary.lines[size_t(index)];
    if (index % 2 == 1)
        m_canvas.fill(rect, Shade);
    m_canvas.line(rect.topLeft(), rect.topRight(), 0.5, Rule);
    m_canvas.line(rect.bottomLeft(), rect.bottomRight(), 0.5, Rule);
    const SummaryColumns c = summaryColumns(rect);
    const QFont font = fonts::chartFont(11);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    m_canvas.text(padded(c.line), fromUtf8(order.line->brand), font, flags, Ink);
    m_canvas.text(padded(c.type), fromUtf8(order.type->windowType), font, flags, Ink);
    m_canvas.text(padded(c.size), fromUtf8(order.size), fonts::chartFont(11, {.bold = true}), flags,
                  Ink);
    if (const catalogue::RoughOpening *opening =
            catalogue::FindRoughOpening(order.line->brand, order.type->windowType, order.size)) {
        m_canvas.text(padded(c.feet), fromUtf8(opening->feetInches), font, flags, Ink);
        m_canvas.text(padded(c.mm), fromUtf8(opening->millimetres), font, flags, Ink);
    } else {
        m_canvas.text(padded(c.feet),
                      QCoreApplication::translate("PdfChartWriter", PdfChartWriter::NoOpeningMark),
                      fonts::chartFont(10, {.italic = true}), flags, Muted);
    }
    m_canvas.text(padded(c.quantity), QString::number(order.quantity),
                  fonts::chartFont(11, {.bold = true}), Qt::AlignRight | Qt::AlignVCenter, Ink);
}

void SchedulePdfWriter::paintSummaryFoot(const QRectF &rect) const
{
    int ordered = 0;
    for (const catalogue::OrderLine &order : m_summary.lines)
        ordered += order.quantity;
    const SummaryColumns c =
        summaryColumns(QRectF(rect.topLeft(), QSizeF(rect.width(), SummaryLineHeight)));
    m_canvas.text(padded(c.line), words::total(), fonts::chartFont(11, {.bold = true}),
                  Qt::AlignLeft | Qt::AlignVCenter, Ink);
    m_canvas.text(padded(c.quantity), QString::number(ordered),
                  fonts::chartFont(11, {.bold = true}), Qt::AlignRight | Qt::AlignVCenter, Ink);
    if (m_summary.unsizedOpenings > 0) {
        const QRectF second = rect.adjusted(Pad, SummaryLineHeight, -Pad, 0);
        m_canvas.text(second, words::unsized(m_summary.unsizedOpenings, m_summary.unsizedQuantity),
                      fonts::chartFont(11, {.bold = true}), Qt::AlignLeft | Qt::AlignVCenter, Warn);
    }
}

} // namespace chart

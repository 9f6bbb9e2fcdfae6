#include "chart/ScheduleLayout.h"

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

namespace {

// The words that stand between two measures: " / " between the measures of
// one direction, " x " (and its other spellings) between width and height.
bool isSeparator(const QString &word)
{
    static const QStringList separators = {QStringLiteral("/"),     QStringLiteral("x"),
                                           QStringLiteral("X"),     QStringLiteral("\u00d7"),
                                           QStringLiteral("*"),     QStringLiteral("by"),
                                           QStringLiteral("\u314c")};
    return separators.contains(word);
}

// Whether a line may break at the space between two words. Not inside a
// measure: a whole number keeps its fraction ("36 1/2", "3'-0 1/2\""), the
// feet their inches ("5'- 4\""), a length its unit ("48 in"); and a
// separator stays at the end of the line with the measure before it, so a
// line never starts with " / " or " x ".
bool breaksBetween(const QString &before, const QString &after)
{
    static const QRegularExpression fraction(QStringLiteral("^\\d+/\\d+"));
    static const QRegularExpression unit(QStringLiteral("^(in|inch|inches|ft|feet|mm|cm|m)\\W*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endsInNumber(QStringLiteral("[\\d\"\u2033\u201d]$"));
    static const QRegularExpression endsInFeet(QStringLiteral("['\u2032\u2019]-?$"));
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\d"));
    static const QRegularExpression endsInDigit(QStringLiteral("\\d$"));
    if (isSeparator(after))
        return false;
    if (before.contains(endsInDigit) && after.contains(fraction))
        return false;
    if (before.contains(endsInNumber) && after.contains(unit))
        return false;
    if (before.contains(endsInFeet) && after.contains(startsWithNumber))
        return false;
    return true;
}

} // namespace

// Texts measured and broken into lines as the device sets them, in points.
class ScheduleLayout::Measure
{
public:
    explicit Measure(const QPaintDevice &device)
        : m_device(device), m_scale(qreal(device.logicalDpiY()) / 72)
    {}

    qreal width(const QString &text, const QFont &font) const
    {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_scale;
    }

    // The text in lines no wider than width, from the top left corner at;
    // the lines at least leastPitch apart.
    Paragraph paragraph(const QString &text, const QFont &font, QPointF at, qreal width,
                        qreal leastPitch = 0) const
    {
        Paragraph p;
        // A block is laid out once to learn its height and again where it
        // is placed: the second time the lines are known.
        const QString key = font.key() + u'\n' + QString::number(width, 'g', 17) + u'\n' + text;
        auto known = m_set.constFind(key);
        if (known == m_set.constEnd()) {
            Set set{lines(text, font, width), 0};
            for (const QString &line : std::as_const(set.lines))
                set.height = std::max(set.height, height(line, font));
            known = m_set.insert(key, set);
        }
        p.lines = known->lines;
        p.lineHeight = p.lines.isEmpty() ? 0 : std::max(leastPitch, known->height);
        p.rect = QRectF(at, QSizeF(width, qreal(p.lines.size()) * p.lineHeight));
        return p;
    }

private:
    // One line's height as Qt sets a wrapped text's lines: its fonts' ascent,
    // descent and leading, a fallback face's (Hangul's) where it has one.
    qreal height(const QString &line, const QFont &font) const
    {
        QTextLayout layout(line, font, &m_device);
        layout.beginLayout();
        QTextLine set = layout.createLine();
        if (!set.isValid()) {
            layout.endLayout();
            const QFontMetricsF metrics(font, &m_device);
            return (metrics.height() + std::max<qreal>(0, metrics.leading())) / m_scale;
        }
        set.setLineWidth(1e9);
        layout.endLayout();
        return (set.ascent() + set.descent() + std::max<qreal>(0, set.leading())) / m_scale;
    }

    bool fits(const QString &line, const QFont &font, qreal room) const
    {
        return width(line, font) <= room + 0.01;
    }

    // Line by line as a reader fills them: each takes what fits of the
    // pieces a line may break between; a piece wider than a line alone is
    // broken at its spaces after all, and a word wider than it anywhere.
    QStringList lines(const QString &text, const QFont &font, qreal room) const
    {
        static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
        QStringList lines;
        if (text.isEmpty())
            return lines;
        for (const QString &given : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            const QStringList words = given.split(blanks, Qt::SkipEmptyParts);
            if (words.isEmpty()) {
                lines << QString();
                continue;
            }
            QStringList pieces{words.front()};
            for (qsizetype i = 1; i < words.size(); ++i) {
                if (breaksBetween(words[i - 1], words[i]))
                    pieces << words[i];
                else
                    pieces.back() += u' ' + words[i];
            }
            QString line;
            for (const QString &piece : std::as_const(pieces)) {
                const QString longer = line.isEmpty() ? piece : line + u' ' + piece;
                if (fits(longer, font, room)) {
                    line = longer;
                    continue;
                }
                if (!line.isEmpty())
                    lines << line;
                line = piece;
                if (fits(line, font, room))
                    continue;
                QStringList parts = broken(piece, font, room);
                line = parts.takeLast();
                lines << parts;
            }
            lines << line;
        }
        return lines;
    }

    // A piece too wide for a line, in lines: at its spaces, and a word too
    // wide by itself between its characters.
    QStringList broken(const QString &piece, const QFont &font, qreal room) const
    {
        QStringList lines;
        QString line;
        const auto add = [&](const QString &part, QChar space) {
            const QString longer = line.isEmpty() ? part : line + space + part;
            if (fits(longer, font, room) || line.isEmpty()) {
                line = longer;
            } else {
                lines << line;
                line = part;
            }
        };
        for (const QString &word : piece.split(u' ')) {
            if (fits(word, font, room)) {
                add(word, u' ');
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
                line.clear();
            }
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = graphemes.toNextBoundary(); to > 0;
                 to = graphemes.toNextBoundary()) {
                const QString grapheme = word.mid(from, to - from);
                from = to;
                if (fits(line + grapheme, font, room) || line.isEmpty()) {
                    line += grapheme;
                } else {
                    lines << line;
                    line = grapheme;
                }
            }
        }
        lines << line;
        return lines;
    }

    const QPaintDevice &m_device;
    qreal m_scale; // device units per point
    // Texts broken into lines, by font, width and text; with their tallest line.
    struct Set
    {
        QStringList lines;
        qreal height;
    };
    mutable QHash<QString, Set> m_set;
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

QFont ScheduleLayout::headingFont()
{
    return fonts::chartFont(10, {.bold = true});
}

QFont ScheduleLayout::markFont()
{
    return fonts::chartFont(12, {.bold = true});
}

QFont ScheduleLayout::locationFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::measuredFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::unitFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::diagonalsFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::quantityFont()
{
    return fonts::chartFont(12, {.bold = true});
}

QFont ScheduleLayout::sizeFont()
{
    return fonts::chartFont(12, {.bold = true});
}

QFont ScheduleLayout::noSizeFont()
{
    return fonts::chartFont(11, {.italic = true});
}

QFont ScheduleLayout::typeFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::lineFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::roughOpeningFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::roughOpeningMissingFont()
{
    return fonts::chartFont(10, {.italic = true});
}

QFont ScheduleLayout::gapFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::noteFont()
{
    return fonts::chartFont(10, {.italic = true});
}

QFont ScheduleLayout::warningFont()
{
    return fonts::chartFont(10, {.bold = true});
}

QFont ScheduleLayout::summaryHeadingFont()
{
    return fonts::chartFont(15, {.bold = true});
}

QFont ScheduleLayout::summaryFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::summaryBoldFont()
{
    return fonts::chartFont(11, {.bold = true});
}

// The catalogue's texts fit their columns on one line: the widest of every
// size it lists, not of this job's alone, so that every schedule's table
// looks alike. The gaps are the job's own numbers.
ScheduleLayout::ColumnWidths ScheduleLayout::columnWidths(const ScheduleModel &model,
                                                          const Measure &measure)
{
    const SchedulePdfWriter::Words words = SchedulePdfWriter::words();
    const auto widest = [&](qreal least, const QFont &font, const QString &heading,
                            const auto &textOf) {
        qreal width = measure.width(heading, headingFont());
        for (const ChartRow &row : chartRows())
            width = std::max(width, measure.width(textOf(row), font));
        return std::max(least, width + 2 * Pad);
    };
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), s.size()); };
    const auto brand = [&](const ChartRow &row) { return text(row.brand->brand); };
    const auto type = [&](const ChartRow &row) { return text(row.type->windowType); };
    const auto size = [&](const ChartRow &row) { return text(row.size); };
    const auto feet = [&](const ChartRow &row) {
        return row.opening ? text(row.opening->feetInches) : QString();
    };
    const auto mm = [&](const ChartRow &row) {
        return row.opening ? text(row.opening->millimetres) : QString();
    };
    const QStringList &table = words.tableHeader; // Mark, Location, ... as the columns go
    const QStringList &summary = words.summaryHeader;
    const QString &sizeHeading = table[4], &openingHeading = table[6], &gapHeading = table[7];

    ColumnWidths w;
    // Widths in points for a landscape page's 770 pt, at the least.
    w.size = std::max({widest(140, typeFont(), sizeHeading, type),
                       widest(140, sizeFont(), sizeHeading, size),
                       widest(140, lineFont(), sizeHeading, brand),
                       measure.width(words.noneChosen, noSizeFont()) + 2 * Pad});
    w.opening = std::max(widest(130, roughOpeningFont(), openingHeading, feet),
                         widest(130, roughOpeningFont(), openingHeading, mm));
    w.gaps = std::max(62.0, measure.width(gapHeading, headingFont()) + 2 * Pad);
    for (const ScheduleModel::Opening &opening : model.openings)
        for (const QString &gap : {opening.widthGap, opening.heightGap})
            w.gaps = std::max(w.gaps, measure.width(gap, gapFont()) + 2 * Pad);

    w.line = widest(0, summaryFont(), summary[0], brand);
    w.type = widest(0, summaryFont(), summary[1], type);
    w.summarySize = widest(0, summaryBoldFont(), summary[2], size);
    w.feet = widest(0, summaryFont(), summary[3], feet);
    w.mm = widest(0, summaryFont(), summary[4], mm);
    return w;
}

ScheduleLayout::Columns ScheduleLayout::columns(const QRectF &r) const
{
    // The location column takes what the paper gives more or less.
    const qreal mark = 54, measured = 108, quantity = 34, drawing = 82;
    const qreal location = r.width() - (mark + measured + quantity + m_widths.size + drawing +
                                        m_widths.opening + m_widths.gaps);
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
    c.size = next(m_widths.size);
    c.drawing = next(drawing);
    c.opening = next(m_widths.opening);
    c.gaps = next(m_widths.gaps);
    return c;
}

ScheduleLayout::SummaryColumns ScheduleLayout::summaryColumns(const QRectF &r) const
{
    // The five columns share the width alike, as far as each one's texts
    // allow: a column that needs more has it, and the others share the rest.
    const qreal quantity = 70;
    std::array<qreal, 5> needs = {m_widths.line, m_widths.type, m_widths.summarySize, m_widths.feet,
                                  m_widths.mm};
    std::array<bool, 5> given{};
    std::array<qreal, 5> widths{};
    qreal left = r.width() - quantity;
    for (bool more = true; more;) {
        more = false;
        const auto open = std::count(given.begin(), given.end(), false);
        const qreal share = open > 0 ? left / qreal(open) : 0;
        for (size_t i = 0; i < needs.size(); ++i) {
            if (!given[i] && needs[i] > share) {
                given[i] = true;
                widths[i] = needs[i];
                left -= needs[i];
                more = true;
            }
        }
        if (!more)
            for (size_t i = 0; i < needs.size(); ++i)
                if (!given[i])
                    widths[i] = share;
    }
    SummaryColumns c;
    qreal x = r.left();
    const auto next = [&](qreal width) {
        const QRectF cell(x, r.top(), width, r.height());
        x += width;
        return cell;
    };
    c.line = next(widths[0]);
    c.type = next(widths[1]);
    c.size = next(widths[2]);
    c.feet = next(widths[3]);
    c.mm = next(widths[4]);
    c.quantity = QRectF(r.right() - quantity, r.top(), quantity, r.height());
    return c;
}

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
    const QRectF row(contentRect().left(), 0, contentRect().width(), 0);
    const auto header = [&](const std::vector<QRectF> &cells, const QStringList &texts) {
        std::vector<Paragraph> paragraphs;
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
    m_tableHeaderHeight = std::max({TableHeaderHeight, tallest(m_tableHeader) + 2 * LinePad,
                                    tallest(m_summaryHeader) + 2 * LinePad});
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
    y += std::max(30.0, t.name.rect.height());
    t.site = measure.paragraph(model.site, siteFont(), QPointF(left, y), width);
    y += t.site.rect.height() + 8;
    t.overview = measure.paragraph(model.overview, overviewFont(), QPointF(left, y), width, 18);
    y += std::max(18.0, t.overview.rect.height());
    // The warned line's room is kept when no opening has warnings, so the
    // table starts at one height on every schedule.
    if (!model.warnedOpenings.isEmpty()) {
        t.warned = measure.paragraph(model.warnedOpenings, warnedFont(), QPointF(left, y),
                                     width - 6 - WarningMarkSize, 18);
        const qsizetype last = t.warned.lines.size() - 1;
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
    const qreal cellsHeight =
        std::max({MinCellsHeight, lowest - rect.top() + Pad, drawing.height() + 2 * Pad});
    o.cells = QRectF(rect.left(), rect.top(), rect.width(), cellsHeight);
    if (!opening.drawing.isNull()) {
        o.drawing = QRectF(QPointF(), drawing);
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
        const QSizeF size =
            QSizeF(photo.size()).scaled(QSizeF(PhotoMaxWidth, PhotoHeight), Qt::KeepAspectRatio);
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
    if (!order.feetInches.isEmpty()) {
        l.feetInches = cell(c.feet, order.feetInches, summaryFont());
        l.millimetres = cell(c.mm, order.millimetres, summaryFont());
    } else {
        l.feetInches = cell(c.feet, order.roughOpeningMissing, roughOpeningMissingFont());
        l.millimetres = cell(c.mm, {}, summaryFont());
    }
    l.quantity = cell(c.quantity, QString::number(order.quantity), summaryBoldFont());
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
    m_pages.assign(1, {});
    qreal y = content.top();
    const auto newPage = [&] {
        m_pages.emplace_back();
        y = content.top();
    };
    // A block taller than a page is cut at the page's end rather than lost.
    const auto place = [&](Kind kind, int index, qreal height) {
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

    m_title =
        titleAt(place(Kind::Title, -1, titleAt(fromTop, model, measure).bottom), model, measure);
    y += SectionGap / 2;

    const int openings = int(model.openings.size());
    m_openings.clear();
    for (int i = 0; i < openings; ++i) {
        const ScheduleModel::Opening &opening = model.openings[size_t(i)];
        const qreal height =
            std::min(openingAt(fromTop, opening, measure).bottom, content.height() - header);
        const bool first = i == 0;
        if (room() < (first ? header : 0) + height)
            newPage();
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
        if (room() < height + (i == lines - 1 ? footHeight : 0)) {
            newPage();
            place(Kind::SummaryHeader, -1, header);
        }
        m_summaryLines.push_back(summaryLineAt(place(Kind::SummaryLine, i, height),
                                               model.orderLines[size_t(i)], measure));
    }
    if (room() < footHeight)
        newPage();
    m_summaryFoot = summaryFootAt(place(Kind::SummaryFoot, -1, footHeight), model, measure);
}

} // namespace chart

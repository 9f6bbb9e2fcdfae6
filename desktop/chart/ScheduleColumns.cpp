// The columns of the schedule's table and of the order summary.
#include "chart/ScheduleLayout.h"

#include "chart/ChartRow.h"
#include "chart/ScheduleMeasure.h"
#include "chart/SchedulePdfWriter.h"

#include <algorithm>

namespace chart {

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

} // namespace chart

/*
 * Turns the result of a fit search into a wrapped, aligned table for people or into CSV records.
 * query() phrases what was searched for, and its text is passed on to table() or noFit(), which
 * build their sentences around it. Both forms take gaps from millimetres() and the warning from
 * one helper, so they show the same figures, and they keep the order in which the matches arrive.
 */
#include "chart/FitReport.h"

#include "chart/CsvChartWriter.h"

#include <QStringList>
#include <array>

namespace chart {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The measured lengths as they were understood, with every digit they have.
QString exact(double mm)
{
    // Up to ten significant digits without trailing zeros: 927.1 stays 927.1 and 25 prints as 25,
    // not 25.0.
    return QString::number(mm, 'g', 10);
}

// A size takes two lines: its name and gaps in columns, then its stored
// rough-opening texts, and the warning when its two texts disagree.
constexpr int NameColumns = 3;
constexpr int GapColumns = 3;
using Cells = std::array<QString, NameColumns + GapColumns>;
constexpr std::string_view Separator = "  ";

// The order has to match the heading row that table() puts first: three names, then width, height
// and total gap.
Cells cells(const catalogue::FitMatch &match)
{
    return {text(match.brand->brand),
            text(match.type->windowType),
            text(match.size),
            FitReport::millimetres(match.widthGapMm),
            FitReport::millimetres(match.heightGapMm),
            FitReport::millimetres(match.totalGapMm())};
}

QString warning(const catalogue::FitMatch &match)
{
    return match.disagreementMm ? text(catalogue::DisagreementWarning(*match.disagreementMm))
                                : QString();
}

} // namespace

QString FitReport::millimetres(double mm)
{
    return QString::number(mm, 'f', 1);
}

QString FitReport::gapMeaning()
{
    return QStringLiteral("The gap is the room left between the rough opening and the measured "
                          "opening, for shims.");
}

QString FitReport::query(const QString &typed, const catalogue::Opening &measured,
                         double toleranceMm)
{
    QString shown = typed.trimmed();
    for (QChar &c : shown) {
        // A tab or line break in the typed text would otherwise break up the sentence it is quoted
        // in.
        if (c.isSpace())
            c = QLatin1Char(' ');
    }
    // One arg() call with all the texts replaces the markers in a single pass, so a %2 inside the
    // typed text is left alone.
    return QStringLiteral("%1 (%2 x %3 mm) within %4 mm")
        .arg(shown, exact(measured.widthMm), exact(measured.heightMm), exact(toleranceMm));
}

QString FitReport::noFit(const QString &query, const catalogue::FitAnswer &answer)
{
    if (answer.swappedHint.empty())
        return QStringLiteral("No size fits %1.").arg(query);
    return QStringLiteral("No size fits %1; %2.").arg(query, text(answer.swappedHint));
}

// Breaks text at spaces. Leading spaces are kept on the first line, later lines start with indent
// spaces, and runs of spaces between words shrink to one. A word longer than Columns is not split
// but gets a line to itself.
QString FitReport::wrapped(const QString &text, int indent)
{
    QString out;
    const QString margin(indent, QLatin1Char(' '));
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    QString line = text.left(lead);
    // The length of line cannot tell this, since a fresh line may already hold its margin.
    bool empty = true; // no word on the line yet
    for (const QString &word : text.mid(lead).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!empty && line.size() + 1 + word.size() > Columns) {
            out += line + QLatin1Char('\n');
            line = margin;
            empty = true;
        }
        if (!empty)
            line += QLatin1Char(' ');
        line += word;
        empty = false;
    }
    return out + line;
}

QByteArray FitReport::table(const QString &query, const catalogue::FitAnswer &answer,
                            const QString &measuresNote)
{
    QString out;
    if (!measuresNote.isEmpty())
        out += wrapped(measuresNote) + QLatin1Char('\n');
    if (answer.matches.empty())
        return (out + wrapped(noFit(query, answer)) + QLatin1Char('\n')).toUtf8();

    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    std::vector<Cells> rows = {{text(brand), text(type), text(size), QStringLiteral("Width"),
                                QStringLiteral("Height"), QStringLiteral("Total")}};
    for (const catalogue::FitMatch &match : answer.matches)
        rows.push_back(cells(match));
    // Starts at zero and grows to the longest text of each column, headings included.
    std::array<qsizetype, NameColumns + GapColumns> widths{};
    for (const Cells &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    auto columns = [&](const Cells &row) {
        QString line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += QLatin1String(Separator.data(), qsizetype(Separator.size()));
            line += c < NameColumns ? row[c].leftJustified(widths[c])
                                    : row[c].rightJustified(widths[c]);
        }
        return line;
    };

    out += wrapped(QStringLiteral("Sizes whose rough opening fits %1, nearest first. %2")
                       .arg(query, gapMeaning())) +
           QStringLiteral("\n\n");
    // "Gap (mm)" over the three gap columns.
    const QString names = columns(rows.front());
    // The 4 is the two separators of two characters between the three gap columns. With widths 5,
    // 6 and 5 the block is 16 + 4 = 20 characters, so the 8 characters of the heading get 12
    // spaces before them within it.
    const qsizetype gapsStart = names.size() - (widths[3] + widths[4] + widths[5] + 4);
    out += QString(gapsStart, QLatin1Char(' ')) +
           QStringLiteral("Gap (mm)").rightJustified(names.size() - gapsStart) + QLatin1Char('\n');
    out += names.trimmed() + QLatin1Char('\n');
    for (std::size_t i = 0; i < answer.matches.size(); ++i) {
        const catalogue::FitMatch &match = answer.matches[i];
        // rows[0] is the heading, so match i stands in rows[i + 1].
        out += columns(rows[i + 1]).trimmed() + QLatin1Char('\n');
        out += wrapped(QStringLiteral("  Rough opening %1, %2 mm")
                           .arg(text(match.opening->feetInches), text(match.opening->millimetres)),
                       4) +
               QLatin1Char('\n');
        if (match.disagreementMm)
            out += wrapped(QStringLiteral("  Warning: ") + warning(match), 4) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray FitReport::csv(std::span<const catalogue::FitMatch> matches)
{
    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    // The chart's five columns come first and four more follow; the records below must list their
    // fields in this same order.
    QByteArray all = CsvChartWriter::line({brand, type, size, feetInches, mm, "Width gap (mm)",
                                           "Height gap (mm)", "Total gap (mm)", "Warning"});
    auto view = [](const QByteArray &bytes) {
        return std::string_view(bytes.constData(), std::size_t(bytes.size()));
    };
    for (const catalogue::FitMatch &match : matches) {
        // These arrays are named because view() only borrows their bytes, which must last until
        // line() has returned.
        const QByteArray width = millimetres(match.widthGapMm).toLatin1();
        const QByteArray height = millimetres(match.heightGapMm).toLatin1();
        const QByteArray total = millimetres(match.totalGapMm()).toLatin1();
        const QByteArray note = warning(match).toUtf8();
        all += CsvChartWriter::line({match.brand->brand, match.type->windowType, match.size,
                                     match.opening->feetInches, match.opening->millimetres,
                                     view(width), view(height), view(total), view(note)});
    }
    return all;
}

} // namespace chart

/*
 * Formats the answer to a fit query, as a table for a terminal or as CSV. For the table each match
 * becomes a row of cells, the columns are sized by display width and not by character count, and
 * sentences are broken by wrapped(). The CSV reuses the column names and quoting of CsvChartWriter
 * and adds the gaps and the warning. The functions only build text; writing it is left to the
 * caller.
 */
#include "chart/FitReport.h"

#include "chart/CsvChartWriter.h"

#include <QCoreApplication>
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
    // Up to ten significant digits without trailing zeros: 36 1/2 inches is shown as 927.1 and 36
    // 1/16 inches as 915.9875.
    return QString::number(mm, 'g', 10);
}

// A size takes two lines: its name and gaps in columns, then its stored
// rough-opening texts, and the warning when its two texts disagree.
constexpr int NameColumns = 3;
constexpr int GapColumns = 3;
using Cells = std::array<QString, NameColumns + GapColumns>;
constexpr std::string_view Separator = "  ";

// The order must match the heading row in table(): the first NameColumns cells are names, the rest
// gaps.
Cells cells(const measure::FitMatch &match)
{
    return {text(match.brand->brand),
            text(match.type->windowType),
            text(match.size),
            FitReport::millimetres(match.widthGapMm),
            FitReport::millimetres(match.heightGapMm),
            FitReport::millimetres(match.totalGapMm())};
}

QString said(const messages::Message &message, messages::Language language)
{
    return QString::fromStdString(messages::Say(message, language));
}

// Empty when the two texts agree, which leaves the CSV's Warning field empty.
QString warning(const measure::FitMatch &match, messages::Language language)
{
    return match.disagreementMm
               ? said(measure::DisagreementWarning(*match.disagreementMm), language)
               : QString();
}

// The text with blanks after (left) or before it, to width terminal columns.
QString justified(const QString &text, qsizetype width, bool left)
{
    // Never negative: text wider than the column is returned whole, without blanks.
    const QString blanks(std::max<qsizetype>(0, width - FitReport::displayWidth(text)),
                         QLatin1Char(' '));
    return left ? text + blanks : blanks + text;
}

} // namespace

qsizetype FitReport::displayWidth(const QString &text)
{
    qsizetype width = 0;
    // Goes by code points, so a character stored as a surrogate pair is counted once. "Size" takes
    // 4 columns, and two Hangul syllables take 4 as well.
    for (const char32_t c : text.toUcs4()) {
        // Hangul, its jamo, CJK and full-width forms take two columns.
        const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
                          (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
                          (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
                          (c >= 0xffe0 && c <= 0xffe6);
        width += wide ? 2 : 1;
    }
    return width;
}

// One fixed decimal, so that right-justified gaps line up at the point: 6 becomes 6.0.
QString FitReport::millimetres(double mm)
{
    return QString::number(mm, 'f', 1);
}

QString FitReport::gapMeaning()
{
    return QCoreApplication::translate(
        "FitReport", "The gap is the room left between the rough opening and the measured "
                     "opening, for shims.");
}

QString FitReport::query(const QString &typed, const measure::Opening &measured,
                         double toleranceMm)
{
    QString shown = typed.trimmed();
    // Tabs and line breaks in the typed text become blanks, which keeps the sentence on one line
    // when it is reported.
    for (QChar &c : shown) {
        if (c.isSpace())
            c = QLatin1Char(' ');
    }
    // All four places are filled in a single pass, so a "%2" inside the typed text stays as it is.
    // Typing 36 1/2 x 48 with a tolerance of 10 gives "36 1/2 x 48 (927.1 x 1219.2 mm) within 10
    // mm".
    return QCoreApplication::translate("FitReport", "%1 (%2 x %3 mm) within %4 mm")
        .arg(shown, exact(measured.widthMm), exact(measured.heightMm), exact(toleranceMm));
}

// The hint, when there is one, is joined to the same sentence after a semicolon.
QString FitReport::noFit(const QString &query, const measure::FitAnswer &answer,
                         messages::Language language)
{
    if (answer.swappedHint.empty())
        return QCoreApplication::translate("FitReport", "No size fits %1.").arg(query);
    return QCoreApplication::translate("FitReport", "No size fits %1; %2.")
        .arg(query, said(answer.swappedHint, language));
}

// Breaks text between words so that lines stay within Columns, starting each further line with
// indent blanks. Runs of blanks between words shrink to one. A word wider than a line is not cut;
// it stands on a line of its own. The result has no line break at its end, so callers add one.
QString FitReport::wrapped(const QString &text, int indent)
{
    QString out;
    const QString margin(indent, QLatin1Char(' '));
    // The leading blanks are set aside first, because splitting with SkipEmptyParts would lose
    // them and with them the first line's indent.
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    QString line = text.left(lead);
    bool empty = true; // no word on the line yet
    for (const QString &word : text.mid(lead).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank that would go before the word. Testing empty first avoids breaking a
        // line that holds only its margin, which would leave a blank line before an overlong word.
        if (!empty && displayWidth(line) + 1 + displayWidth(word) > Columns) {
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

QByteArray FitReport::table(const QString &query, const measure::FitAnswer &answer,
                            const QString &measuresNote, messages::Language language)
{
    QString out;
    if (!measuresNote.isEmpty())
        out += wrapped(measuresNote) + QLatin1Char('\n');
    // Without matches there are no columns to lay out, so the sentence takes the table's place,
    // still after the measures note.
    if (answer.matches.empty())
        return (out + wrapped(noFit(query, answer, language)) + QLatin1Char('\n')).toUtf8();

    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    // The CSV's column names, which stay English there, in the table's language.
    std::vector<Cells> rows = {{QCoreApplication::translate("CsvChartWriter", brand.data()),
                                QCoreApplication::translate("CsvChartWriter", type.data()),
                                QCoreApplication::translate("CsvChartWriter", size.data()),
                                QCoreApplication::translate("FitReport", "Width"),
                                QCoreApplication::translate("FitReport", "Height"),
                                QCoreApplication::translate("FitReport", "Total")}};
    for (const measure::FitMatch &match : answer.matches)
        rows.push_back(cells(match));
    // The heading row is measured along with the matches, so a translated heading wider than its
    // data widens the column.
    std::array<qsizetype, NameColumns + GapColumns> widths{};
    for (const Cells &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    // Names are set to the left and gaps to the right. Each cell is padded to its column's width,
    // so all rows come out equally wide.
    auto columns = [&](const Cells &row) {
        QString line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += QLatin1String(Separator.data(), qsizetype(Separator.size()));
            line += justified(row[c], widths[c], c < NameColumns);
        }
        return line;
    };

    out += wrapped(QCoreApplication::translate(
                       "FitReport", "Sizes whose rough opening fits %1, nearest first. %2")
                       .arg(query, gapMeaning())) +
           QStringLiteral("\n\n");
    // "Gap (mm)" over the three gap columns.
    const QString names = columns(rows.front());
    const qsizetype gapsStart = displayWidth(names) - (widths[3] + widths[4] + widths[5] + 4);
    // Set to the right, so the heading ends where the last gap column ends.
    out += QString(gapsStart, QLatin1Char(' ')) +
           justified(QCoreApplication::translate("FitReport", "Gap (mm)"),
                     displayWidth(names) - gapsStart, false) +
           QLatin1Char('\n');
    out += names.trimmed() + QLatin1Char('\n');
    for (std::size_t i = 0; i < answer.matches.size(); ++i) {
        const measure::FitMatch &match = answer.matches[i];
        // Row 0 is the heading, so match i is in row i + 1.
        out += columns(rows[i + 1]).trimmed() + QLatin1Char('\n');
        // The two blanks that open the text indent its first line, and the 4 sets any further
        // lines deeper than that.
        out += wrapped(QCoreApplication::translate("FitReport", "  Rough opening %1, %2 mm")
                           .arg(text(match.opening->feetInches), text(match.opening->millimetres)),
                       4) +
               QLatin1Char('\n');
        if (match.disagreementMm)
            out += wrapped(QCoreApplication::translate("FitReport", "  Warning: ") +
                               warning(match, language),
                           4) +
                   QLatin1Char('\n');
    }
    return out.toUtf8();
}

// Each record starts with the chart's five columns, followed by the gaps and the warning. The
// column names stay English while the warning is in the given language. Without matches only the
// header is returned.
QByteArray FitReport::csv(std::span<const measure::FitMatch> matches,
                          messages::Language language)
{
    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    QByteArray all = CsvChartWriter::line({brand, type, size, feetInches, mm, "Width gap (mm)",
                                           "Height gap (mm)", "Total gap (mm)", "Warning"});
    // The views do not own their text, so the byte arrays below are named locals that live until
    // line() has copied them.
    auto view = [](const QByteArray &bytes) {
        return std::string_view(bytes.constData(), std::size_t(bytes.size()));
    };
    for (const measure::FitMatch &match : matches) {
        // Latin-1 is enough here: QString::number writes plain digits and a point whatever the
        // locale, while the warning may hold Hangul and needs UTF-8.
        const QByteArray width = millimetres(match.widthGapMm).toLatin1();
        const QByteArray height = millimetres(match.heightGapMm).toLatin1();
        const QByteArray total = millimetres(match.totalGapMm()).toLatin1();
        const QByteArray note = warning(match, language).toUtf8();
        all += CsvChartWriter::line({match.brand->brand, match.type->windowType, match.size,
                                     match.opening->feetInches, match.opening->millimetres,
                                     view(width), view(height), view(total), view(note)});
    }
    return all;
}

} // namespace chart

/*
 * Builds the chart's CSV text in memory and hands it to a device in one write. The header and the
 * records both go through line(), which quotes each text with field() and ends the record.
 */
#include "chart/CsvChartWriter.h"

#include <QIODevice>

namespace chart {

namespace {

constexpr std::string_view LineEnd = "\r\n";

} // namespace

QByteArray CsvChartWriter::line(std::initializer_list<std::string_view> fields)
{
    QByteArray out;
    for (std::string_view text : fields) {
        if (!out.isEmpty())
            out += ',';
        out += field(text);
    }
    out.append(LineEnd.data(), qsizetype(LineEnd.size()));
    return out;
}

QByteArray CsvChartWriter::header()
{
    // The binding needs exactly as many names as Columns has entries, so a column added there
    // stops the build here.
    const auto &[brand, type, size, feetInches, millimetres] = Columns;
    return line({brand, type, size, feetInches, millimetres});
}

QByteArray CsvChartWriter::record(const ChartRow &row)
{
    // A size without a stored rough opening keeps its record, with both
    // opening fields empty, so the sheet still lists everything offered.
    const std::string_view feet = row.opening ? row.opening->feetInches : std::string_view();
    const std::string_view mm = row.opening ? row.opening->millimetres : std::string_view();
    return line({row.brand->brand, row.type->windowType, row.size, feet, mm});
}

// Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled too:
// 3'-0" becomes "3'-0""". Text without special characters is returned as it is.
QByteArray CsvChartWriter::field(std::string_view text)
{
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') &&
        !bytes.contains('\n'))
        return bytes;
    QByteArray quoted = bytes;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

bool CsvChartWriter::write(QIODevice &device, std::span<const ChartRow> rows)
{
    QByteArray all = header();
    for (const ChartRow &row : rows)
        all += record(row);
    // A short write counts as a failure, as does the -1 of an error.
    return device.write(all) == all.size();
}

} // namespace chart

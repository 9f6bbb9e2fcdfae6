// The chart as comma-separated values for spreadsheets: a header line, then
// one record per offered size. RFC 4180: CRLF line ends, fields holding a
// comma, a double quote or a line break are quoted with inner quotes doubled.
#pragma once

#include "chart/ChartRow.h"

#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>
#include <span>
#include <string_view>

class QIODevice;

namespace chart {

class CsvChartWriter
{
public:
    // The names of a size's columns, in the header and wherever a size is listed.
    // English in every language, for the programs that read the CSV; the fit
    // table shows them translated.
    static constexpr std::string_view Columns[] = {
        QT_TRANSLATE_NOOP("CsvChartWriter", "Product line"),
        QT_TRANSLATE_NOOP("CsvChartWriter", "Type"), QT_TRANSLATE_NOOP("CsvChartWriter", "Size"),
        QT_TRANSLATE_NOOP("CsvChartWriter", "Rough opening (feet-inches)"),
        QT_TRANSLATE_NOOP("CsvChartWriter", "Rough opening (mm)")};

    static QByteArray header();
    static QByteArray record(const ChartRow &row);
    static QByteArray field(std::string_view text);
    // One record of these fields, quoted as needed, with its CRLF.
    static QByteArray line(std::initializer_list<std::string_view> fields);

    // Writes every row; false when the device refused a write.
    static bool write(QIODevice &device, std::span<const ChartRow> rows);
};

} // namespace chart

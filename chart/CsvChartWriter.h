// The chart as comma-separated values for spreadsheets: a header line, then
// one record per offered size. RFC 4180: CRLF line ends, fields holding a
// comma, a double quote or a line break are quoted with inner quotes doubled.
#pragma once

#include "chart/ChartRow.h"

#include <QByteArray>
#include <span>
#include <string_view>

class QIODevice;

namespace chart {

class CsvChartWriter
{
public:
    static QByteArray header();
    static QByteArray record(const ChartRow &row);
    static QByteArray field(std::string_view text);

    // Writes every row; false when the device refused a write.
    static bool write(QIODevice &device, std::span<const ChartRow> rows);
};

} // namespace chart

#include "chart/FitReport.h"

#include "chart/CsvChartWriter.h"

#include <QStringList>
#include <array>

namespace chart {

namespace {

constexpr int ColumnCount = 8;
using Cells = std::array<QString, ColumnCount>;

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

Cells cells(const catalogue::FitMatch &match)
{
    return {text(match.brand->brand),
            text(match.type->windowType),
            text(match.size),
            text(match.opening->feetInches),
            text(match.opening->millimetres),
            FitReport::millimetres(match.widthGapMm),
            FitReport::millimetres(match.heightGapMm),
            FitReport::millimetres(match.totalGapMm())};
}

// The measured lengths as they were understood, with every digit they have.
QString exact(double mm)
{
    return QString::number(mm, 'g', 10);
}

} // namespace

QString FitReport::millimetres(double mm)
{
    return QString::number(mm, 'f', 1);
}

QString FitReport::query(const catalogue::Opening &measured, double toleranceMm)
{
    return QStringLiteral("%1 x %2 mm within %3 mm")
        .arg(exact(measured.widthMm), exact(measured.heightMm), exact(toleranceMm));
}

QString FitReport::noFit(const QString &query)
{
    return QStringLiteral("No size fits %1.").arg(query);
}

QByteArray FitReport::table(const QString &query, std::span<const catalogue::FitMatch> matches)
{
    if (matches.empty())
        return (noFit(query) + QLatin1Char('\n')).toUtf8();

    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    std::vector<Cells> rows = {{text(brand), text(type), text(size), text(feetInches), text(mm),
                                QStringLiteral("Width gap"), QStringLiteral("Height gap"),
                                QStringLiteral("Total gap")}};
    for (const catalogue::FitMatch &match : matches)
        rows.push_back(cells(match));

    std::array<qsizetype, ColumnCount> widths{};
    for (const Cells &row : rows) {
        for (int c = 0; c < ColumnCount; ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    // Texts to the left, the gaps to the right, two spaces between columns.
    QString out =
        QStringLiteral("Sizes whose rough opening fits %1, nearest first (gaps in mm):\n\n")
            .arg(query);
    for (const Cells &row : rows) {
        QString line;
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                line += QLatin1String("  ");
            line += c < 5 ? row[c].leftJustified(widths[c]) : row[c].rightJustified(widths[c]);
        }
        out += line.trimmed() + QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray FitReport::csv(std::span<const catalogue::FitMatch> matches)
{
    const auto &[brand, type, size, feetInches, mm] = CsvChartWriter::Columns;
    QByteArray all = CsvChartWriter::line(
        {brand, type, size, feetInches, mm, "Width gap (mm)", "Height gap (mm)", "Total gap (mm)"});
    auto view = [](const QByteArray &bytes) {
        return std::string_view(bytes.constData(), std::size_t(bytes.size()));
    };
    for (const catalogue::FitMatch &match : matches) {
        const QByteArray width = millimetres(match.widthGapMm).toLatin1();
        const QByteArray height = millimetres(match.heightGapMm).toLatin1();
        const QByteArray total = millimetres(match.totalGapMm()).toLatin1();
        all += CsvChartWriter::line({match.brand->brand, match.type->windowType, match.size,
                                     match.opening->feetInches, match.opening->millimetres,
                                     view(width), view(height), view(total)});
    }
    return all;
}

} // namespace chart

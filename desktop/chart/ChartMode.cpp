/*
 * Writes the chart of all sizes as CSV, PDF or both from one set of rows. Each format is built
 * completely in a memory buffer and then saved in one go. The PDF path first registers the fonts
 * and opens its output, so a failure there is reported before any page is painted. The first
 * failure ends the run with WriteFailed.
 */
#include "chart/ChartModes.h"

#include "chart/ChartCommand.h"
#include "chart/ChartRow.h"
#include "chart/CommandOutput.h"
#include "chart/CsvChartWriter.h"
#include "chart/OutputFile.h"
#include "chart/PdfChartWriter.h"
#include "fonts/Typefaces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cstdio>
#include <span>
#include <unistd.h>

namespace chart::command {
namespace {

bool writeCsv(const QString &path, std::span<const ChartRow> rows)
{
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    CsvChartWriter::write(csv, rows);
    return save(path, csv.data());
}

bool writePdf(const QString &path, Paper paper, std::span<const ChartRow> rows,
              messages::Language language)
{
    if (const QString why = fonts::registerFiles(fonts::ChartFontFiles); !why.isEmpty()) {
        report(why);
        return false;
    }
    OutputFile out(path);
    if (!out.open()) {
        report(out.errorString());
        return false;
    }

    const bool terminal = isatty(fileno(stderr));
    const QString name = out.displayName();
    PdfChartWriter writer(paper, language);
    // The callback holds references to terminal and name, which are declared before the writer and
    // so outlive it.
    writer.setProgress([&](int page, int pageCount) {
        // On a terminal the line counts up in place; in a log it is written once.
        if (terminal)
            std::fprintf(
                stderr, "\r%s: %s", Program,
                qPrintable(QCoreApplication::translate("quorvel-chart", "writing %1, page %2 of %3")
                               .arg(name)
                               .arg(page)
                               .arg(pageCount)));
        else if (page == pageCount)
            std::fprintf(
                stderr, "%s: %s\n", Program,
                qPrintable(QCoreApplication::translate("quorvel-chart", "writing %1, %2 pages")
                               .arg(name)
                               .arg(pageCount)));
        // Ends the line that was being rewritten in place, so that whatever is printed next starts
        // on its own line.
        if (terminal && page == pageCount)
            std::fputc('\n', stderr);
    });
    // Painted in memory first: a chart is a few hundred kilobytes, and one
    // write lets a failure be told exactly.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writer.write(pdf, rows)) {
        report(QCoreApplication::translate("quorvel-chart",
                                           "cannot write %1: the PDF could not be started")
                   .arg(path));
        return false;
    }
    // Up to here the pages exist only in the buffer; a failed save is reported with the output
    // file's own error text.
    if (!out.save(pdf.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

} // namespace

int writeChart(const QString &pdfPath, const QString &csvPath, Paper paper, messages::Language language)
{
    // Both writers get a span over this vector, so it has to stay alive and unchanged until they
    // return.
    const std::vector<ChartRow> rows = chartRows();
    // CSV goes first: if it fails, the PDF is not attempted, while a CSV already saved stays in
    // place when the PDF fails. With both paths empty nothing is written and the result is
    // Success.
    if (!csvPath.isEmpty() && !writeCsv(csvPath, rows))
        return ChartCommand::WriteFailed;
    if (!pdfPath.isEmpty() && !writePdf(pdfPath, paper, rows, language))
        return ChartCommand::WriteFailed;
    return ChartCommand::Success;
}

} // namespace chart::command

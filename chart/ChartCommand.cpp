#include "chart/ChartCommand.h"

#include "chart/ChartFonts.h"
#include "chart/ChartRow.h"
#include "chart/CsvChartWriter.h"
#include "chart/OutputFile.h"
#include "chart/PdfChartWriter.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace chart {

namespace {

const char *const Program = "quorvel-chart";

void report(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", Program, qPrintable(message));
}

int usageError(const QString &message)
{
    report(message);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", Program);
    return ChartCommand::UsageError;
}

bool writeCsv(const QString &path, std::span<const ChartRow> rows)
{
    OutputFile out(path);
    if (!out.open()) {
        report(out.errorString());
        return false;
    }
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    CsvChartWriter::write(csv, rows);
    if (!out.save(csv.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

bool writePdf(const QString &path, PdfChartWriter::Paper paper, std::span<const ChartRow> rows)
{
    ChartFonts fonts;
    if (!fonts.load()) {
        report(fonts.errorString());
        return false;
    }
    OutputFile out(path);
    if (!out.open()) {
        report(out.errorString());
        return false;
    }

    const bool terminal = isatty(fileno(stderr));
    const QByteArray name = out.displayName().toLocal8Bit();
    PdfChartWriter writer(fonts, paper);
    writer.setProgress([&](int page, int pageCount) {
        // On a terminal the line counts up in place; in a log it is written once.
        if (terminal)
            std::fprintf(stderr, "\r%s: writing %s, page %d of %d", Program, name.constData(), page,
                         pageCount);
        else if (page == pageCount)
            std::fprintf(stderr, "%s: writing %s, %d pages\n", Program, name.constData(),
                         pageCount);
        if (terminal && page == pageCount)
            std::fputc('\n', stderr);
    });
    // Painted in memory first: a chart is a few hundred kilobytes, and one
    // write lets a failure be told exactly.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writer.write(pdf, rows)) {
        report(QStringLiteral("cannot write %1: the PDF could not be started").arg(path));
        return false;
    }
    if (!out.save(pdf.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

} // namespace

int ChartCommand::run(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(Program));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the rough-opening chart of every window size, as a printable PDF "
                       "or as CSV for spreadsheets."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Write the printable chart to <file>; - writes it to standard output."),
        QStringLiteral("file"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write the chart as CSV to <file>; - writes it to "
                                                "standard output."),
                                 QStringLiteral("file"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("Paper of the PDF: a4 (default) or letter."),
                                   QStringLiteral("size"), QStringLiteral("a4"));
    parser.addOptions({pdf, csv, paper});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return Success;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", Program, QUORVEL_VERSION);
        return Success;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(pdf) && !parser.isSet(csv))
        return usageError(QStringLiteral("nothing to write: give --pdf FILE, --csv FILE or both"));
    for (const QCommandLineOption &option : {pdf, csv, paper}) {
        if (parser.values(option).size() > 1)
            return usageError(
                QStringLiteral("--%1 given more than once").arg(option.names().constFirst()));
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return usageError(
                QStringLiteral("--%1 needs a value").arg(option.names().constFirst()));
    }
    if (parser.isSet(pdf) && parser.isSet(csv) && parser.value(pdf) == parser.value(csv))
        return usageError(
            QStringLiteral("--pdf and --csv name the same output '%1'").arg(parser.value(pdf)));

    const QString paperName = parser.value(paper).toLower();
    if (paperName != QLatin1String("a4") && paperName != QLatin1String("letter"))
        return usageError(
            QStringLiteral("unknown paper '%1' (use a4 or letter)").arg(parser.value(paper)));
    const auto paperSize = paperName == QLatin1String("letter") ? PdfChartWriter::Paper::Letter
                                                                : PdfChartWriter::Paper::A4;

    const std::vector<ChartRow> rows = chartRows();
    if (parser.isSet(csv) && !writeCsv(parser.value(csv), rows))
        return WriteFailed;
    if (parser.isSet(pdf) && !writePdf(parser.value(pdf), paperSize, rows))
        return WriteFailed;
    return Success;
}

} // namespace chart

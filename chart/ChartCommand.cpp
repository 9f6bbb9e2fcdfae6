/*
 * Runs one invocation of the command line tool and turns its outcome into an exit status. run()
 * parses the options, refuses combinations that do not go together, then takes one of two paths:
 * findFittingSizes() for a measured opening, or a list of chart rows handed to writeCsv() and
 * writePdf(). Charts and fit results are built in memory and reach an OutputFile in one save()
 * call. Messages and progress go to standard error, since standard output may be carrying the data
 * itself.
 */
#include "chart/ChartCommand.h"

#include "chart/ChartRow.h"
#include "chart/CsvChartWriter.h"
#include "chart/FitReport.h"
#include "chart/OutputFile.h"
#include "chart/PdfChartWriter.h"

#include "catalogue/Fit.h"
#include "fonts/Typefaces.h"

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
    // The message is an argument and not the format, so a percent sign in a file name or typed
    // text prints as it is.
    std::fprintf(stderr, "%s: %s\n", Program, qPrintable(message));
}

// Hands back the exit code, so a check can report and leave in one return statement.
int usageError(const QString &message)
{
    report(message);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", Program);
    return ChartCommand::UsageError;
}

// Writes data to path ("-": standard output) whole or not at all.
bool save(const QString &path, const QByteArray &data)
{
    OutputFile out(path);
    if (!out.open() || !out.save(data)) {
        report(out.errorString());
        return false;
    }
    return true;
}

bool writeCsv(const QString &path, std::span<const ChartRow> rows)
{
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    CsvChartWriter::write(csv, rows);
    return save(path, csv.data());
}

// The result borrows the array's memory. In a call such as ParseOpening(utf8(text.toUtf8()), unit)
// the temporary array lives until the full expression ends, which is after the parser has
// returned; keeping the view in a variable there would leave it dangling.
std::string_view utf8(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The sizes that fit a measured opening, as a table on standard output or
// as CSV to csvPath. A text that is not an opening or a tolerance is a usage
// error with the parser's own message; nothing fitting is an answer.
int findFittingSizes(const QString &openingText, const QString &unitName,
                     const QString &toleranceText, const QString &csvPath)
{
    // Only the comparison ignores case: MM is accepted, while the error quotes the unit as it was
    // typed.
    const QString unitLower = unitName.toLower();
    if (unitLower != QLatin1String("in") && unitLower != QLatin1String("mm"))
        return usageError(QStringLiteral("unknown unit '%1' (use in or mm)").arg(unitName));
    const auto unit = unitLower == QLatin1String("mm") ? catalogue::MeasureUnit::Millimetres
                                                       : catalogue::MeasureUnit::Inches;

    const catalogue::OpeningParse opening =
        catalogue::ParseOpening(utf8(openingText.toUtf8()), unit);
    if (!opening.opening) {
        // Uses report() and not usageError(), so the parser's text stands without the hint at
        // --help; the exit status is the same.
        report(QString::fromStdString(opening.error));
        return ChartCommand::UsageError;
    }
    const catalogue::ToleranceParse tolerance =
        catalogue::ParseTolerance(utf8(toleranceText.toUtf8()));
    if (!tolerance.toleranceMm) {
        report(QString::fromStdString(tolerance.error));
        return ChartCommand::UsageError;
    }

    const std::vector<catalogue::FitMatch> matches =
        catalogue::FindFittingSizes({*opening.opening, *tolerance.toleranceMm});
    const QString query = FitReport::query(*opening.opening, *tolerance.toleranceMm);
    // An empty path stands for an absent --csv, because run() turns away an empty value before
    // calling.
    if (csvPath.isEmpty())
        return save(QStringLiteral("-"), FitReport::table(query, matches))
                   ? ChartCommand::Success
                   : ChartCommand::WriteFailed;
    if (!save(csvPath, FitReport::csv(matches)))
        return ChartCommand::WriteFailed;
    // The CSV holds only its header then; say why where a person sees it.
    if (matches.empty())
        report(FitReport::noFit(query));
    return ChartCommand::Success;
}

// Registers the fonts, opens the output, paints into a buffer and saves last. A failed step
// reports its reason and keeps the later ones from running.
bool writePdf(const QString &path, PdfChartWriter::Paper paper, std::span<const ChartRow> rows)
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

    // Asks about standard error, because the progress line goes there even when the PDF goes to
    // standard output.
    const bool terminal = isatty(fileno(stderr));
    // The callback reads these bytes through a reference on every page, so they are held in a
    // local declared before writer, which outlives it.
    const QByteArray name = out.displayName().toLocal8Bit();
    PdfChartWriter writer(paper);
    writer.setProgress([&](int page, int pageCount) {
        // On a terminal the line counts up in place; in a log it is written once.
        if (terminal)
            std::fprintf(stderr, "\r%s: writing %s, page %d of %d", Program, name.constData(), page,
                         pageCount);
        else if (page == pageCount)
            std::fprintf(stderr, "%s: writing %s, %d pages\n", Program, name.constData(),
                         pageCount);
        // Ends the line that was being rewritten, so the next message starts on a line of its own.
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
                       "or as CSV for spreadsheets; or lists the sizes that fit a measured "
                       "opening."));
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
    const QCommandLineOption fit(
        QStringLiteral("fit"),
        QStringLiteral("Instead of a chart, list the sizes whose rough opening fits the measured "
                       "<opening> (width x height, e.g. \"36 1/2 x 48\", \"927 x 1219 mm\" or "
                       "\"3'-0 1/2\\\" x 4'-0\\\"\"): no wider and no higher, and at most the "
                       "tolerance smaller, nearest first. Prints a table, or CSV with --csv. "
                       "When no size fits it says so and exits with status 0; an opening it "
                       "cannot read exits with status 2."),
        QStringLiteral("opening"));
    const QCommandLineOption unit(
        QStringLiteral("unit"),
        QStringLiteral("Unit of --fit lengths that do not say theirs: in (default) or mm. "
                       "Feet and inches are recognised by their marks."),
        QStringLiteral("unit"), QStringLiteral("in"));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        QStringLiteral("How much smaller than the opening, in each direction, a rough opening "
                       "may be, in mm (default %1).")
            .arg(catalogue::DefaultToleranceMm),
        QStringLiteral("mm"), QString::number(catalogue::DefaultToleranceMm));
    parser.addOptions({pdf, csv, paper, fit, unit, tolerance});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // parse() returns its failure, where process() would end the program itself. The exit status
    // therefore stays with run(), and help and version have to be handled by hand.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Help and version come before the checks below, so --help with a stray argument still prints
    // the text and returns Success.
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
    if (!parser.isSet(pdf) && !parser.isSet(csv) && !parser.isSet(fit))
        return usageError(QStringLiteral(
            "nothing to write: give --pdf FILE, --csv FILE or both, or --fit OPENING"));
    // value() gives just the last of several values, so --pdf a.pdf --pdf b.pdf would drop a.pdf
    // unnoticed. An option left at its default has one value and passes.
    for (const QCommandLineOption &option : {pdf, csv, paper, fit, unit, tolerance}) {
        if (parser.values(option).size() > 1)
            return usageError(
                QStringLiteral("--%1 given more than once").arg(option.names().constFirst()));
    }
    // An empty opening or tolerance is left to their parser, which says
    // what it expected.
    for (const QCommandLineOption &option : {pdf, csv, paper, unit}) {
        // isSet() comes first because pdf and csv have no default: their value is empty when they
        // are absent.
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return usageError(
                QStringLiteral("--%1 needs a value").arg(option.names().constFirst()));
    }
    // With --fit, --csv names the output of the search and not of the chart, so this branch
    // returns before the chart's own checks.
    if (parser.isSet(fit)) {
        if (parser.isSet(pdf))
            return usageError(QStringLiteral("--fit lists sizes and does not go with --pdf"));
        if (parser.isSet(paper))
            return usageError(QStringLiteral("--paper goes with --pdf, not with --fit"));
        return findFittingSizes(parser.value(fit), parser.value(unit), parser.value(tolerance),
                                parser.isSet(csv) ? parser.value(csv) : QString());
    }
    // isSet() is false for an option left at its default, so only a typed --unit or --tolerance is
    // refused here.
    for (const QCommandLineOption &option : {unit, tolerance}) {
        if (parser.isSet(option))
            return usageError(
                QStringLiteral("--%1 goes with --fit").arg(option.names().constFirst()));
    }
    // Compares the texts as typed. This also catches - given for both, which would mix a PDF and a
    // CSV on standard output.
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
    // The CSV goes first. If it fails, no PDF is attempted; if the PDF fails afterwards, the CSV
    // has already been saved and the status is still WriteFailed.
    if (parser.isSet(csv) && !writeCsv(parser.value(csv), rows))
        return WriteFailed;
    if (parser.isSet(pdf) && !writePdf(parser.value(pdf), paperSize, rows))
        return WriteFailed;
    return Success;
}

} // namespace chart

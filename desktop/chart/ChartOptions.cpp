/*
 * Turns the command line into a ChartOptions value, or into the exit status to end with.
 * LangArgument picks the language name out of the raw arguments, so that it can be known before
 * ParseOptions builds its help texts, which are translated as they are built. ParseOptions then
 * declares the options, answers --help and --version, and checks how the rest go together; the
 * first check that fails reports through usageError and returns its status. The opening, unit and
 * tolerance of --fit pass through as text, for findFittingSizes to read.
 */
#include "chart/ChartOptions.h"

#include "chart/ChartCommand.h"
#include "chart/CommandOutput.h"
#include "chart/FitReport.h"

#include "measure/Fit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace chart::command {

// The value of --lang NAME or --lang=NAME, the last one given; null when none is.
QString LangArgument(const QStringList &arguments)
{
    const QString option = QStringLiteral("--") + QLatin1String(LangOption);
    QString value;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // After a bare -- everything is positional, so a --lang there is no longer the option.
        if (arguments[i] == QLatin1String("--"))
            break;
        // The bound keeps a trailing --lang from reading past the end; it yields no value here and
        // is left to the parser in ParseOptions to refuse. The ++i steps over the value, so that
        // "--lang --lang=ko" gives the value "--lang=ko" and does not read it again as an option.
        if (arguments[i] == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            value = arguments[i].mid(option.size() + 1);
    }
    return value;
}

// The order of the checks decides which message a command line with several mistakes gets. Help
// and version come first, so they answer even when the language is unknown or the options clash.
// Checks shared by the modes follow, then --fit returns early, so the code after it deals only
// with the chart, the schedule and the order.
std::variant<ChartOptions, int> ParseOptions(const QStringList &arguments, const QString &langName,
                                             std::optional<messages::Language> chosen)
{
    // English stands in when the name was not recognised, only so that --help and --version can
    // still run; the check of chosen below refuses such a command line afterwards.
    const messages::Language language = chosen.value_or(messages::Language::English);
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "quorvel-chart", "Writes the rough-opening chart of every window size, as a printable PDF "
                         "or as CSV for spreadsheets; or lists the sizes that fit a measured "
                         "opening, or prints the window schedule of a job file."));
    const QCommandLineOption pdf(
        QString::fromLatin1(PdfOption),
        QCoreApplication::translate(
            "quorvel-chart",
            "Write the printable chart to <file>; - writes it to standard output."),
        QStringLiteral("file"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QCoreApplication::translate("quorvel-chart",
                                    "Write the chart as CSV to <file>; - writes it to "
                                    "standard output."),
        QStringLiteral("file"));
    // The default makes value(paper) answer "a4" when the option is absent, while isSet(paper)
    // stays false; the checks below rely on that difference.
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("quorvel-chart", "Paper of the PDF: a4 (default) or letter."),
        QStringLiteral("size"), QStringLiteral("a4"));
    const QCommandLineOption fit(
        QStringLiteral("fit"),
        QCoreApplication::translate(
            "quorvel-chart",
            "Instead of a chart, list the sizes whose rough opening fits the measured "
            "<opening> (width x height, e.g. \"36 1/2 x 48\", \"927 x 1219 mm\" or "
            "\"3'-0 1/2\\\" x 4'-0\\\"\"; up to three measures of each, separated by "
            "/, the smallest used): no wider and no higher, and at most the "
            "tolerance smaller, nearest first. Inch measurements are held against "
            "the feet-and-inches figures, millimetres against the millimetre "
            "figures. %1 Prints a table, or CSV with --csv. "
            "When no size fits it says so and exits with status 0; an opening it "
            "cannot read exits with status 2.")
            .arg(FitReport::gapMeaning()),
        QStringLiteral("opening"));
    const QCommandLineOption unit(
        QStringLiteral("unit"),
        QCoreApplication::translate(
            "quorvel-chart", "Unit of --fit lengths that do not say theirs: in or mm (default: mm "
                             "in Korean, in otherwise). Feet and inches are recognised by their "
                             "marks, other units by their words (ft, in, mm, cm, m)."),
        QStringLiteral("unit"));
    const QCommandLineOption lang(
        QString::fromLatin1(LangOption),
        QCoreApplication::translate(
            "quorvel-chart", "Language of the PDF's headings, the table and the messages: ko or en "
                             "(default: from the locale). CSV column names are English in both."),
        QStringLiteral("language"));
    // The default is the same constant the help text quotes, so the two cannot drift apart. It is
    // stored as text because the tolerance is parsed later, whether typed or not.
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        QCoreApplication::translate(
            "quorvel-chart",
            "How much smaller than the opening, in each direction, a rough opening "
            "may be, in mm (default %1).")
            .arg(measure::DefaultToleranceMm),
        QStringLiteral("mm"), QString::number(measure::DefaultToleranceMm));
    const QCommandLineOption schedule(
        QStringLiteral("schedule"),
        QCoreApplication::translate(
            "quorvel-chart",
            "Instead of the chart, read the job file <job.csv> (as the job-site page "
            "exports it) and write its window schedule with --pdf, and the checked "
            "job file with --csv. A job package (job.zip, the job with its photos) "
            "prints each opening's photos beside it, and --csv writes the job file it "
            "holds. A file with problems is refused with every problem "
            "and its line, exit status 2, and nothing is written. More files of the "
            "same job may follow (a crew's, a floor each): their openings are added "
            "in turn, a mark already taken gets the next free one and an opening "
            "already there, every field alike, is left out, each said on standard "
            "error; a file of another job is refused with status 2."),
        QStringLiteral("job.csv"));
    const QCommandLineOption order(
        QStringLiteral("order"),
        QCoreApplication::translate(
            "quorvel-chart",
            "Instead of the chart, read the job files <job.csv> and the files after "
            "it, of one job or several, and write one order: the windows of each "
            "size summed, in catalogue order, as CSV (Product line,Type,Size,Quantity) "
            "with --csv, and as a PDF listing the jobs it covers with --pdf."),
        QStringLiteral("job.csv"));
    // The help lists the options in this order. The parser keeps copies; the local objects stay
    // useful as keys for isSet, value and values, which look options up by name.
    parser.addOptions({pdf, csv, paper, fit, unit, tolerance, schedule, order, lang});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // parse() only records an error and returns false, where process() would print and exit by
    // itself. That leaves the message, the exit status and the answers to --help and --version to
    // this function.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return ChartCommand::Success;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", Program, QUORVEL_VERSION);
        return ChartCommand::Success;
    }
    // Must stay behind --help and --version, so that "--lang xx --help" still prints the help.
    if (!chosen)
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown language '%1' (use ko or en)")
                .arg(langName));
    ChartOptions options;
    options.language = language;
    // An empty path means the option was not given, and findFittingSizes prints its table on that
    // sign. The check for empty values further down keeps an explicit --csv "" from being taken
    // for the same thing.
    options.csvPath = parser.isSet(csv) ? parser.value(csv) : QString();
    options.pdfPath = parser.isSet(pdf) ? parser.value(pdf) : QString();
    // Only --schedule and --order take further files. Elsewhere a stray word is often an unquoted
    // value: "--fit 36 x 48" gives --fit the value 36 and is refused here with 'x'.
    if (!parser.positionalArguments().isEmpty() && !parser.isSet(schedule) && !parser.isSet(order))
        return usageError(QCoreApplication::translate("quorvel-chart", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    // --schedule and --order say what to read but not where to write, so either one alone is
    // refused here too. --fit alone passes, as its table goes to standard output.
    if (!parser.isSet(pdf) && !parser.isSet(csv) && !parser.isSet(fit))
        return usageError(QCoreApplication::translate(
            "quorvel-chart",
            "nothing to write: give --pdf FILE, --csv FILE or both, or --fit OPENING"));
    // value() answers with the last value given, so "--pdf a.pdf --pdf b.pdf" would drop a.pdf
    // without a word. An option left at its default counts one value and passes. A repeated --lang
    // is refused as well, although LangArgument has already taken the last one.
    for (const QCommandLineOption &option :
         {pdf, csv, paper, fit, unit, tolerance, schedule, order, lang}) {
        if (parser.values(option).size() > 1)
            return usageError(
                QCoreApplication::translate("quorvel-chart", "--%1 given more than once")
                    .arg(option.names().constFirst()));
    }
    // An empty opening or tolerance is left to their parser, which says
    // what it expected.
    for (const QCommandLineOption &option : {pdf, csv, paper, unit, schedule, order, lang}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return usageError(QCoreApplication::translate("quorvel-chart", "--%1 needs a value")
                                  .arg(option.names().constFirst()));
    }
    if (parser.isSet(fit) && parser.isSet(schedule))
        return usageError(QCoreApplication::translate("quorvel-chart",
                                                      "--fit and --schedule do not go together"));
    // Together with the check above this covers all three pairs, so at most one of the modes fit,
    // schedule and order remains.
    if (parser.isSet(order) && (parser.isSet(schedule) || parser.isSet(fit)))
        return usageError(QCoreApplication::translate(
            "quorvel-chart", "--order goes with neither --schedule nor --fit"));
    if (parser.isSet(fit)) {
        // The PDF is refused with --fit but --csv is not: the matches can be written as a table or
        // as CSV.
        if (parser.isSet(pdf))
            return usageError(QCoreApplication::translate(
                "quorvel-chart", "--fit lists sizes and does not go with --pdf"));
        if (parser.isSet(paper))
            return usageError(QCoreApplication::translate(
                "quorvel-chart", "--paper goes with --pdf, not with --fit"));
        options.mode = ChartOptions::Mode::Fit;
        options.opening = parser.value(fit);
        // A unit that was typed wins; otherwise the language decides through DefaultUnit. The
        // typed name is not checked here, since findFittingSizes refuses anything but in and mm.
        options.unitName =
            parser.isSet(unit) ? parser.value(unit)
            : measure::DefaultUnit(language) == measure::MeasureUnit::Millimetres
                ? QStringLiteral("mm")
                : QStringLiteral("in");
        // Holds the default text when --tolerance was not given, so the tolerance has a value to
        // parse in either case.
        options.tolerance = parser.value(tolerance);
        return options;
    }
    // Reached only without --fit. isSet ignores defaults, so the built-in tolerance does not trip
    // this check.
    for (const QCommandLineOption &option : {unit, tolerance}) {
        if (parser.isSet(option))
            return usageError(QCoreApplication::translate("quorvel-chart", "--%1 goes with --fit")
                                  .arg(option.names().constFirst()));
    }
    // Also catches "-" given to both, which would mix the PDF and the CSV on standard output.
    if (parser.isSet(pdf) && parser.isSet(csv) && parser.value(pdf) == parser.value(csv))
        return usageError(QCoreApplication::translate("quorvel-chart",
                                                      "--pdf and --csv name the same output '%1'")
                              .arg(parser.value(pdf)));

    // Case does not matter, so "A4" and "Letter" are accepted; the message quotes the name as it
    // was typed.
    const QString paperName = parser.value(paper).toLower();
    if (paperName != QLatin1String("a4") && paperName != QLatin1String("letter"))
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown paper '%1' (use a4 or letter)")
                .arg(parser.value(paper)));
    options.paper = paperName == QLatin1String("letter") ? Paper::Letter : Paper::A4;

    if (parser.isSet(order)) {
        options.mode = ChartOptions::Mode::Order;
        // The option itself takes one file and the rest arrive as positional arguments: "--order
        // a.csv b.csv" gives a.csv, b.csv, in that order.
        options.jobPaths = QStringList{parser.value(order)} + parser.positionalArguments();
    } else if (parser.isSet(schedule)) {
        options.mode = ChartOptions::Mode::Schedule;
        options.jobPaths = QStringList{parser.value(schedule)} + parser.positionalArguments();
    }
    // With neither option the mode is still the Chart that ChartOptions starts with.
    return options;
}

} // namespace chart::command

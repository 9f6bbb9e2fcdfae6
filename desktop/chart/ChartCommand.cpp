#include "chart/ChartCommand.h"

#include "chart/ChartRow.h"
#include "chart/Cp949.h"
#include "chart/CsvChartWriter.h"
#include "chart/FitReport.h"
#include "chart/OutputFile.h"
#include "chart/PdfChartWriter.h"
#include "chart/PhotoThumbnail.h"
#include "chart/SchedulePdfWriter.h"

#include "measure/Fit.h"
#include "job/JobFile.h"
#include "job/JobMerge.h"
#include "package/PackageMessages.h"
#include "packagefile/PackageReader.h"
#include "support/Csv.h"
#include "fonts/Typefaces.h"
#include "translations/ProgramLanguage.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace chart {

namespace {

const char *const Program = "quorvel-chart";
const char *const PdfOption = "pdf";
const char *const LangOption = "lang";

void report(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", Program, qPrintable(message));
}

int usageError(const QString &message)
{
    report(message);
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate("quorvel-chart",
                                                        "Try '%1 --help' for more information.")
                                .arg(QLatin1String(Program))));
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

std::string_view utf8(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

QString said(const messages::Message &message, messages::Language language)
{
    return QString::fromStdString(messages::Say(message, language));
}

// The sizes that fit a measured opening, as a table on standard output or
// as CSV to csvPath. A text that is not an opening or a tolerance is a usage
// error with the parser's own message; nothing fitting is an answer.
int findFittingSizes(const QString &openingText, const QString &unitName,
                     const QString &toleranceText, const QString &csvPath,
                     messages::Language language)
{
    const QString unitLower = unitName.toLower();
    if (unitLower != QLatin1String("in") && unitLower != QLatin1String("mm"))
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown unit '%1' (use in or mm)")
                .arg(unitName));
    const auto unit = unitLower == QLatin1String("mm") ? measure::MeasureUnit::Millimetres
                                                       : measure::MeasureUnit::Inches;

    const measure::OpeningParse opening =
        measure::ParseOpening(utf8(openingText.toUtf8()), unit);
    if (!opening.opening) {
        report(said(opening.error, language));
        return ChartCommand::UsageError;
    }
    const measure::ToleranceParse tolerance =
        measure::ParseTolerance(utf8(toleranceText.toUtf8()));
    if (!tolerance.toleranceMm) {
        report(said(tolerance.error, language));
        return ChartCommand::UsageError;
    }

    const measure::FitAnswer answer =
        measure::AnswerFit({*opening.opening, *tolerance.toleranceMm});
    const QString query = FitReport::query(openingText, *opening.opening, *tolerance.toleranceMm);
    const QString measuresNote = said(opening.measuresNote, language);
    if (csvPath.isEmpty())
        return save(QStringLiteral("-"), FitReport::table(query, answer, measuresNote, language))
                   ? ChartCommand::Success
                   : ChartCommand::WriteFailed;
    if (!save(csvPath, FitReport::csv(answer.matches, language)))
        return ChartCommand::WriteFailed;
    // The CSV holds only its header then; say why where a person sees it.
    if (!measuresNote.isEmpty())
        report(measuresNote);
    if (answer.matches.empty())
        report(FitReport::noFit(query, answer, language));
    return ChartCommand::Success;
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
    if (!out.save(pdf.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

// A job as read from one file: its openings and, from a job package, the
// thumbnails of each opening's photos by the opening's position.
struct JobRead
{
    job::Job job;
    std::vector<std::vector<QImage>> photos;
    // A package's job file as it was packed; empty for a plain job file.
    QByteArray packedJobFile;
};

// A job package is a ZIP archive, whatever its name; a job file never
// starts with these bytes.
bool isPackage(const QString &path, QFile &file)
{
    const QByteArray head = file.peek(4);
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ||
           head == QByteArrayLiteral("PK\x03\x04") || head == QByteArrayLiteral("PK\x05\x06");
}

// The package at path, judged whole before anything of it is used; every
// problem and warning goes to standard error with the file's name.
std::optional<JobRead> readPackage(const QString &path, QFile &file, messages::Language language)
{
    const auto tell = [&](const messages::Message &message) {
        report(QStringLiteral("%1: %2").arg(path, said(message, language)));
    };
    if (quint64(file.size()) > package::MaxPackageBytes) {
        tell(package::packagemessages::PackageOverLimit(package::MaxPackageBytes));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    packagefile::OpenedPackage opened = packagefile::ReadPackage(utf8(bytes));
    for (const messages::Message &problem : opened.read.problems)
        tell(problem);
    for (const messages::Message &warning : opened.read.warnings)
        tell(warning);
    if (!opened.read.job)
        return std::nullopt;

    JobRead read{std::move(*opened.read.job), {}, QByteArray::fromStdString(opened.jobFile)};
    read.photos.resize(read.job.openings.size());
    for (std::size_t i = 0; i < opened.photos.size(); ++i) {
        const package::PackagedPhoto &photo = opened.read.photos[i];
        const QImage thumbnail = photoThumbnail(QByteArray::fromStdString(opened.photos[i]));
        if (thumbnail.isNull())
            report(QCoreApplication::translate(
                       "quorvel-chart", "%1: the photo %2 cannot be decoded and is left out")
                       .arg(path, QString::fromStdString(photo.entry)));
        else
            read.photos[photo.opening].push_back(thumbnail);
    }
    return read;
}

// The job file or job package at path, checked whole; a job file that is
// not UTF-8 but reads as Korean Windows text is converted. Every problem
// and warning goes to standard error, each with the file's name; nullopt
// when the job cannot be used.
std::optional<JobRead> readJob(const QString &path, messages::Language language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    if (isPackage(path, file))
        return readPackage(path, file, language);
    // One byte over the limit is enough for the reader to refuse a larger file.
    const QByteArray bytes = file.read(qint64(job::MaxJobFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        report(QCoreApplication::translate("quorvel-chart", "cannot read %1: %2")
                   .arg(path, file.errorString()));
        return std::nullopt;
    }
    job::JobFileRead read = job::ReadJobFile(utf8(bytes));
    if (read.notUtf8) {
        if (const std::optional<std::string> text = DecodeCp949(utf8(bytes)))
            read = job::ReadConvertedJobFile(*text);
    }
    const auto tell = [&](const messages::Message &message) {
        report(QStringLiteral("%1: %2").arg(path, said(message, language)));
    };
    if (!read.notice.empty())
        tell(read.notice);
    for (const messages::Message &problem : read.problems)
        tell(problem);
    for (const messages::Message &warning : read.warnings)
        tell(warning);
    if (!read.job)
        return std::nullopt;
    return JobRead{std::move(*read.job), {}, {}};
}

// Every job file at paths, each read whole and told about; nullopt when any
// cannot be used, after all of them have been told.
std::optional<std::vector<JobRead>> readJobs(const QStringList &paths,
                                             messages::Language language)
{
    std::vector<JobRead> jobs;
    bool good = true;
    for (const QString &path : paths) {
        std::optional<JobRead> job = readJob(path, language);
        good = good && job.has_value();
        if (job)
            jobs.push_back(std::move(*job));
    }
    if (!good)
        return std::nullopt;
    return jobs;
}

// The photos of the openings a merge plan adds go with them; those of an
// opening left out as identical go to the opening it is identical to,
// each photo once.
void mergePhotos(std::vector<std::vector<QImage>> &photos, std::size_t openings,
                 const JobRead &incoming, const job::MergePlan &plan)
{
    photos.resize(openings);
    for (const job::MergeStep &step : plan.steps) {
        const std::vector<QImage> none;
        const std::vector<QImage> &theirs =
            step.incoming < incoming.photos.size() ? incoming.photos[step.incoming] : none;
        if (!step.skipped) {
            photos.push_back(theirs);
        } else if (step.identicalTo) {
            std::vector<QImage> &ours = photos[*step.identicalTo];
            for (const QImage &photo : theirs) {
                if (std::find(ours.begin(), ours.end(), photo) == ours.end())
                    ours.push_back(photo);
            }
        }
    }
}

// The files of one job, a crew's, as one: each file's openings after the
// ones before, a mark already taken renamed by the job's rule and an opening
// already there, every field alike, left out; each said on standard error.
// nullopt when a file is of another job.
std::optional<JobRead> mergeCrew(const QStringList &paths, const std::vector<JobRead> &jobs,
                                 messages::Language language)
{
    JobRead merged = jobs.front();
    for (std::size_t i = 1; i < jobs.size(); ++i) {
        const job::MergePlan plan = job::PlanMerge(merged.job, jobs[i].job);
        const auto tell = [&](const messages::Message &message) {
            report(QStringLiteral("%1: %2").arg(paths[qsizetype(i)], said(message, language)));
        };
        for (const messages::Message &refusal : plan.refusals)
            tell(refusal);
        if (!plan.refusals.empty())
            return std::nullopt;
        for (const messages::Message &step : job::MergeReport(merged.job, jobs[i].job, plan))
            tell(step);
        mergePhotos(merged.photos, merged.job.openings.size(), jobs[i], plan);
        merged.job = *job::ApplyMerge(merged.job, jobs[i].job, plan);
        merged.packedJobFile.clear(); // a merged job is written afresh
    }
    return merged;
}

bool writeSchedulePdf(const QString &pdfPath, Paper paper, const ScheduleModel &model)
{
    if (const QString why = fonts::registerFiles(fonts::ChartFontFiles); !why.isEmpty()) {
        report(why);
        return false;
    }
    OutputFile out(pdfPath);
    if (!out.open()) {
        report(out.errorString());
        return false;
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!SchedulePdfWriter(paper).write(pdf, model)) {
        report(QCoreApplication::translate("quorvel-chart",
                                           "cannot write %1: the PDF could not be started")
                   .arg(pdfPath));
        return false;
    }
    if (!out.save(pdf.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

// The window schedule of a job's files as PDF and/or the checked job file
// again, as this program writes it. A file with any problem writes nothing.
int writeSchedule(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
                  Paper paper, messages::Language language)
{
    const std::optional<std::vector<JobRead>> jobs = readJobs(jobPaths, language);
    if (!jobs)
        return ChartCommand::UsageError;
    const std::optional<JobRead> job = mergeCrew(jobPaths, *jobs, language);
    if (!job)
        return ChartCommand::UsageError;

    // A package's job file is written as it was packed, byte for byte.
    if (!csvPath.isEmpty() && !job->packedJobFile.isEmpty()) {
        if (!save(csvPath, job->packedJobFile))
            return ChartCommand::WriteFailed;
    } else if (!csvPath.isEmpty()) {
        const job::JobFileWrite written = job::WriteJobFile(job->job, language);
        if (!written.bytes) { // cannot happen for a job the reader accepted
            for (const messages::Message &problem : written.problems)
                report(said(problem, language));
            return ChartCommand::WriteFailed;
        }
        if (!save(csvPath, QByteArray::fromStdString(*written.bytes)))
            return ChartCommand::WriteFailed;
    }
    if (!pdfPath.isEmpty() &&
        !writeSchedulePdf(pdfPath, paper,
                          ScheduleModel::of(job->job, QDate::currentDate(), language, job->photos)))
        return ChartCommand::WriteFailed;
    return ChartCommand::Success;
}


// One order across jobs for the distributor: the files of each job merged
// as a crew's are, then every size's windows summed, in catalogue order.
int writeOrder(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
               Paper paper, messages::Language language)
{
    const std::optional<std::vector<JobRead>> read = readJobs(jobPaths, language);
    if (!read)
        return ChartCommand::UsageError;
    // Grouped by job, in the order each job first comes.
    std::vector<QStringList> groupPaths;
    std::vector<std::vector<JobRead>> groups;
    for (std::size_t i = 0; i < read->size(); ++i) {
        const JobRead &job = (*read)[i];
        std::size_t g = 0;
        while (g < groups.size() && (groups[g].front().job.name != job.job.name ||
                                     groups[g].front().job.site != job.job.site))
            ++g;
        if (g == groups.size()) {
            groups.emplace_back();
            groupPaths.emplace_back();
        }
        groups[g].push_back(job);
        groupPaths[g].push_back(jobPaths[qsizetype(i)]);
    }
    std::vector<job::Job> jobs;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::optional<JobRead> job = mergeCrew(groupPaths[g], groups[g], language);
        if (!job)
            return ChartCommand::UsageError;
        jobs.push_back(std::move(job->job));
    }
    const ScheduleModel order = ScheduleModel::orderOf(jobs, QDate::currentDate(), language);
    if (!order.unsized.isEmpty())
        report(order.unsized);
    if (!csvPath.isEmpty()) {
        std::vector<job::JobOpening> all;
        for (const job::Job &job : jobs)
            all.insert(all.end(), job.openings.begin(), job.openings.end());
        std::string csv = "Product line,Type,Size,Quantity\r\n";
        for (const job::OrderLine &line : job::SummariseOrder(all).lines) {
            support::csv::AppendField(csv, line.line->brand);
            csv += ',';
            support::csv::AppendField(csv, line.type->windowType);
            csv += ',';
            support::csv::AppendField(csv, line.size);
            csv += ',' + std::to_string(line.quantity) + "\r\n";
        }
        if (!save(csvPath, QByteArray::fromStdString(csv)))
            return ChartCommand::WriteFailed;
    }
    if (!pdfPath.isEmpty() && !writeSchedulePdf(pdfPath, paper, order))
        return ChartCommand::WriteFailed;
    return ChartCommand::Success;
}

// The value of --lang NAME or --lang=NAME, the last one given; null when none is.
QString langArgument(const QStringList &arguments)
{
    const QString option = QStringLiteral("--") + QLatin1String(LangOption);
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            value = arguments[i].mid(option.size() + 1);
    }
    return value;
}

} // namespace

bool ChartCommand::paints(int argc, char *argv[])
{
    const QByteArray option = QByteArray("--") + PdfOption;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == option || argument.startsWith(option + '='))
            return true;
    }
    return false;
}

int ChartCommand::run(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(Program));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    // The language is needed before the options, whose help it words.
    const QString langName = langArgument(arguments);
    const std::optional<messages::Language> chosen =
        langName.isNull() ? std::optional(ProgramLanguage::preferred(QLocale::system()))
                          : messages::LanguageOf(langName.toStdString());
    const messages::Language language = chosen.value_or(messages::Language::English);
    const ProgramLanguage translations(language, QStringLiteral(":/i18n/quorvel-chart_ko.qm"));
    // A text counted with %n is worded per number in English too.
    QTranslator englishPlurals;
    if (language == messages::Language::English) {
        if (englishPlurals.load(QStringLiteral(":/i18n/quorvel-chart_en.qm")))
            QCoreApplication::installTranslator(&englishPlurals);
        else
            qWarning("the program's English plural forms are missing from its resources");
    }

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
    parser.addOptions({pdf, csv, paper, fit, unit, tolerance, schedule, order, lang});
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
    if (!chosen)
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown language '%1' (use ko or en)")
                .arg(langName));
    if (!parser.positionalArguments().isEmpty() && !parser.isSet(schedule) && !parser.isSet(order))
        return usageError(QCoreApplication::translate("quorvel-chart", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(pdf) && !parser.isSet(csv) && !parser.isSet(fit))
        return usageError(QCoreApplication::translate(
            "quorvel-chart",
            "nothing to write: give --pdf FILE, --csv FILE or both, or --fit OPENING"));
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
    if (parser.isSet(order) && (parser.isSet(schedule) || parser.isSet(fit)))
        return usageError(QCoreApplication::translate(
            "quorvel-chart", "--order goes with neither --schedule nor --fit"));
    if (parser.isSet(fit)) {
        if (parser.isSet(pdf))
            return usageError(QCoreApplication::translate(
                "quorvel-chart", "--fit lists sizes and does not go with --pdf"));
        if (parser.isSet(paper))
            return usageError(QCoreApplication::translate(
                "quorvel-chart", "--paper goes with --pdf, not with --fit"));
        const QString unitName =
            parser.isSet(unit) ? parser.value(unit)
            : measure::DefaultUnit(language) == measure::MeasureUnit::Millimetres
                ? QStringLiteral("mm")
                : QStringLiteral("in");
        return findFittingSizes(parser.value(fit), unitName, parser.value(tolerance),
                                parser.isSet(csv) ? parser.value(csv) : QString(), language);
    }
    for (const QCommandLineOption &option : {unit, tolerance}) {
        if (parser.isSet(option))
            return usageError(QCoreApplication::translate("quorvel-chart", "--%1 goes with --fit")
                                  .arg(option.names().constFirst()));
    }
    if (parser.isSet(pdf) && parser.isSet(csv) && parser.value(pdf) == parser.value(csv))
        return usageError(QCoreApplication::translate("quorvel-chart",
                                                      "--pdf and --csv name the same output '%1'")
                              .arg(parser.value(pdf)));

    const QString paperName = parser.value(paper).toLower();
    if (paperName != QLatin1String("a4") && paperName != QLatin1String("letter"))
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown paper '%1' (use a4 or letter)")
                .arg(parser.value(paper)));
    const auto paperSize = paperName == QLatin1String("letter") ? Paper::Letter : Paper::A4;

    if (parser.isSet(order))
        return writeOrder(
            QStringList{parser.value(order)} + parser.positionalArguments(),
            parser.isSet(pdf) ? parser.value(pdf) : QString(),
            parser.isSet(csv) ? parser.value(csv) : QString(), paperSize, language);
    if (parser.isSet(schedule))
        return writeSchedule(
            QStringList{parser.value(schedule)} + parser.positionalArguments(), parser.isSet(pdf) ? parser.value(pdf) : QString(),
            parser.isSet(csv) ? parser.value(csv) : QString(), paperSize, language);

    const std::vector<ChartRow> rows = chartRows();
    if (parser.isSet(csv) && !writeCsv(parser.value(csv), rows))
        return WriteFailed;
    if (parser.isSet(pdf) && !writePdf(parser.value(pdf), paperSize, rows, language))
        return WriteFailed;
    return Success;
}

} // namespace chart

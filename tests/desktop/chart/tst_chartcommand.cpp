// quorvel-chart run as a user runs it: options, outputs and every way a
// write can fail. A failed run must say why, exit non-zero and leave no file
// (and no temporary file) behind, nor harm an older chart of the same name.
#include "measure/Fit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs the chart program as a child process in a temporary folder and judges it by its exit
// status, its two output streams and the files it leaves. The slots pass a command line to
// runChart, get a Run back and compare; a _data slot supplies the rows for the slot of the same
// name. The job files are constants that several slots alter with replaced(). Status 0 means an
// answer was given, 1 that an output could not be written, and 2 that the command line or an input
// file was refused. Each test makes its own folder, so no files pass between them.
struct Run
{
    // Stays -1 when the program could not be started or did not finish in time. A real exit status
    // is never negative, so the value cannot be mistaken for one.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Starts the program with folder as its working directory, so that relative file names in the
// arguments land there, then waits and collects both streams. The setup function is called after
// the default environment is in place and before the start, so it can change the environment,
// redirect standard output or limit the child process.
Run runChart(const QStringList &arguments, const QString &folder,
             const std::function<void(QProcess &)> &setup = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // English unless a test says otherwise, whatever the machine's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three outrank LANG when messages are chosen. If the machine's LC_ALL stayed, say as
    // ko_KR.UTF-8, the C.UTF-8 set below would have no effect on the language.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // Calling an empty std::function throws, so the default argument has to be tested for first.
    if (setup)
        setup(process);
    process.start(QStringLiteral(QUORVEL_CHART), arguments);
    // Also false when the program could not be started. The returned Run then holds -1 and empty
    // streams, and the QProcess destructor kills a program that is still running.
    if (!process.waitForFinished(60000))
        return {};
    Run run;
    // exitCode() means something only after a normal exit. A crash becomes -2, so a test that
    // expects a refusal with 1 or 2 does not take a crash for one.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // QProcess has buffered both streams while waiting, so a long answer cannot block the program
    // on a full pipe.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Hidden entries are listed too, so a temporary file left behind under a name with a leading dot
// makes the comparison fail. Sorting by name lets the callers compare with a fixed list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A file that cannot be opened gives the same empty array as an empty file, so an empty result
// does not show by itself that the file exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A job file as the page and the chart write it, and the same job spelt as
// a spreadsheet or a text editor may leave it.
const QByteArray JobHeader =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
    "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning";
// A complete opening with all sixteen fields. A quote inside a quoted field is doubled, so the
// feet-and-inches cell reads 2'-0" x 1'-6". The opening equals the size's millimetre figures, 609
// x 457, hence two gaps of 0 and an empty warning.
const QByteArray JobRow1 = "Lee house,\"12 Elm Rd, Springfield\",W1,Kitchen,609 x 457,mm,2,WEATHER "
                           "SEAL,AWNING,2016,,\"2'-0\"\" x 1'-6\"\"\",609 x 457,0,0,";
// An opening with no size: product line, type and size are empty, and so are the four figures
// derived from them. The apostrophe before =SUM(A1) makes a spreadsheet take the note as text and
// not as a formula, and it has to survive reading and writing.
const QByteArray JobRow2 =
    "Lee house,\"12 Elm Rd, Springfield\",W2,Hall,36 x 48,in,1,,,,'=SUM(A1),,,,,"
    "no size chosen yet";
const QByteArray Bom = "\xEF\xBB\xBF";
// The exact bytes expected from the program: byte-order mark, CRLF after each record and after the
// last one too. It is built from the constants above and must stay below them, as objects in one
// source file are initialised in the order of their definition.
const QByteArray JobFile = Bom + JobHeader + "\r\n" + JobRow1 + "\r\n" + JobRow2 + "\r\n";

// What the command itself said on standard error, line by line: the toolkit
// may add notes of its own about the environment.
QStringList ownLines(const QString &err)
{
    QStringList lines;
    for (const QString &line : err.split('\n', Qt::SkipEmptyParts)) {
        // Lines without the prefix are dropped, so an empty result does not mean that standard
        // error was empty.
        if (line.startsWith(QLatin1String("quorvel-chart: ")))
            lines << line;
    }
    return lines;
}

// Works on a copy, so the shared constants stay as they are. It replaces each occurrence, so the
// searched text must be specific enough: ",2," occurs once in JobRow1, a bare "2" many times. A
// text that does not occur leaves the copy unchanged.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    return text.replace(from, to);
}

// Columns a line takes on a terminal: a Hangul syllable takes two.
qsizetype displayWidth(const QString &line)
{
    qsizetype width = 0;
    // Counts by code unit: "규격" is two units and takes 4 columns, "mm" is two units and takes 2.
    // Only the precomposed syllables U+AC00 to U+D7A3 count double.
    for (const QChar c : line)
        width += c.unicode() >= 0xac00 && c.unicode() <= 0xd7a3 ? 2 : 1;
    return width;
}

// A process environment in a locale, with no language preference of its own.
std::function<void(QProcess &)> inLocale(const QString &lang, const QString &language = {})
{
    // Captures copies of both strings, because the function is called later, inside runChart, when
    // the arguments may be gone.
    return [lang, language](QProcess &process) {
        // Starts from the environment that runChart has already put on the process, so LC_ALL and
        // LC_MESSAGES stay removed and the LANG set here decides.
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(QStringLiteral("LANG"), lang);
        // With no language given, LANGUAGE stays unset. It would otherwise outrank LANG.
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    };
}

// Opening for writing empties an existing file, so a second call replaces the first content. A
// write that takes fewer bytes than given counts as a failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and calls a slot ending in
// _data to fill the table of its partner instead of running it as a test. A failed QVERIFY or
// QCOMPARE returns from the slot at once, so later lines may rely on what earlier checks
// established.
class TestChartCommand : public QObject
{
    Q_OBJECT

private slots:
    void helpNamesTheOptions();
    void rejectsBadCommandLines_data();
    void rejectsBadCommandLines();
    void writesBothChartsOverOlderOnes();
    void writesCsvToStandardOutput();
    void reportsUnwritableTargets_data();
    void reportsUnwritableTargets();
    void refusesAReadOnlyFolder();
    void fullDiskKeepsTheOlderChart_data();
    void fullDiskKeepsTheOlderChart();
    void fullStandardOutputIsAnError();
    void fitListsTheNearestSizesFirst_data();
    void fitListsTheNearestSizesFirst();
    void fitCsvHoldsTheSameAnswer();
    void fitSaysWhenNothingFits();
    void fitRefusesWhatItCannotRead_data();
    void fitRefusesWhatItCannotRead();
    void fitToAFullStandardOutputIsAnError();
    void scheduleRefusesBadFiles_data();
    void scheduleRefusesBadFiles();
    void scheduleSaysWhenTheFileCannotBeRead();
    void scheduleWritesTheCheckedJobFile_data();
    void scheduleWritesTheCheckedJobFile();
    void scheduleReadsKoreanWindowsText();
    void fitTableFitsEightyColumns();
    void fitIsQuietWithoutARuntimeFolder();
    void languageFollowsTheLocaleUnlessGiven_data();
    void languageFollowsTheLocaleUnlessGiven();
    void koreanTableAlignsByDisplayWidth();
    void koreanKeepsTheCsvColumnNamesEnglish();
    void koreanScheduleAndJobFile();
    void crewFilesMakeOneSchedule();
    void orderAcrossJobsInCatalogueOrder();
    void scheduleCountsInWords_data();
    void scheduleCountsInWords();
};

void TestChartCommand::helpNamesTheOptions()
{
    QTemporaryDir folder;
    const Run run = runChart({"--help"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // simplified() turns line breaks and indents into single blanks, so a phrase is found wherever
    // the help text happens to wrap. A missing phrase is printed as the failure message.
    for (const char *option :
         {"--pdf <file>", "--csv <file>", "--paper <size>", "letter", "--fit <opening>",
          "--unit <unit>", "--tolerance <mm>", "(default 25)", "exits with status 0"})
        QVERIFY2(run.out.simplified().contains(option), option);
    QVERIFY2(run.out.simplified().contains("The gap is the room left between the rough opening "
                                           "and the measured opening, for shims."),
             run.out);
    // Asking for help must not create an output.
    QVERIFY(entries(folder.path()).isEmpty());
}

// Each message is the text right after the program's prefix. It is searched for and not compared
// whole, because the hint about --help follows on the same stream.
void TestChartCommand::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option")
        << QStringList{"--pdf", "a.pdf", "--colour"} << "Unknown option 'colour'";
    QTest::newRow("missing file") << QStringList{"--csv"} << "Missing value after '--csv'";
    QTest::newRow("nothing asked") << QStringList{} << "nothing to write";
    // A paper size names no output by itself, so this gets the same answer as no options at all.
    QTest::newRow("paper only") << QStringList{"--paper", "letter"} << "nothing to write";
    QTest::newRow("unknown paper") << QStringList{"--pdf", "a.pdf", "--paper", "legal"}
                                   << "unknown paper 'legal' (use a4 or letter)";
    QTest::newRow("stray argument")
        << QStringList{"--csv", "a.csv", "b.csv"} << "unexpected argument 'b.csv'";
    // Refused before writing, since the second chart would replace the first.
    QTest::newRow("same file twice")
        << QStringList{"--pdf", "a", "--csv", "a"} << "--pdf and --csv name the same output 'a'";
    QTest::newRow("option repeated")
        << QStringList{"--csv", "a.csv", "--csv", "b.csv"} << "--csv given more than once";
    // The empty text is a value as far as the option parser is concerned, so this is a different
    // message from the one for "--csv" with nothing after it.
    QTest::newRow("empty file name") << QStringList{"--pdf", ""} << "--pdf needs a value";
    QTest::newRow("fit and pdf") << QStringList{"--fit", "36 x 48", "--pdf", "a.pdf"}
                                 << "--fit lists sizes and does not go with --pdf";
    QTest::newRow("fit and paper") << QStringList{"--fit", "36 x 48", "--paper", "a4"}
                                   << "--paper goes with --pdf, not with --fit";
    QTest::newRow("unit without fit")
        << QStringList{"--csv", "a.csv", "--unit", "mm"} << "--unit goes with --fit";
    QTest::newRow("tolerance without fit")
        << QStringList{"--csv", "a.csv", "--tolerance", "3"} << "--tolerance goes with --fit";
    // The refusal lists the units that would be accepted, as the one for an unknown paper does.
    QTest::newRow("unknown unit") << QStringList{"--fit", "36 x 48", "--unit", "cm"}
                                  << "unknown unit 'cm' (use in or mm)";
    QTest::newRow("empty unit") << QStringList{"--fit", "36 x 48", "--unit", ""}
                                << "--unit needs a value";
    QTest::newRow("fit repeated") << QStringList{"--fit", "36 x 48", "--fit", "36 x 60"}
                                  << "--fit given more than once";
    QTest::newRow("schedule and fit") << QStringList{"--schedule", "job.csv", "--fit", "36 x 48"}
                                      << "--fit and --schedule do not go together";
    QTest::newRow("schedule without an output")
        << QStringList{"--schedule", "job.csv"} << "nothing to write";
    // The job file carries a Unit column for each opening, so a unit for the whole run is refused
    // even though an output is named.
    QTest::newRow("schedule and unit")
        << QStringList{"--schedule", "job.csv", "--csv", "-", "--unit", "mm"}
        << "--unit goes with --fit";
    QTest::newRow("empty schedule")
        << QStringList{"--schedule", "", "--csv", "-"} << "--schedule needs a value";
}

void TestChartCommand::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    // Refused command lines end with 2, which keeps them apart from failed writes, which end with
    // 1.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    QVERIFY(run.err.contains("Try 'quorvel-chart --help'"));
    QVERIFY(run.out.isEmpty());
    // Several rows name a valid output beside the mistake, such as a.pdf next to --colour. The
    // folder must still be empty, so the whole command line has to be checked before an output is
    // opened.
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartCommand::writesBothChartsOverOlderOnes()
{
    QTemporaryDir folder;
    // Both targets exist beforehand with a short text, so the checks below also show that the old
    // content was replaced.
    QVERIFY(writeFile(folder.filePath("chart.csv"), "older chart"));
    QVERIFY(writeFile(folder.filePath("chart.pdf"), "older chart"));

    // The paper is spelt "Letter" here and "letter" in the help text: its name must be accepted
    // whatever the case.
    const Run run =
        runChart({"--csv", "chart.csv", "--pdf", "chart.pdf", "--paper", "Letter"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // Exactly these two names, so no temporary file may remain beside the finished charts.
    QCOMPARE(entries(folder.path()), QStringList({"chart.csv", "chart.pdf"}));
    const QByteArray csv = contents(folder.filePath("chart.csv"));
    QVERIFY(csv.startsWith("Product line,Type,Size,"));
    // Each record ends with CRLF, so 149 stands for the header and 148 records. The number has to
    // follow when sizes are added to the catalogue or taken out.
    QCOMPARE(csv.count("\r\n"), 149);
    const QByteArray pdf = contents(folder.filePath("chart.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // A PDF ends with this marker, so finding it shows that the file was written to its end and
    // not cut off.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The progress line names the file and, at the end, the pages written.
    QVERIFY2(run.err.contains(QRegularExpression("quorvel-chart: writing chart\\.pdf, \\d+ pages")),
             qPrintable(run.err));
}

void TestChartCommand::writesCsvToStandardOutput()
{
    QTemporaryDir folder;
    const Run toFile = runChart({"--csv", "chart.csv"}, folder.path());
    const Run toOut = runChart({"--csv", "-"}, folder.path());
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(toOut.exitCode, 0);
    // Compared byte for byte: progress lines or changed line ends on standard output would show up
    // here.
    QCOMPARE(toOut.out, contents(folder.filePath("chart.csv")));
    // The second run must take "-" as standard output and not create a file of that name.
    QCOMPARE(entries(folder.path()), QStringList{"chart.csv"});
}

void TestChartCommand::reportsUnwritableTargets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The messages for a missing folder stop after the colon, because the reason that follows is
    // the system's own text.
    QTest::newRow("missing folder, csv")
        << QStringList{"--csv", "nowhere/chart.csv"} << "cannot write nowhere/chart.csv: ";
    QTest::newRow("missing folder, pdf")
        << QStringList{"--pdf", "nowhere/chart.pdf"} << "cannot write nowhere/chart.pdf: ";
    // The test creates notes.txt as a plain file, so a path that goes through it as if it were a
    // folder cannot be opened.
    QTest::newRow("folder is a file")
        << QStringList{"--pdf", "notes.txt/chart.pdf"} << "cannot write notes.txt/chart.pdf: ";
    QTest::newRow("target is a folder")
        << QStringList{"--csv", "sub"} << "cannot write sub: Filename refers to a directory";
    // A device cannot be replaced by renaming, so it is written directly.
    QTest::newRow("full device, csv")
        << QStringList{"--csv", "/dev/full"} << "cannot write /dev/full: No space left on device";
    // The PDF goes through the same check as the CSV, because a full device may not show until
    // buffered data is flushed at the end.
    QTest::newRow("full device, pdf")
        << QStringList{"--pdf", "/dev/full"} << "cannot write /dev/full: No space left on device";
}

void TestChartCommand::reportsUnwritableTargets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("notes.txt"), "notes"));
    QVERIFY(QDir(folder.path()).mkdir("sub"));

    const Run run = runChart(arguments, folder.path());
    // The command line itself was acceptable, so the status is 1 and not 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    // The two prepared entries must be all there is, and the next line checks that nothing was put
    // into the folder that was named as the target.
    QCOMPARE(entries(folder.path()), QStringList({"notes.txt", "sub"}));
    QCOMPARE(entries(folder.filePath("sub")), QStringList());
    // The device belongs to the whole machine, so the run must leave it in place and writable.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).isWritable());
}

void TestChartCommand::refusesAReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir folder;
    // The folder can still be read and entered, but nothing can be created in it, neither the
    // chart nor a temporary file beside it.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Run run = runChart({"--csv", "chart.csv"}, folder.path());
    // Write permission is given back before the checks, because a failed check returns at once and
    // the temporary folder could then not be emptied.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write chart.csv: "), qPrintable(run.err));
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartCommand::fullDiskKeepsTheOlderChart_data()
{
    QTest::addColumn<QStringList>("arguments"); // the file name follows
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("older");

    // The file-size limit stands in for a disk that fills up part-way.
    const QStringList fit = {"--fit",       "1,000 x 1,000", "--unit", "mm",
                             "--tolerance", "1000",          "--csv"};
    // Each limit has to be smaller than the complete output, or the write would succeed and the
    // row would fail: 4096 bytes for the chart's CSV, 32768 for the PDF and 1024 for the list of
    // fitting sizes.
    QTest::newRow("csv, new") << QStringList{"--csv"} << 4096 << false;
    QTest::newRow("csv, over an older one") << QStringList{"--csv"} << 4096 << true;
    QTest::newRow("pdf, new") << QStringList{"--pdf"} << 32768 << false;
    QTest::newRow("pdf, over an older one") << QStringList{"--pdf"} << 32768 << true;
    // The tolerance of 1000 mm brings in many sizes, which makes this list long enough to run into
    // its limit.
    QTest::newRow("fit csv, new") << fit << 1024 << false;
    QTest::newRow("fit csv, over an older one") << fit << 1024 << true;
}

void TestChartCommand::fullDiskKeepsTheOlderChart()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, sizeLimit);
    QFETCH(bool, older);

    QTemporaryDir folder;
    if (older)
        QVERIFY(writeFile(folder.filePath("chart"), "older chart"));

    const Run run =
        runChart(arguments + QStringList{"chart"}, folder.path(), [sizeLimit](QProcess &process) {
            // The inner function runs in the child process before the program is loaded, so the
            // limit binds the program and not the test itself. It captures the number by value, as
            // it runs after this setup function has returned.
            process.setChildProcessModifier([sizeLimit] {
                // Going over the limit raises SIGXFSZ, which ends a process by default. When it is
                // ignored, the write fails with EFBIG instead, and that gives the "File too large"
                // expected below. An ignored signal stays ignored when the program is loaded.
                std::signal(SIGXFSZ, SIG_IGN);
                // The soft and the hard limit are the same, so an unprivileged program cannot
                // raise its own limit again.
                const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: cannot write chart: File too large"),
             qPrintable(run.err));
    // With an older chart, that file must be there alone and unchanged, so the program may touch
    // the target only after a complete write. Without one, the folder must be empty.
    if (older) {
        QCOMPARE(entries(folder.path()), QStringList{"chart"});
        QCOMPARE(contents(folder.filePath("chart")), QByteArray("older chart"));
    } else {
        QCOMPARE(entries(folder.path()), QStringList());
    }
}

void TestChartCommand::fullStandardOutputIsAnError()
{
    QTemporaryDir folder;
    const Run run = runChart({"--csv", "-"}, folder.path(), [](QProcess &process) {
        // The stream goes straight to the device, so run.out stays empty and the failure shows in
        // the status and on standard error.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write standard output: No space left on device"),
             qPrintable(run.err));
}

// Each row holds the whole expected answer, so a change of wording, wrapping or column width shows
// here. The gaps are differences in millimetres, and the list is sorted by their sum: 935 x 1230
// against 927 x 1,226 gives 8.0 and 4.0, total 12.0, ahead of 927 x 1,225 with 13.0. An opening of
// 36 1/2 inches is 927.1 mm, and against 3'-0", 914.4 mm, the width gap is 12.7.
void TestChartCommand::fitListsTheNearestSizesFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("table");

    // The difference lies in the height: 4'-0" is 1219.2 mm and the other figure says 1,210, which
    // is 9.2 and is printed as 9. The widths, 914.4 and 914, are too close to matter. Three sizes
    // share these figures and so this text.
    const QByteArray warning = "  Warning: the two catalogue figures for this size differ by 9 mm: "
                               "confirm with\n    the distributor\n";
    // Inches against the feet-and-inches figures: 36 1/2" is half an inch
    // over 3'-0".
    QTest::newRow("inches by default")
        << QStringList{"--fit", "36 1/2 x 48"}
        << "Sizes whose rough opening fits 36 1/2 x 48 (927.1 x 1219.2 mm) within 25 mm,\n"
           "nearest first. The gap is the room left between the rough opening and the\n"
           "measured opening, for shims.\n\n"
           "                                               Gap (mm)\n"
           "Product line  Type           Size  Width  Height  Total\n"
           "WEATHER SEAL  FIXED          3040   12.7     0.0   12.7\n"
           "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning +
               "WEATHER SEAL  SINGLE HUNG    3040   12.7     0.0   12.7\n"
               "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning +
               "WEATHER SEAL  SINGLE SLIDER  3040   12.7     0.0   12.7\n"
               "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning;
    // Millimetres against the millimetre figures. The nearer sizes of the
    // second line come first; equal gaps keep the catalogue's order.
    QTest::newRow("millimetres, nearest first")
        << QStringList{"--unit", "mm", "--tolerance", "30", "--fit", "935 x 1230"}
        << "Sizes whose rough opening fits 935 x 1230 (935 x 1230 mm) within 30 mm, nearest\n"
           "first. The gap is the room left between the rough opening and the measured\n"
           "opening, for shims.\n\n"
           "                                                   Gap (mm)\n"
           "Product line  Type            Size     Width  Height  Total\n"
           "INTEGRITY     DOUBLE HUNG     IDH3648    8.0     4.0   12.0\n"
           "  Rough opening 3'-0 1/2\" x 4'-0 1/4\", 927 x 1,226 mm\n"
           "INTEGRITY     SLIDER(GLIDER)  IGL3648    8.0     5.0   13.0\n"
           "  Rough opening 3'-0 1/2\" x 4'-0 1/4\", 927 x 1,225 mm\n"
           "WEATHER SEAL  FIXED           3040      21.0    20.0   41.0\n"
           "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning +
               "WEATHER SEAL  SINGLE HUNG     3040      21.0    20.0   41.0\n"
               "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning +
               "WEATHER SEAL  SINGLE SLIDER   3040      21.0    20.0   41.0\n"
               "  Rough opening 3'-0\" x 4'-0\", 914 x 1,210 mm\n" +
               warning;
    // Feet and inches whatever the unit; the transom's any-size row is
    // listed with its one size.
    QTest::newRow("feet and inches, any unit")
        << QStringList{"--fit", "6'-0 1/2\" x 1'-4 1/2\"", "--unit", "mm", "--tolerance", "13"}
        << QByteArray("Sizes whose rough opening fits 6'-0 1/2\" x 1'-4 1/2\" (1841.5 x 419.1 mm) "
                      "within\n13 mm, nearest first. The gap is the room left between the rough "
                      "opening and the\nmeasured opening, for shims.\n\n"
                      "                                              Gap (mm)\n"
                      "Product line  Type     Size       Width  Height  Total\n"
                      "INTEGRITY     TRANSOM  ISFDG7216   12.7     6.3   19.0\n"
                      "  Rough opening 6'-0\" x 1'-4 1/4\", 1,829 x 413 mm\n");
    // A size's own feet and inches find it with no gap, however its
    // millimetre figure is rounded; a size whose two figures disagree says so.
    QTest::newRow("own opening, exactly")
        << QStringList{"--fit", "  2'-8\" x 6'-8\"  ", "--tolerance", "0"}
        << QByteArray("Sizes whose rough opening fits 2'-8\" x 6'-8\" (812.8 x 2032 mm) within 0 "
                      "mm,\nnearest first. The gap is the room left between the rough opening and "
                      "the\nmeasured opening, for shims.\n\n"
                      "                                            Gap (mm)\n"
                      "Product line  Type        Size  Width  Height  Total\n"
                      "WEATHER SEAL  PATIO DOOR  2868    0.0     0.0    0.0\n"
                      "  Rough opening 2'-8\" x 6'-8\", 758 x 2,032 mm\n"
                      "  Warning: the two catalogue figures for this size differ by 55 mm: "
                      "confirm with\n    the distributor\n");
    // Several measures: the smallest of each is used and said.
    QTest::newRow("smallest of several measures")
        << QStringList{"--fit", "W 1,855 / 1,854 H 471 / 470 / 472", "--unit", "mm", "--tolerance",
                       "0"}
        << QByteArray("Smallest of 2 widths used: 1,854; smallest of 3 heights used: 470.\n"
                      "Sizes whose rough opening fits W 1,855 / 1,854 H 471 / 470 / 472 (1854 x "
                      "470 mm)\nwithin 0 mm, nearest first. The gap is the room left between the "
                      "rough opening\nand the measured opening, for shims.\n\n"
                      "                                              Gap (mm)\n"
                      "Product line  Type     Size       Width  Height  Total\n"
                      "INTEGRITY     ELLIPSE  IRTDR7318    0.0     0.0    0.0\n"
                      "  Rough opening 6'-1\" x 1'-6 1/2\", 1,854 x 470 mm\n");
    // Height first: nothing fits, and the answer says what would.
    QTest::newRow("swapped")
        << QStringList{"--fit", "6'-10 1/2\" x 3'-1 5/16\""}
        << QByteArray("No size fits 6'-10 1/2\" x 3'-1 5/16\" (2095.5 x 947.7375 mm) within 25 "
                      "mm; width\ncomes first: 3'-1 5/16\" x 6'-10 1/2\" fits 2 sizes.\n");
}

void TestChartCommand::fitListsTheNearestSizesFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, table);

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    // That no size fits is an answer too: the swapped opening expects status 0 as well.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, table);
    // Without --csv the answer goes to standard output and no file is made.
    QVERIFY(entries(folder.path()).isEmpty());
}

// Asks one question three ways, as a table, as a CSV file and as CSV on standard output, then
// matches the table with the CSV record by record. The wide tolerance gives a long list in which
// sizes with and without warnings occur.
void TestChartCommand::fitCsvHoldsTheSameAnswer()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("fit.csv"), "older answer"));
    const QStringList fit = {"--fit", "2,000 x 2,100", "--unit", "mm", "--tolerance", "1000"};
    const Run table = runChart(fit, folder.path());
    const Run toFile = runChart(fit + QStringList{"--csv", "fit.csv"}, folder.path());
    const Run toOut = runChart(fit + QStringList{"--csv", "-"}, folder.path());
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(toOut.exitCode, 0);
    // When the CSV goes to a file, standard output must stay empty, with no table printed beside
    // it.
    QVERIFY(toFile.out.isEmpty());
    const QByteArray csv = contents(folder.filePath("fit.csv"));
    QCOMPARE(toOut.out, csv);
    QCOMPARE(entries(folder.path()), QStringList{"fit.csv"});

    QList<QByteArray> records = csv.split('\n');
    // The last record ends with a line break, so the split leaves an empty piece at the end.
    // Taking it off checks that the break is there and leaves the records alone in the list.
    QCOMPARE(records.takeLast(), QByteArray());
    // The split was made at the line feed, so the carriage return is still at the end of each
    // record.
    QCOMPARE(records.takeFirst(), QByteArray("Product line,Type,Size,Rough opening (feet-inches),"
                                             "Rough opening (mm),Width gap (mm),Height gap (mm),"
                                             "Total gap (mm),Warning\r"));
    // A size's first line in the table starts with its product line; the
    // lines after it give its texts and any warning.
    struct Listed
    {
        // The line with product line, type, size and the three gaps.
        QByteArray line;
        // The lines up to the next size, each with its line break put back.
        QByteArray details;
    };
    QList<Listed> listed;
    for (const QByteArray &line : table.out.split('\n')) {
        // The product line's name followed by two blanks marks the first line of a size. The
        // introduction and the headings come before the first such line and are skipped, because
        // the list is still empty then.
        if (line.startsWith("WEATHER SEAL  ") || line.startsWith("INTEGRITY  "))
            listed.append({line, {}});
        else if (!listed.isEmpty())
            listed.last().details += line + '\n';
    }
    // The loop below uses one index for both lists, so they must be equally long before it starts.
    QCOMPARE(records.size(), listed.size());
    // A short or empty answer would let the loop pass without comparing much.
    QVERIFY(records.size() > 20);
    int warnings = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QVERIFY2(records[i].endsWith('\r'), records[i]);
        // Line, type and size lead both, in the same order.
        const QList<QByteArray> fields = records[i].chopped(1).split(',');
        const QByteArray line = listed[i].line;
        // A plain split at commas is enough for the first three fields and the last four. A quoted
        // cell in between, such as "1,854 x 470", falls into two pieces, so the gaps and the
        // warning are counted from the end.
        QVERIFY2(line.startsWith(fields[0]), line);
        QVERIFY2(line.contains("  " + fields[1] + "  "), line);
        QVERIFY2(line.contains("  " + fields[2] + "  "), line);
        // The gaps end the table's line; the warning, if any, follows it.
        const QList<QByteArray> gaps = fields.mid(fields.size() - 4, 3);
        // simplified() squeezes the aligned columns to single blanks, so gaps of 12.7, 0.0 and
        // 12.7 are compared as "12.7 0.0 12.7".
        QVERIFY2(line.simplified().endsWith(gaps.join(' ')), line);
        const QByteArray warning = fields.last();
        // simplified() also joins a warning that the table wraps over two lines. For a record
        // without a warning the search is for the bare label, which must then be absent.
        QCOMPARE(listed[i].details.simplified().contains("Warning: " + warning),
                 !warning.isEmpty());
        QCOMPARE(listed[i].details.contains("Warning:"), !warning.isEmpty());
        warnings += !warning.isEmpty();
    }
    // At least one warning must have occurred, or the comparison of warnings would have covered
    // only empty ones.
    QVERIFY(warnings > 0);
}

void TestChartCommand::fitSaysWhenNothingFits()
{
    QTemporaryDir folder;
    const Run table = runChart({"--fit", "12 x 12"}, folder.path());
    // A question with no fitting size was still answered, so the status is 0 both here and for the
    // CSV.
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(table.out, QByteArray("No size fits 12 x 12 (304.8 x 304.8 mm) within 25 mm.\n"));

    // The CSV is a sheet with no sizes; the reason goes to standard error.
    const Run csv = runChart({"--fit", "12 x 12", "--csv", "-"}, folder.path());
    QCOMPARE(csv.exitCode, 0);
    const QByteArray header = "Product line,Type,Size,Rough opening (feet-inches),Rough "
                              "opening (mm),Width gap (mm),Height gap (mm),Total gap (mm),"
                              "Warning\r\n";
    // The header is written even with no records below it, so the output remains a valid sheet.
    QCOMPARE(csv.out, header);
    QVERIFY2(csv.err.contains("quorvel-chart: No size fits 12 x 12 (304.8 x 304.8 mm) within 25 "
                              "mm.\n"),
             qPrintable(csv.err));

    // With width and height swapped it would fit: said, not listed. The
    // measure used goes to standard error too.
    const Run straight =
        runChart({"--fit", "1854 / 1855 x 470", "--unit", "mm", "--tolerance", "0", "--csv", "-"},
                 folder.path());
    QCOMPARE(straight.exitCode, 0);
    // The smaller width, 1854, is the one compared. With 470 it equals the size's millimetre
    // figures, so the size is found at tolerance 0 with gaps of 0.0.
    QCOMPARE(straight.out, header + "INTEGRITY,ELLIPSE,IRTDR7318,\"6'-1\"\" x 1'-6 1/2\"\"\","
                                    "\"1,854 x 470\",0.0,0.0,0.0,\r\n");
    // The whole stream is compared, not just the program's own lines, so any additional line
    // fails.
    QCOMPARE(straight.err, QStringLiteral("quorvel-chart: Smallest of 2 widths used: 1854.\n"));
    const Run flipped =
        runChart({"--fit", "470 x 1854 / 1855", "--unit", "mm", "--tolerance", "0", "--csv", "-"},
                 folder.path());
    QCOMPARE(flipped.exitCode, 0);
    // The size that would fit the other way round is mentioned on standard error and must not
    // appear as a record.
    QCOMPARE(flipped.out, header);
    // Two lines in a fixed order: first which of the measures was used, then why nothing fits,
    // with the swapped opening and the count in the singular.
    QCOMPARE(flipped.err, QStringLiteral("quorvel-chart: Smallest of 2 heights used: 1854.\n"
                                         "quorvel-chart: No size fits 470 x 1854 / 1855 (470 x "
                                         "1854 mm) within 0 mm; width comes first: 1854 x 470 "
                                         "fits 1 size.\n"));
}

void TestChartCommand::fitRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("opening");   // what the parser is given
    QTest::addColumn<bool>("millimetres");  // its unit
    QTest::addColumn<QString>("tolerance"); // "": the opening is refused

    QTest::newRow("not a number") << QStringList{"--fit", "nan x 48"} << "nan x 48" << false << "";
    QTest::newRow("empty") << QStringList{"--fit", ""} << "" << false << "";
    QTest::newRow("one number") << QStringList{"--fit", "48"} << "48" << false << "";
    QTest::newRow("negative") << QStringList{"--fit", "-5 x 3"} << "-5 x 3" << false << "";
    // Without --unit the numbers are inches, and 927 inches are about 23.5 metres, so the opening
    // is refused.
    QTest::newRow("millimetres read as inches")
        << QStringList{"--fit", "927 x 1219"} << "927 x 1219" << false << "";
    QTest::newRow("bay text") << QStringList{"--unit", "mm", "--fit", "5'- 4\" x 4"}
                              << "5'- 4\" x 4" << true << "";
    // The comma is not followed by a group of three digits. The row also names a CSV file, so the
    // empty folder at the end shows that the opening is read before the file is created.
    QTest::newRow("misplaced comma, into a file")
        << QStringList{"--fit", "12,19 x 1000", "--unit", "mm", "--csv", "fit.csv"}
        << "12,19 x 1000" << true << "";
    // The opening column is left empty when the tolerance is what gets refused; the opening in the
    // arguments is a good one.
    QTest::newRow("negative tolerance")
        << QStringList{"--fit", "36 x 48", "--tolerance", "-3", "--csv", "fit.csv"} << "" << false
        << "-3";
    // The tolerance under test is itself the empty text, so the columns of this row equal those of
    // the row "empty". The test tells them apart by looking for --tolerance in the arguments.
    QTest::newRow("empty tolerance")
        << QStringList{"--fit", "36 x 48", "--tolerance", ""} << "" << false << "";
    QTest::newRow("tolerance in inches")
        << QStringList{"--fit", "36 x 48", "--tolerance", "1\""} << "" << false << "1\"";
}

// Gets the expected message from the parser itself and checks that the command passes it on. The
// wording can thus change in one place without breaking these rows.
void TestChartCommand::fitRefusesWhatItCannotRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, opening);
    QFETCH(bool, millimetres);
    QFETCH(QString, tolerance);

    // Chooses the parser whose refusal is expected. An empty opening is not enough to decide,
    // since the row "empty" tests just that, so --tolerance must be among the arguments as well.
    const std::string message = messages::Say(
        opening.isEmpty() && arguments.contains("--tolerance")
            ? measure::ParseTolerance(tolerance.toStdString()).error
            : measure::ParseOpening(opening.toStdString(),
                                      millimetres ? measure::MeasureUnit::Millimetres
                                                  : measure::MeasureUnit::Inches)
                  .error,
        messages::Language::English);
    // If the parser accepted the text there would be no message, and the search below would look
    // for little more than the prefix.
    QVERIFY(!message.empty());

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QString::fromStdString("quorvel-chart: " + message + "\n")),
             qPrintable(run.err + "\nexpected: " + QString::fromStdString(message)));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartCommand::fitToAFullStandardOutputIsAnError()
{
    QTemporaryDir folder;
    // Without --csv it is the table that goes to standard output, and a failed write of it must be
    // reported in the same way as one of the CSV.
    const Run run = runChart({"--fit", "36 x 48"}, folder.path(), [](QProcess &process) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write standard output: No space left on device"),
             qPrintable(run.err));
}

void TestChartCommand::scheduleRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // The complete messages in their order, without the prefix that the test puts in front.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("duplicate mark, bad quantity")
        << QByteArray(JobHeader + "\r\n" + replaced(JobRow1, ",2,", ",0,") + "\r\n" +
                      replaced(JobRow2, "W2", "w1") + "\r\n")
        << QStringList{
               "job.csv: line 2, column Quantity: must be a whole number from 1 to 999",
               "job.csv: line 3, column Mark: \u201cw1\u201d is already the mark of line 2"};
    QTest::newRow("quoted field over three lines")
        << QByteArray(JobHeader + "\r\n" +
                      replaced(JobRow1, "Kitchen", "\"Kitchen\r\nnorth\r\nwall\"") + "\r\n" +
                      replaced(JobRow2, "SUM", "SUM\"") + "\r\n")
        << QStringList{"job.csv: line 5, column Note: a quote inside a field that does not start "
                       "with one"};
    // The message quotes the name that was found and the one expected in that place.
    QTest::newRow("wrong header")
        << QByteArray(replaced(JobHeader, "Quantity", "Qty") + "\r\n" + JobRow1 + "\r\n")
        << QStringList{
               "job.csv: line 1, column Quantity: the header row says \u201cQty\u201d where "
               "the job file has \u201cQuantity\u201d"};
    // The byte 0xFF occurs neither in UTF-8 nor in the Korean Windows code page, so both readings
    // fail and the message asks for the file to be saved again.
    QTest::newRow("neither UTF-8 nor Korean Windows text")
        << QByteArray(JobHeader + "\r\n" + JobRow1 + "\r\n" +
                      replaced(JobRow2, "Hall", "\x80\xff") + "\r\n")
        << QStringList{"job.csv: line 3: the text is not UTF-8: save the file again choosing the "
                       "UTF-8 CSV type in the save dialog, e.g. \"CSV UTF-8 (Comma delimited)\", "
                       "or \"Text CSV\" with the character set \"Unicode (UTF-8)\""};
    // A comma at the end of each line adds a seventeenth column without a name. The message is
    // about the header row alone and is not repeated for the openings.
    QTest::newRow("cells a spreadsheet split")
        << QByteArray(JobHeader + ",\r\n" + JobRow1 + ",\r\n" +
                      replaced(JobRow2, "no size chosen yet", "no size chosen yet,") + "\r\n")
        << QStringList{"job.csv: line 1: the header row has 17 columns, the job file 16, and the "
                       "extra ones have no name: a spreadsheet's CSV import may have split cells "
                       "at semicolons or tabs; open the job file again with only Comma ticked as "
                       "the separator (untick Semicolon and Tab)"};
    // A no-break space looks like nothing on the screen, so quoting the cell would not help the
    // user. The message has to name the character by its code point.
    QTest::newRow("a header cell with a character no one sees")
        << QByteArray(replaced(JobHeader, "Mark", "Mark\u00a0") + "\r\n" + JobRow1 + "\r\n")
        << QStringList{"job.csv: line 1, column Mark: the header row says \u201cMark\u00a0\u201d, "
                       "which looks like \u201cMark\u201d but holds an invisible character U+00A0: "
                       "type the column's name again"};
    QTest::newRow("empty") << QByteArray()
                           << QStringList{"job.csv: line 1: the file is empty: a job file starts "
                                          "with its header row"};
}

void TestChartCommand::scheduleRefusesBadFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);

    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), file));
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--csv", "out.csv"}, folder.path());
    // A job file with mistakes in it counts as refused input, like a bad command line, and not as
    // a failed write.
    QCOMPARE(run.exitCode, 2);
    QStringList expected;
    for (const QString &message : messages)
        expected << "quorvel-chart: " + message;
    // The lists must be equal, so one message too many fails as well as one missing.
    QCOMPARE(ownLines(run.err), expected);
    QVERIFY(run.out.isEmpty());
    // Two outputs were named and neither may exist, so the whole job file has to be checked before
    // writing starts.
    QCOMPARE(entries(folder.path()), QStringList{"job.csv"});
}

void TestChartCommand::scheduleSaysWhenTheFileCannotBeRead()
{
    QTemporaryDir folder;
    const Run missing = runChart({"--schedule", "nowhere.csv", "--csv", "-"}, folder.path());
    QCOMPARE(missing.exitCode, 2);
    const QStringList lines = ownLines(missing.err);
    // Checked before the list is indexed below, and it also rules out a second message about the
    // same file.
    QCOMPARE(lines.size(), 1);
    // The reason after the colon is the system's text, so only the part before it is compared.
    QVERIFY2(lines[0].startsWith("quorvel-chart: cannot read nowhere.csv: "),
             qPrintable(missing.err));
    QVERIFY(missing.out.isEmpty());
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestChartCommand::scheduleWritesTheCheckedJobFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("as written") << JobFile << QStringList();
    // The header is cut after Note, its eleventh column, and both openings at the same place. The
    // program has to work out the five derived columns itself to arrive at the full file.
    QTest::newRow("LF, no byte-order mark, no derived columns")
        << QByteArray(JobHeader.left(JobHeader.indexOf(",Rough")) + "\n" +
                      JobRow1.left(JobRow1.indexOf(",\"2'-0")) + "\n" +
                      JobRow2.left(JobRow2.indexOf(",,,,,no size")) + "\n")
        << QStringList();
    // Saved by a spreadsheet that took the byte-order mark for a character
    // of the first cell.
    QTest::newRow("the byte-order mark inside the quoted first cell")
        << QByteArray(Bom + "\"" + Bom + JobHeader.left(3) + "\"" + JobHeader.mid(3) + "\r\n" +
                      JobRow1 + "\r\n" + JobRow2 + "\r\n")
        << QStringList();
    // The opening and the size are both 457 mm high, so the gap is 0 and not 3. The figure in the
    // file is reported and then replaced by the calculated one, and the run still succeeds.
    QTest::newRow("a derived cell out of date")
        << replaced(JobFile, "609 x 457,0,0", "609 x 457,0,3")
        << QStringList{"quorvel-chart: job.csv: line 2, column Height gap (mm): the file says "
                       "\u201c"
                       "3\u201d, the catalogue \u201c"
                       "0\u201d"};
}

void TestChartCommand::scheduleWritesTheCheckedJobFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, warnings);

    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), file));
    const Run toOut = runChart({"--schedule", "job.csv", "--csv", "-"}, folder.path());
    QCOMPARE(toOut.exitCode, 0);
    QCOMPARE(ownLines(toOut.err), warnings);
    // Whatever the spelling of the input, the output must be the same bytes, byte-order mark and
    // CRLF included.
    QCOMPARE(toOut.out, JobFile);

    // A second run writes both outputs, to see that asking for a PDF does not change the CSV and
    // that job.csv stays beside them.
    const Run both =
        runChart({"--schedule", "job.csv", "--csv", "out.csv", "--pdf", "job.pdf"}, folder.path());
    QCOMPARE(both.exitCode, 0);
    QCOMPARE(entries(folder.path()), QStringList({"job.csv", "job.pdf", "out.csv"}));
    QCOMPARE(contents(folder.filePath("out.csv")), JobFile);
    QVERIFY(contents(folder.filePath("job.pdf")).startsWith("%PDF-"));
}

// Text that is not UTF-8 gets a second reading in the Korean code page. The user is told of the
// conversion, and the output is UTF-8 again.
void TestChartCommand::scheduleReadsKoreanWindowsText()
{
    // 거실 ("living room") as Excel on Korean Windows saves it, in code page 949.
    const QByteArray cp949 = JobHeader + "\r\n" + JobRow1 + "\r\n" +
                             replaced(JobRow2, "Hall", "\xb0\xc5\xbd\xc7") + "\r\n";
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), cp949));
    const Run run = runChart({"--schedule", "job.csv", "--csv", "-"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // The notice is information and not a refusal, so it comes with status 0.
    QCOMPARE(ownLines(run.err),
             QStringList{"quorvel-chart: job.csv: The file was not UTF-8: it was "
                         "read as Korean Windows text (CP949) and converted."});
    // The same two syllables take three bytes each in UTF-8, where the input had two each. The
    // rest of the file must be unchanged.
    QCOMPARE(run.out, replaced(JobFile, "Hall", "\xea\xb1\xb0\xec\x8b\xa4"));
}

// The longest names, many warnings and a long typed opening: every line of
// the answer fits an 80-column terminal.
void TestChartCommand::fitTableFitsEightyColumns()
{
    QTemporaryDir folder;
    // The first three openings give long tables, the third with numbers typed at great length so
    // that the introduction has to wrap. The last one fits no size and tests the sentence that
    // says so.
    for (const QStringList &arguments :
         {QStringList{"--fit", "1,000 x 1,000", "--unit", "mm", "--tolerance", "1000"},
          QStringList{"--fit", "3000 x 2200", "--unit", "mm", "--tolerance", "1000"},
          QStringList{"--fit", "W 2,705.000000 / 2,706 / 2,707 H 2,096.000000 / 2,097 / 2,098 mm",
                      "--tolerance", "1,000.000000"},
          QStringList{"--fit", "1 x 1"}}) {
        const Run run = runChart(arguments, folder.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // An empty answer would split into a single empty piece and pass the width check
        // unnoticed.
        QVERIFY(lines.size() > 1);
        // The output is English, where each character takes one column, so the plain length is
        // enough here.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
}

// A session without XDG_RUNTIME_DIR (cron, ssh, a container) gets the
// answer and nothing on standard error.
void TestChartCommand::fitIsQuietWithoutARuntimeFolder()
{
    QTemporaryDir folder;
    auto withoutRuntimeFolder = [](QProcess &process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt writes a warning of its own to standard error when it looks for the runtime folder
        // and this variable is not set.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
    };
    // A table, a CSV and a refused opening, so that both an answer and a refusal are seen in such
    // a session.
    for (const QStringList &arguments :
         {QStringList{"--fit", "36 1/2 x 48"}, QStringList{"--fit", "36 1/2 x 48", "--csv", "-"},
          QStringList{"--fit", "48"}}) {
        const Run run = runChart(arguments, folder.path(), withoutRuntimeFolder);
        QVERIFY(run.exitCode == 0 || run.exitCode == 2);
        // Standard output must be empty exactly when the opening was refused.
        QCOMPARE(run.out.isEmpty(), run.exitCode == 2);
        // Compares the whole stream. ownLines() would drop the toolkit's notes, and those are what
        // this test is looking for. A refusal may have one line, the program's own.
        if (run.exitCode == 0)
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.startsWith("quorvel-chart: ") && run.err.count('\n') == 1,
                     qPrintable(run.err));
    }
}

void TestChartCommand::languageFollowsTheLocaleUnlessGiven_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("korean");
    QTest::newRow("Korean locale") << "ko_KR.UTF-8"
                                   << "" << QStringList() << true;
    // LANGUAGE holds a list in order of preference, separated by colons, so "ko:en" asks for
    // Korean first. It has to count although LANG names no language.
    QTest::newRow("LANGUAGE prefers Korean") << "C.UTF-8"
                                             << "ko:en" << QStringList() << true;
    QTest::newRow("LANGUAGE prefers English") << "ko_KR.UTF-8"
                                              << "en" << QStringList() << false;
    QTest::newRow("C locale") << "C.UTF-8"
                              << "" << QStringList() << false;
    // A language for which there are no texts must lead to English.
    QTest::newRow("German locale") << "de_DE.UTF-8"
                                   << "" << QStringList() << false;
    QTest::newRow("--lang ko") << "C.UTF-8"
                               << "" << QStringList{"--lang", "ko"} << true;
    QTest::newRow("--lang=ko") << "C.UTF-8"
                               << "" << QStringList{"--lang=ko"} << true;
    // The option outranks the locale, here away from Korean and above towards it.
    QTest::newRow("--lang en") << "ko_KR.UTF-8"
                               << "" << QStringList{"--lang", "en"} << false;
}

void TestChartCommand::languageFollowsTheLocaleUnlessGiven()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, options);
    QFETCH(bool, korean);

    QTemporaryDir folder;
    // A refused opening serves as the probe, since its message is a single line that exists in
    // both languages.
    const Run run = runChart(QStringList{"--fit", "36 x wide"} + options, folder.path(),
                             inLocale(lang, language));
    QCOMPARE(run.exitCode, 2);
    // Parsed as inches for both languages, although the Korean run takes bare numbers as
    // millimetres. "wide" is no number in either unit, so the refusal has to be the same.
    const messages::Message refused =
        measure::ParseOpening("36 x wide", measure::MeasureUnit::Inches).error;
    const std::string said = messages::Say(refused, korean ? messages::Language::Korean
                                                            : messages::Language::English);
    // Comparing the whole list rules out a message that is given in both languages.
    QCOMPARE(ownLines(run.err), QStringList{QString::fromStdString("quorvel-chart: " + said)});

    // The unit of a bare number follows: millimetres on a Korean tape.
    const Run metric = runChart(QStringList{"--fit", "927 x 1219"} + options, folder.path(),
                                inLocale(lang, language));
    // The same numbers serve as a test of the unit: 927 x 1219 is an ordinary window in
    // millimetres, but over 23 metres wide in inches and then refused.
    QCOMPARE(metric.exitCode, korean ? 0 : 2);
}

void TestChartCommand::koreanTableAlignsByDisplayWidth()
{
    QTemporaryDir folder;
    const Run run =
        runChart({"--fit", "927 x 1219", "--lang", "ko", "--tolerance", "300"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // Measured in terminal columns: a line of 50 Hangul syllables has 50 characters but takes 100
    // columns.
    for (const QString &line : lines)
        QVERIFY2(displayWidth(line) <= 80, qPrintable(line));
    // Looks for the row of column headings by its first heading, since the number of lines in the
    // introduction depends on how it wraps.
    qsizetype header = 0;
    while (header < lines.size() && !lines[header].startsWith(QStringLiteral("브랜드 ")))
        ++header;
    // The index must be inside the list, and above 0 because the line before it is read as well.
    QVERIFY2(header > 0 && header < lines.size(), qPrintable(run.out));
    QVERIFY(lines[header].contains(QStringLiteral("종류")) &&
            lines[header].contains(QStringLiteral("규격")));
    QVERIFY(lines[header - 1].trimmed() == QStringLiteral("여유 (mm)"));
    // Right-aligned gap columns end where their Korean headings end; the
    // heading over them ends there too.
    const qsizetype end = displayWidth(lines[header]);
    // Padding by character count would put the end one column off for each Hangul syllable in the
    // line, so equal display widths show that the padding counts columns.
    QCOMPARE(displayWidth(lines[header - 1]), end);
    int rows = 0;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("WEATHER SEAL")) ||
            lines[i].startsWith(QLatin1String("INTEGRITY"))) {
            // Rows of sizes hold few or no Hangul syllables while the headings hold several, so
            // both ends meet only when widths are counted in columns.
            QCOMPARE(displayWidth(lines[i]), end);
            ++rows;
        }
    }
    // With fewer than two rows the alignment would hardly have been tested.
    QVERIFY(rows > 1);
}

void TestChartCommand::koreanKeepsTheCsvColumnNamesEnglish()
{
    QTemporaryDir folder;
    // The opening names its unit. A bare 927 would mean inches in the English run and millimetres
    // in the Korean one, and the two answers could not be compared.
    const QStringList fit{"--fit", "927 x 1219 mm", "--csv", "-"};
    const Run english = runChart(fit + QStringList{"--lang", "en"}, folder.path());
    const Run korean = runChart(fit + QStringList{"--lang", "ko"}, folder.path());
    QCOMPARE(english.exitCode, 0);
    QCOMPARE(korean.exitCode, 0);
    const QList<QByteArray> englishLines = english.out.split('\n');
    const QList<QByteArray> koreanLines = korean.out.split('\n');
    QCOMPARE(koreanLines.size(), englishLines.size());
    // The header is the same in both languages, so a sheet can be read by its column names
    // whatever language it was written in.
    QCOMPARE(koreanLines.first(), englishLines.first());
    QVERIFY(englishLines.first().endsWith("Warning\r"));
    // The same sizes, the warnings said in Korean.
    for (qsizetype i = 1; i + 1 < koreanLines.size(); ++i)
        QCOMPARE(koreanLines[i].left(koreanLines[i].indexOf("WEATHER SEAL") + 40),
                 englishLines[i].left(englishLines[i].indexOf("WEATHER SEAL") + 40));
    // The Korean advice must be present and the English one absent, so a warning that was left
    // untranslated is noticed.
    QVERIFY(korean.out.contains(QStringLiteral("대리점에 확인하십시오").toUtf8()));
    QVERIFY(!korean.out.contains("distributor"));
}

void TestChartCommand::koreanScheduleAndJobFile()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), JobFile));
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--csv", "out.csv", "--lang", "ko"},
                 folder.path());
    QCOMPARE(run.exitCode, 0);

    // The job file's Warning column in Korean; it reads back without a warning.
    const QByteArray korean = contents(folder.filePath("out.csv"));
    // Only the text of the warning differs from the English file. Column names, figures, the
    // byte-order mark and the line ends are the same.
    QCOMPARE(korean, replaced(JobFile, "no size chosen yet",
                              QStringLiteral("규격 미정").toUtf8()));
    QVERIFY(writeFile(folder.filePath("korean.csv"), korean));
    // Reads the Korean file in an English run. The warning is a derived cell in another language
    // and must not be reported as out of date.
    const Run again = runChart({"--schedule", "korean.csv", "--csv", "-"}, folder.path());
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(ownLines(again.err), QStringList());
    // Writing in Korean and reading back ends at the original bytes, so the trip loses nothing.
    QCOMPARE(again.out, JobFile);

    QProcess text;
    // The last argument sends the text to standard output instead of a file. The test needs
    // pdftotext on the path, and the wait below fails without it.
    text.start(QStringLiteral("pdftotext"), {folder.filePath("job.pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Headings and warnings are expected in Korean, while the job's name and the product line are
    // data and stay as they were typed.
    for (const char *heading : {"창호일람표", "부호", "위치", "수량", "발주 요약", "발주할 창호",
                                "규격 미정", "Lee house", "WEATHER SEAL"})
        QVERIFY2(printed.contains(QString::fromUtf8(heading)), heading);
    // No English heading may remain beside the Korean ones.
    for (const char *english : {"Window schedule", "Order summary", "Mark", "no size chosen"})
        QVERIFY2(!printed.contains(QLatin1String(english)), english);
}

// The PDF's text as pdftotext lays it out, each line's blanks collapsed, so
// that the rows of a table compare whatever the fonts' widths.
QStringList pdfLines(const QString &path)
{
    QProcess text;
    // The -layout option keeps the cells of a table row on one line, in the order in which they
    // are printed.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Also the result when pdftotext is not installed: the callers then compare with an empty list
    // and fail.
    if (!text.waitForFinished(30000))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split('\n')) {
        const QString simple = line.simplified();
        // Blank lines are dropped, so an index into the result counts lines with text.
        if (!simple.isEmpty())
            lines.push_back(simple);
    }
    return lines;
}

// Three people measured one house, a floor each: the ground floor's file,
// the upstairs one (its W1 taken, with diagonals), and the basement's, which
// repeats the kitchen exactly and numbers its own W2.
const QByteArray CrewHeader =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note";
// Holds the eleven columns up to Note, without the derived ones. W2 has no size chosen.
const QByteArray GroundFloor = CrewHeader + "\r\n" +
                               "Lee house,12 Elm Rd,W1,Kitchen,609 x 457,mm,2,WEATHER SEAL,"
                               "AWNING,2016,\r\n"
                               "Lee house,12 Elm Rd,W2,Hall,36 x 48,in,1,,,,\r\n";
// Has a twelfth column. Its W1 is the bedroom and so another opening than the ground floor's W1.
// The diagonals 760 and 772 differ by 12 mm, over the 6 mm allowed, while 60 and 60 1/8 inches
// differ by about 3 mm and give no warning.
const QByteArray Upstairs = CrewHeader + ",Diagonals\r\n" +
                            "Lee house,12 Elm Rd,W1,Bedroom,609 x 457,mm,1,WEATHER SEAL,AWNING,"
                            "2016,,760 / 772\r\n"
                            "Lee house,12 Elm Rd,W3,Bath,36 x 48,in,1,WEATHER SEAL,FIXED,3040,,"
                            "60 / 60 1/8\r\n";
// W1 equals the ground floor's record field by field. W2 shares only its mark with the hall and is
// another opening, smaller than the size chosen for it.
const QByteArray Basement = CrewHeader + "\r\n" +
                            "Lee house,12 Elm Rd,W1,Kitchen,609 x 457,mm,2,WEATHER SEAL,AWNING,"
                            "2016,\r\n"
                            "Lee house,12 Elm Rd,W2,Den,600 x 400,mm,3,WEATHER SEAL,AWNING,2016,"
                            "\r\n";
// Another job, with no site given and a size from the second product line.
const QByteArray ParkHouse = CrewHeader + "\r\n" +
                             "Park house,,P1,Garage,609 x 457,mm,4,INTEGRITY,AWNING,IAWN2519,\r\n";

void TestChartCommand::crewFilesMakeOneSchedule()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("ground.csv"), GroundFloor));
    QVERIFY(writeFile(folder.filePath("upstairs.csv"), Upstairs));
    QVERIFY(writeFile(folder.filePath("basement.csv"), Basement));
    QVERIFY(writeFile(folder.filePath("park.csv"), ParkHouse));

    // The files are merged in the order given: the first keeps its marks, and the later ones give
    // way where a mark is taken.
    const Run run = runChart({"--schedule", "ground.csv", "upstairs.csv", "basement.csv", "--pdf",
                              "house.pdf", "--csv", "house.csv", "--lang", "en"},
                             folder.path());
    QCOMPARE(run.exitCode, 0);
    // The bedroom becomes W4 and not W3, because upstairs.csv has a W3 of its own that must keep
    // its mark. W5 is then the next one free for the den. The repeated kitchen is left out, so its
    // two windows are not counted twice.
    QCOMPARE(ownLines(run.err),
             QStringList({"quorvel-chart: upstairs.csv: mark \u201cW1\u201d is already in the job: "
                          "the opening becomes \u201cW4\u201d",
                          "quorvel-chart: basement.csv: mark \u201cW1\u201d is the same opening as "
                          "\u201cW1\u201d of the job, every field alike: left out",
                          "quorvel-chart: basement.csv: mark \u201cW2\u201d is already in the job: "
                          "the opening becomes \u201cW5\u201d"}));

    // One job file, the Diagonals column there since one opening has them.
    const QList<QByteArray> rows = contents(folder.filePath("house.csv")).split('\n');
    // Seven pieces: the header, the five openings and the empty piece after the last line break.
    QCOMPARE(rows.size(), 7);
    // The Diagonals column comes right after Note and before the derived columns, and it is there
    // for all openings although some have none.
    QVERIFY(rows[0].endsWith("Note,Diagonals,Rough opening (feet-inches),Rough opening (mm),Width "
                             "gap (mm),Height gap (mm),Warning\r"));
    // The header is row 0 and the ground floor takes rows 1 and 2, so this is the first opening
    // from upstairs. It keeps its place in the file and is not sorted by its new mark.
    QVERIFY(rows[3].startsWith("Lee house,12 Elm Rd,W4,Bedroom,609 x 457,mm,1,WEATHER SEAL,AWNING,"
                               "2016,,760 / 772,"));
    // The message contains a comma, so the cell has to be quoted.
    QVERIFY(rows[3].endsWith(",\"out of square: the diagonals differ by 12 mm, more than 6 mm; "
                             "have the framing corrected before ordering\"\r"));

    const QStringList printed = pdfLines(folder.filePath("house.pdf"));
    // Keeps the lines of the two tables by the way they start and drops titles and column
    // headings. Lines that begin with the unit or with "!" belong to the opening above them,
    // because its cells wrap inside the row.
    QStringList table;
    for (const QString &line : printed) {
        if (QRegularExpression(QStringLiteral("^(W\\d|!|in\\b|mm\\b|Diagonals|WEATHER SEAL($| "
                                              "AWNING| FIXED)|Windows to order|No size chosen)"))
                .match(line)
                .hasMatch())
            table.push_back(line);
    }
    // An opening takes several printed lines, its warnings last. The den is 600 x 400 against 609
    // x 457, hence gaps of -9 and -57 and two warnings. The summary adds 2 from W1, 1 from W4 and
    // 3 from W5 to 6 windows of size 2016, and one of 3040 makes 7. W2 has no size and is counted
    // apart.
    const QStringList expected = {
        "W1 Kitchen 609 x 457 2 2016 2'-0\" x 1'-6\" W0",
        "mm AWNING 609 x 457 H0",
        "WEATHER SEAL",
        "W2 Hall 36 x 48 1 none chosen",
        "! in",
        "! no size chosen yet",
        "W4 Bedroom 609 x 457 1 2016 2'-0\" x 1'-6\" W0",
        "! mm AWNING 609 x 457 H0",
        "Diagonals 760 / 772 WEATHER SEAL",
        "! out of square: the diagonals differ by 12 mm, more than 6 mm; have the framing "
        "corrected before ordering",
        "W3 Bath 36 x 48 1 3040 3'-0\" x 4'-0\" W0",
        "! in FIXED 914 x 1,210 H0",
        "Diagonals 60 / 60 1/8 WEATHER SEAL",
        "! the two catalogue figures for this size differ by 9 mm: confirm with the distributor",
        "W5 Den 600 x 400 3 2016 2'-0\" x 1'-6\" W -9",
        "! mm AWNING 609 x 457 H -57",
        "WEATHER SEAL",
        "! the size is 9 mm wider than the measured opening",
        "! the size is 57 mm higher than the measured opening",
        "WEATHER SEAL AWNING 2016 2'-0\" x 1'-6\" 609 x 457 6",
        "WEATHER SEAL FIXED 3040 3'-0\" x 4'-0\" 914 x 1,210 1",
        "Windows to order 7",
        "No size chosen yet: 1 opening, 1 window",
    };
    QCOMPARE(table, expected);

    // A file of another job: refused, nothing written.
    const Run other = runChart({"--schedule", "ground.csv", "park.csv", "--csv", "mixed.csv"},
                               folder.path());
    // A schedule covers one job, so a file of another is refused as input with status 2.
    QCOMPARE(other.exitCode, 2);
    QCOMPARE(ownLines(other.err),
             QStringList({"quorvel-chart: park.csv: the file holds the job \u201cPark house\u201d, "
                          "not \u201cLee house\u201d"}));
    // Asks for this one file, because the folder still holds the job files and the outputs of the
    // first run.
    QVERIFY(!QFile::exists(folder.filePath("mixed.csv")));
}

void TestChartCommand::orderAcrossJobsInCatalogueOrder()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("ground.csv"), GroundFloor));
    QVERIFY(writeFile(folder.filePath("upstairs.csv"), Upstairs));
    QVERIFY(writeFile(folder.filePath("park.csv"), ParkHouse));

    // Unlike a schedule, an order takes files of different jobs. Files of the same job are still
    // merged, so the bedroom's mark changes here too.
    const Run run = runChart({"--order", "park.csv", "ground.csv", "upstairs.csv", "--csv", "-",
                              "--pdf", "order.pdf", "--lang", "en"},
                             folder.path());
    QCOMPARE(run.exitCode, 0);
    // Catalogue order, whatever order the files came in.
    QCOMPARE(run.out, QByteArray("Product line,Type,Size,Quantity\r\n"
                                 "WEATHER SEAL,AWNING,2016,3\r\n"
                                 "WEATHER SEAL,FIXED,3040,1\r\n"
                                 "INTEGRITY,AWNING,IAWN2519,4\r\n"));
    // Openings with no size have no row in the order, so their number is given on standard error,
    // where it does not disturb the CSV on standard output.
    QCOMPARE(ownLines(run.err),
             QStringList({"quorvel-chart: upstairs.csv: mark \u201cW1\u201d is already in the job: "
                          "the opening becomes \u201cW4\u201d",
                          "quorvel-chart: No size chosen yet: 1 opening, 1 window"}));

    const QStringList printed = pdfLines(folder.filePath("order.pdf"));
    // The title carries the day of the run, so the date in the literal is exchanged for the
    // current one. value(0) gives an empty text when the list is empty, where an index would be
    // out of range.
    QCOMPARE(printed.value(0), QStringLiteral("Order \u00b7 Park house, Lee house 2026-12-17")
                                   .replace("2026-12-17", QDate::currentDate().toString(Qt::ISODate)));
    // The jobs come in the order of the files, not in catalogue order like the sizes. A job
    // without a site is named alone, with no dash after it.
    QVERIFY2(printed.contains("Covers: Park house; Lee house \u2014 12 Elm Rd"),
             qPrintable(printed.join('\n')));
    const qsizetype header = printed.indexOf(QRegularExpression(QStringLiteral("Product line.*")));
    QVERIFY(header > 0);
    // Size 2016 is ordered three times: 2 for the kitchen and 1 for the bedroom, from two files of
    // one job. With 1 of size 3040 and 4 for the garage the total is 8.
    QCOMPARE(printed.mid(header + 1, 5),
             QStringList({"WEATHER SEAL AWNING 2016 2'-0\" x 1'-6\" 609 x 457 3",
                          "WEATHER SEAL FIXED 3040 3'-0\" x 4'-0\" 914 x 1,210 1",
                          "INTEGRITY AWNING IAWN2519 2'-1\" x 1'-7 5/8\" 635 x 498 4",
                          "Windows to order 8", "No size chosen yet: 1 opening, 1 window"}));
}

void TestChartCommand::scheduleCountsInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("phrases");
    // The job: two openings of three windows, one with a warning, one of one
    // window without a size; each count said in the number's own form.
    QTest::newRow("English") << "en"
                             << QStringList{"2 openings, 3 windows",
                                            "1 opening has warnings, marked",
                                            "No size chosen yet: 1 opening, 1 window"};
    // The Korean phrases put the counting word after the number, so the English sentence cannot be
    // reused with its words exchanged.
    QTest::newRow("Korean") << "ko"
                            << QStringList{
                                   QStringLiteral("개구부 2곳, 창호 3개"),
                                   QStringLiteral("주의 표시한 개구부 1곳"),
                                   QStringLiteral("규격 미정: 개구부 1곳, 창호 1개")};
}

void TestChartCommand::scheduleCountsInWords()
{
    QFETCH(QString, language);
    QFETCH(QStringList, phrases);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), JobFile));
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--lang", language}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // A correct job file gives no messages here: the opening without a size is mentioned in the
    // PDF.
    QCOMPARE(ownLines(run.err), QStringList());

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {folder.filePath("job.pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    // simplified() joins lines, so a phrase is found even where the page breaks it.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(printed.contains(phrase), qPrintable(phrase));
}

// The test itself needs no graphical application, since the PDF is drawn in the child process. It
// can run where no display is available.
QTEST_GUILESS_MAIN(TestChartCommand)
#include "tst_chartcommand.moc"

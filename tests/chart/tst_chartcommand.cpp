// quorvel-chart run as a user runs it: options, outputs and every way a
// write can fail. A failed run must say why, exit non-zero and leave no file
// (and no temporary file) behind, nor harm an older chart of the same name.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The exit code starts at -1, which stays when the command did not start or did not end in time;
// runChart sets -2 for a crash. Neither equals the 0, 1 or 2 the tests expect, so such a run fails
// its first comparison.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Relative names in arguments resolve inside folder, because it is the working directory of the
// process. setup is called before the start, as a child modifier or a redirected output has no
// effect on a process already running.
Run runChart(const QStringList &arguments, const QString &folder,
             const std::function<void(QProcess &)> &setup = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (setup)
        setup(process);
    process.start(QStringLiteral(QUORVEL_CHART), arguments);
    // A failed start makes the wait return false just as a timeout of 60 seconds does. The process
    // object kills a command that is still running when it goes out of scope.
    if (!process.waitForFinished(60000))
        return {};
    Run run;
    // After a crash exitCode() has no meaning and could happen to look like an expected value, so
    // the exit status is asked first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // Output stays as raw bytes, so that a CSV can be compared byte for byte with the file; only
    // the messages are decoded.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Hidden entries are listed too, or a leftover temporary file with a leading dot would go
// unnoticed. Sorting by name lets callers compare the result with a literal list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A file that is missing or cannot be opened reads as empty, so compare the result with something
// non-empty when the file has to exist.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed on return, so the data is on its way to disk before a command run afterwards
// opens the same name.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Every test works in a temporary folder of its own, so what one row leaves cannot disturb the
// next. A slot ending in _data fills the table for the slot it is named after, which then runs
// once per row.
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
};

void TestChartCommand::helpNamesTheOptions()
{
    QTemporaryDir folder;
    const Run run = runChart({"--help"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    for (const char *option : {"--pdf <file>", "--csv <file>", "--paper <size>", "letter"})
        QVERIFY2(run.out.contains(option), option);
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestChartCommand::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // A usable --pdf comes first here: the empty folder checked afterwards shows that nothing is
    // written before the whole command line has been accepted.
    QTest::newRow("unknown option")
        << QStringList{"--pdf", "a.pdf", "--colour"} << "Unknown option 'colour'";
    QTest::newRow("missing file") << QStringList{"--csv"} << "Missing value after '--csv'";
    QTest::newRow("nothing asked") << QStringList{} << "nothing to write";
    QTest::newRow("paper only") << QStringList{"--paper", "letter"} << "nothing to write";
    QTest::newRow("unknown paper") << QStringList{"--pdf", "a.pdf", "--paper", "legal"}
                                   << "unknown paper 'legal' (use a4 or letter)";
    QTest::newRow("stray argument")
        << QStringList{"--csv", "a.csv", "b.csv"} << "unexpected argument 'b.csv'";
    QTest::newRow("same file twice")
        << QStringList{"--pdf", "a", "--csv", "a"} << "--pdf and --csv name the same output 'a'";
    // The two names differ, so the repeated option is what must be reported, not two outputs with
    // one name.
    QTest::newRow("option repeated")
        << QStringList{"--csv", "a.csv", "--csv", "b.csv"} << "--csv given more than once";
    // An empty value is still a value, and gets another message than the option at the end of the
    // line with nothing after it.
    QTest::newRow("empty file name") << QStringList{"--pdf", ""} << "--pdf needs a value";
}

void TestChartCommand::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    // Exit code 2 means a command line that was refused; a write that failed gives 1.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    QVERIFY(run.err.contains("Try 'quorvel-chart --help'"));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartCommand::writesBothChartsOverOlderOnes()
{
    QTemporaryDir folder;
    // Both targets exist beforehand with short text, so the checks on how the new contents begin
    // also show that the old ones were replaced.
    QVERIFY(writeFile(folder.filePath("chart.csv"), "older chart"));
    QVERIFY(writeFile(folder.filePath("chart.pdf"), "older chart"));

    const Run run =
        runChart({"--csv", "chart.csv", "--pdf", "chart.pdf", "--paper", "Letter"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(entries(folder.path()), QStringList({"chart.csv", "chart.pdf"}));
    const QByteArray csv = contents(folder.filePath("chart.csv"));
    QVERIFY(csv.startsWith("Product line,Type,Size,"));
    // The expected count is exact: a chart that gains or loses a line needs a new number here.
    QCOMPARE(csv.count("\r\n"), 149);
    const QByteArray pdf = contents(folder.filePath("chart.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // The end marker shows that the PDF was written to its end; trimming allows for a line break
    // after it.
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
    QCOMPARE(toOut.out, contents(folder.filePath("chart.csv")));
    // A file named "-" would show up here if the second run had taken the dash for a file name.
    QCOMPARE(entries(folder.path()), QStringList{"chart.csv"});
}

void TestChartCommand::reportsUnwritableTargets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The expected text stops after the colon where the system's own reason follows, so its
    // wording is left open.
    QTest::newRow("missing folder, csv")
        << QStringList{"--csv", "nowhere/chart.csv"} << "cannot write nowhere/chart.csv: ";
    QTest::newRow("missing folder, pdf")
        << QStringList{"--pdf", "nowhere/chart.pdf"} << "cannot write nowhere/chart.pdf: ";
    QTest::newRow("folder is a file")
        << QStringList{"--pdf", "notes.txt/chart.pdf"} << "cannot write notes.txt/chart.pdf: ";
    QTest::newRow("target is a folder")
        << QStringList{"--csv", "sub"} << "cannot write sub: Filename refers to a directory";
    // A device cannot be replaced by renaming, so it is written directly.
    QTest::newRow("full device, csv")
        << QStringList{"--csv", "/dev/full"} << "cannot write /dev/full: No space left on device";
    QTest::newRow("full device, pdf")
        << QStringList{"--pdf", "/dev/full"} << "cannot write /dev/full: No space left on device";
}

void TestChartCommand::reportsUnwritableTargets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    // The rows refer to these two entries by name: notes.txt stands where a folder is needed, and
    // sub where a file is.
    QVERIFY(writeFile(folder.filePath("notes.txt"), "notes"));
    QVERIFY(QDir(folder.path()).mkdir("sub"));

    const Run run = runChart(arguments, folder.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    QCOMPARE(entries(folder.path()), QStringList({"notes.txt", "sub"}));
    QCOMPARE(entries(folder.filePath("sub")), QStringList());
    // The device must still be there and writable, which would fail if the command had removed it
    // or put a read-only file in its place.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).isWritable());
}

void TestChartCommand::refusesAReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir folder;
    // Reading and entering stay allowed, so the folder can still be the working directory and be
    // listed; only creating files in it is barred.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Run run = runChart({"--csv", "chart.csv"}, folder.path());
    // Write access returns before the comparisons, because a failing QCOMPARE leaves the function
    // at once and files left inside could then not be deleted with the folder.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write chart.csv: "), qPrintable(run.err));
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartCommand::fullDiskKeepsTheOlderChart_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("older");

    // The file-size limit stands in for a disk that fills up part-way.
    QTest::newRow("csv, new") << "--csv" << 4096 << false;
    QTest::newRow("csv, over an older one") << "--csv" << 4096 << true;
    // Each limit must stay below the size of the finished file, or the run would succeed and the
    // test would fail.
    QTest::newRow("pdf, new") << "--pdf" << 32768 << false;
    QTest::newRow("pdf, over an older one") << "--pdf" << 32768 << true;
}

void TestChartCommand::fullDiskKeepsTheOlderChart()
{
    QFETCH(QString, option);
    QFETCH(int, sizeLimit);
    QFETCH(bool, older);

    QTemporaryDir folder;
    if (older)
        QVERIFY(writeFile(folder.filePath("chart"), "older chart"));

    const Run run = runChart({option, "chart"}, folder.path(), [sizeLimit](QProcess &process) {
        // The modifier runs in the child between fork and exec, so the limit binds the command and
        // not the test program. sizeLimit is captured by value in both lambdas.
        process.setChildProcessModifier([sizeLimit] {
            // Crossing the limit raises SIGXFSZ, which ends a process by default. An ignored
            // signal stays ignored across exec, so the write fails with EFBIG instead, whose text
            // is the "File too large" expected below.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: cannot write chart: File too large"),
             qPrintable(run.err));
    if (older) {
        QCOMPARE(entries(folder.path()), QStringList{"chart"});
        // Unchanged contents show that the older file was not truncated or written into before the
        // new chart was complete.
        QCOMPARE(contents(folder.filePath("chart")), QByteArray("older chart"));
    } else {
        QCOMPARE(entries(folder.path()), QStringList());
    }
}

void TestChartCommand::fullStandardOutputIsAnError()
{
    QTemporaryDir folder;
    const Run run = runChart({"--csv", "-"}, folder.path(), [](QProcess &process) {
        // /dev/full can be opened, but writes to it fail with ENOSPC. Standard error is not
        // redirected, so the message can still be read.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write standard output: No space left on device"),
             qPrintable(run.err));
}

// No GUI application is needed, since the drawing happens in the child process.
QTEST_GUILESS_MAIN(TestChartCommand)
#include "tst_chartcommand.moc"

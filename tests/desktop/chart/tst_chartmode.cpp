// The chart of every size, written as a user asks for it: over older charts,
// to standard output, and every way a write can fail, which must say why,
// exit non-zero and leave no file (and no temporary file) behind, nor harm an
// older chart of the same name.
#include "ChartRun.h"

#include "measure/Fit.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Each test runs the chart program as a separate process in a fresh temporary folder, then judges
// it by exit code, error text and the exact list of files left. Relative names in the arguments
// land in that folder, so a stray temporary file shows up in entries().
class TestChartMode : public QObject
{
    Q_OBJECT

private slots:
    void writesBothChartsOverOlderOnes();
    void writesCsvToStandardOutput();
    void reportsUnwritableTargets_data();
    void reportsUnwritableTargets();
    void refusesAReadOnlyFolder();
    void fullDiskKeepsTheOlderChart_data();
    void fullDiskKeepsTheOlderChart();
    void fullStandardOutputIsAnError();
};

void TestChartMode::writesBothChartsOverOlderOnes()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("chart.csv"), "older chart"));
    QVERIFY(writeFile(folder.filePath("chart.pdf"), "older chart"));

    const Run run =
        runChart({"--csv", "chart.csv", "--pdf", "chart.pdf", "--paper", "Letter"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // The exact listing shows that both older files were replaced in place and that nothing else
    // was left beside them.
    QCOMPARE(entries(folder.path()), QStringList({"chart.csv", "chart.pdf"}));
    const QByteArray csv = contents(folder.filePath("chart.csv"));
    QVERIFY(csv.startsWith("Product line,Type,Size,"));
    // The header line plus 148 rows.
    QCOMPARE(csv.count("\r\n"), 149);
    const QByteArray pdf = contents(folder.filePath("chart.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // Trimming allows for a line end after the closing marker. The marker itself shows that the
    // document was written to its end.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The progress line names the file and, at the end, the pages written.
    QVERIFY2(run.err.contains(QRegularExpression("quorvel-chart: writing chart\\.pdf, \\d+ pages")),
             qPrintable(run.err));
}

void TestChartMode::writesCsvToStandardOutput()
{
    QTemporaryDir folder;
    const Run toFile = runChart({"--csv", "chart.csv"}, folder.path());
    const Run toOut = runChart({"--csv", "-"}, folder.path());
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(toOut.exitCode, 0);
    // Both routes must give the same bytes, so nothing else, such as progress text, may go to
    // standard output.
    QCOMPARE(toOut.out, contents(folder.filePath("chart.csv")));
    // Also shows that "-" was not taken as the name of a file to create.
    QCOMPARE(entries(folder.path()), QStringList{"chart.csv"});
}

void TestChartMode::reportsUnwritableTargets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The expected text stops after the colon where the reason is left open, while the rows below
    // that name a reason require that exact wording.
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

void TestChartMode::reportsUnwritableTargets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    // Every case gets the same two entries, though only some use them: notes.txt stands where a
    // folder is expected, sub where a file is. The listing afterwards can then be the same for all
    // cases.
    QVERIFY(writeFile(folder.filePath("notes.txt"), "notes"));
    QVERIFY(QDir(folder.path()).mkdir("sub"));

    const Run run = runChart(arguments, folder.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    QCOMPARE(entries(folder.path()), QStringList({"notes.txt", "sub"}));
    QCOMPARE(entries(folder.filePath("sub")), QStringList());
    // The device must still be there and writable, so a failed write may neither remove nor
    // replace it.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).isWritable());
}

void TestChartMode::refusesAReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir folder;
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Run run = runChart({"--csv", "chart.csv"}, folder.path());
    // Write permission comes back before the checks, because a failing check leaves the function
    // at once and the temporary folder could then not be emptied.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write chart.csv: "), qPrintable(run.err));
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartMode::fullDiskKeepsTheOlderChart_data()
{
    QTest::addColumn<QStringList>("arguments"); // the file name follows
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("older");

    // The file-size limit stands in for a disk that fills up part-way.
    const QStringList fit = {"--fit",       "1,000 x 1,000", "--unit", "mm",
                             "--tolerance", "1000",          "--csv"};
    // Each limit, in bytes, has to be smaller than the output it cuts short, otherwise the run
    // succeeds and the test fails. The fit list has the lowest limit, 1024.
    QTest::newRow("csv, new") << QStringList{"--csv"} << 4096 << false;
    QTest::newRow("csv, over an older one") << QStringList{"--csv"} << 4096 << true;
    QTest::newRow("pdf, new") << QStringList{"--pdf"} << 32768 << false;
    QTest::newRow("pdf, over an older one") << QStringList{"--pdf"} << 32768 << true;
    QTest::newRow("fit csv, new") << fit << 1024 << false;
    QTest::newRow("fit csv, over an older one") << fit << 1024 << true;
}

void TestChartMode::fullDiskKeepsTheOlderChart()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, sizeLimit);
    QFETCH(bool, older);

    QTemporaryDir folder;
    if (older)
        QVERIFY(writeFile(folder.filePath("chart"), "older chart"));

    const Run run =
        runChart(arguments + QStringList{"chart"}, folder.path(), [sizeLimit](QProcess &process) {
            // The modifier runs in the child between fork and exec, so the limit binds the chart
            // program and not the test. Both the ignored signal and the limit survive exec.
            process.setChildProcessModifier([sizeLimit] {
                // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write
                // fail with "File too large", an error the program can report.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("quorvel-chart: cannot write chart: File too large"),
             qPrintable(run.err));
    // An older chart must survive byte for byte as the only file. Without one the folder must be
    // empty, with no partial chart left.
    if (older) {
        QCOMPARE(entries(folder.path()), QStringList{"chart"});
        QCOMPARE(contents(folder.filePath("chart")), QByteArray("older chart"));
    } else {
        QCOMPARE(entries(folder.path()), QStringList());
    }
}

void TestChartMode::fullStandardOutputIsAnError()
{
    QTemporaryDir folder;
    const Run run = runChart({"--csv", "-"}, folder.path(), [](QProcess &process) {
        // Standard output goes straight to the full device here, so the failure reaches the
        // program itself.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(run.exitCode, 1);
    // The message has to say "standard output" and not repeat the "-" from the command line.
    QVERIFY2(run.err.contains("cannot write standard output: No space left on device"),
             qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestChartMode)
#include "tst_chartmode.moc"

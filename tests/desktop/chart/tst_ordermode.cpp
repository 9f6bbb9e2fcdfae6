// One order across jobs, in catalogue order.
#include "ChartRun.h"

#include "measure/Fit.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Runs --order once over three schedule files and asks for the CSV on standard output and a PDF in
// the same run, so both can be held to the same quantities. The CSV is compared byte for byte, the
// messages line by line, and the PDF through the text lines read back from it.
class TestOrderMode : public QObject
{
    Q_OBJECT

private slots:
    void orderAcrossJobsInCatalogueOrder();
};

void TestOrderMode::orderAcrossJobsInCatalogueOrder()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("ground.csv"), GroundFloor));
    QVERIFY(writeFile(folder.filePath("upstairs.csv"), Upstairs));
    QVERIFY(writeFile(folder.filePath("park.csv"), ParkHouse));

    const Run run = runChart({"--order", "park.csv", "ground.csv", "upstairs.csv", "--csv", "-",
                              "--pdf", "order.pdf", "--lang", "en"},
                             folder.path());
    QCOMPARE(run.exitCode, 0);
    // Catalogue order, whatever order the files came in.
    QCOMPARE(run.out, QByteArray("Product line,Type,Size,Quantity\r\n"
                                 "WEATHER SEAL,AWNING,2016,3\r\n"
                                 "WEATHER SEAL,FIXED,3040,1\r\n"
                                 "INTEGRITY,AWNING,IAWN2519,4\r\n"));
    // A repeated mark gets a new one and a notice; the order still succeeds with status 0.
    QCOMPARE(ownLines(run.err),
             QStringList({"quorvel-chart: upstairs.csv: mark \u201cW1\u201d is already in the job: "
                          "the opening becomes \u201cW4\u201d",
                          "quorvel-chart: No size chosen yet: 1 opening, 1 window"}));

    const QStringList printed = pdfLines(folder.filePath("order.pdf"));
    // Today's date is put into the expected title, so it matches on whatever day the test runs.
    QCOMPARE(printed.value(0), QStringLiteral("Order \u00b7 Park house, Lee house 2026-12-17")
                                   .replace("2026-12-17", QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY2(printed.contains("Covers: Park house; Lee house \u2014 12 Elm Rd"),
             qPrintable(printed.join('\n')));
    // Given a regular expression, indexOf on a string list must match a whole line, hence the
    // ".*".
    const qsizetype header = printed.indexOf(QRegularExpression(QStringLiteral("Product line.*")));
    QVERIFY(header > 0);
    // Three sizes and two closing lines; the quantities 3 + 1 + 4 give the 8 windows.
    QCOMPARE(printed.mid(header + 1, 5),
             QStringList({"WEATHER SEAL AWNING 2016 2'-0\" x 1'-6\" 609 x 457 3",
                          "WEATHER SEAL FIXED 3040 3'-0\" x 4'-0\" 914 x 1,210 1",
                          "INTEGRITY AWNING IAWN2519 2'-1\" x 1'-7 5/8\" 635 x 498 4",
                          "Windows to order 8", "No size chosen yet: 1 opening, 1 window"}));
}

QTEST_GUILESS_MAIN(TestOrderMode)
#include "tst_ordermode.moc"

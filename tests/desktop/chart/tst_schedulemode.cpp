// A job's window schedule: the files it refuses, the checked job file it
// writes again, Korean Windows text, a crew's files as one job, its counts
// in words.
#include "ChartRun.h"

#include "measure/Fit.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Runs the chart program as a separate process in a temporary folder and judges it by its exit
// code, its messages, its output and the files it leaves behind. The tests write job files with
// writeFile, start the program through runChart and compare the results with texts built from the
// shared job rows. Refused input gives exit code 2 and no output, while accepted input gives 0
// even when there are warnings. The printed schedule is checked through the text extracted from
// its PDF, so those tests need that tool installed.
class TestScheduleMode : public QObject
{
    Q_OBJECT

private slots:
    void scheduleRefusesBadFiles_data();
    void scheduleRefusesBadFiles();
    void scheduleSaysWhenTheFileCannotBeRead();
    void scheduleWritesTheCheckedJobFile_data();
    void scheduleWritesTheCheckedJobFile();
    void scheduleReadsKoreanWindowsText();
    void koreanScheduleAndJobFile();
    void crewFilesMakeOneSchedule();
    void scheduleCountsInWords_data();
    void scheduleCountsInWords();
};

void TestScheduleMode::scheduleRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");

    // Two faults in different lines must both be reported in one run. The second also shows that
    // marks are compared without regard to case: "w1" clashes with "W1".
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
    // The row below the header is a good one, so the renamed column must be the only thing
    // reported.
    QTest::newRow("wrong header")
        << QByteArray(replaced(JobHeader, "Quantity", "Qty") + "\r\n" + JobRow1 + "\r\n")
        << QStringList{
               "job.csv: line 1, column Quantity: the header row says \u201cQty\u201d where "
               "the job file has \u201cQuantity\u201d"};
    // The two bytes are valid in neither encoding, so the file cannot be rescued by reading it as
    // Korean text, as scheduleReadsKoreanWindowsText has it done.
    QTest::newRow("neither UTF-8 nor Korean Windows text")
        << QByteArray(JobHeader + "\r\n" + JobRow1 + "\r\n" +
                      replaced(JobRow2, "Hall", "\x80\xff") + "\r\n")
        << QStringList{"job.csv: line 3: the text is not UTF-8: save the file again choosing the "
                       "UTF-8 CSV type in the save dialog, e.g. \"CSV UTF-8 (Comma delimited)\", "
                       "or \"Text CSV\" with the character set \"Unicode (UTF-8)\""};
    // The added comma at the end of the header makes a 17th column without a name. The rows get
    // one more comma too, and still only the header is reported.
    QTest::newRow("cells a spreadsheet split")
        << QByteArray(JobHeader + ",\r\n" + JobRow1 + ",\r\n" +
                      replaced(JobRow2, "no size chosen yet", "no size chosen yet,") + "\r\n")
        << QStringList{"job.csv: line 1: the header row has 17 columns, the job file 16, and the "
                       "extra ones have no name: a spreadsheet's CSV import may have split cells "
                       "at semicolons or tabs; open the job file again with only Comma ticked as "
                       "the separator (untick Semicolon and Tab)"};
    // A no-break space looks like nothing on the screen, so the message has to name the character:
    // the two quoted names would seem the same.
    QTest::newRow("a header cell with a character no one sees")
        << QByteArray(replaced(JobHeader, "Mark", "Mark\u00a0") + "\r\n" + JobRow1 + "\r\n")
        << QStringList{"job.csv: line 1, column Mark: the header row says \u201cMark\u00a0\u201d, "
                       "which looks like \u201cMark\u201d but holds an invisible character U+00A0: "
                       "type the column's name again"};
    QTest::newRow("empty") << QByteArray()
                           << QStringList{"job.csv: line 1: the file is empty: a job file starts "
                                          "with its header row"};
}

void TestScheduleMode::scheduleRefusesBadFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);

    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), file));
    // Both outputs are asked for, so the folder's listing at the end shows that neither the PDF
    // nor the CSV file was begun for a refused job.
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--csv", "out.csv"}, folder.path());
    QCOMPARE(run.exitCode, 2);
    QStringList expected;
    for (const QString &message : messages)
        expected << "quorvel-chart: " + message;
    // The whole list is compared, in order, so a message too many fails as well as one too few.
    QCOMPARE(ownLines(run.err), expected);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(folder.path()), QStringList{"job.csv"});
}

void TestScheduleMode::scheduleSaysWhenTheFileCannotBeRead()
{
    QTemporaryDir folder;
    const Run missing = runChart({"--schedule", "nowhere.csv", "--csv", "-"}, folder.path());
    QCOMPARE(missing.exitCode, 2);
    const QStringList lines = ownLines(missing.err);
    QCOMPARE(lines.size(), 1);
    // Only the start is compared, because the reason after it may be worded differently from one
    // system to another.
    QVERIFY2(lines[0].startsWith("quorvel-chart: cannot read nowhere.csv: "),
             qPrintable(missing.err));
    QVERIFY(missing.out.isEmpty());
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestScheduleMode::scheduleWritesTheCheckedJobFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("as written") << JobFile << QStringList();
    // Cuts the header and both rows just before the derived columns. The program must work them
    // out again, and write its own line ends and byte-order mark, for the output to equal JobFile.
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
    // The derived gap is changed from 0 to 3. The program warns, naming both values, and writes
    // the catalogue's 0, so the output is again the unchanged JobFile.
    QTest::newRow("a derived cell out of date")
        << replaced(JobFile, "609 x 457,0,0", "609 x 457,0,3")
        << QStringList{"quorvel-chart: job.csv: line 2, column Height gap (mm): the file says "
                       "\u201c"
                       "3\u201d, the catalogue \u201c"
                       "0\u201d"};
}

void TestScheduleMode::scheduleWritesTheCheckedJobFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, warnings);

    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), file));
    // The dash sends the file to standard output. It must hold the job file alone, byte for byte,
    // with the warnings kept to standard error.
    const Run toOut = runChart({"--schedule", "job.csv", "--csv", "-"}, folder.path());
    QCOMPARE(toOut.exitCode, 0);
    QCOMPARE(ownLines(toOut.err), warnings);
    QCOMPARE(toOut.out, JobFile);

    // The second run writes both files at once and must leave the input in place. The PDF is only
    // checked for its signature here; other tests read its text.
    const Run both =
        runChart({"--schedule", "job.csv", "--csv", "out.csv", "--pdf", "job.pdf"}, folder.path());
    QCOMPARE(both.exitCode, 0);
    QCOMPARE(entries(folder.path()), QStringList({"job.csv", "job.pdf", "out.csv"}));
    QCOMPARE(contents(folder.filePath("out.csv")), JobFile);
    QVERIFY(contents(folder.filePath("job.pdf")).startsWith("%PDF-"));
}

void TestScheduleMode::scheduleReadsKoreanWindowsText()
{
    // 거실 ("living room") as Excel on Korean Windows saves it, in code page 949.
    const QByteArray cp949 = JobHeader + "\r\n" + JobRow1 + "\r\n" +
                             replaced(JobRow2, "Hall", "\xb0\xc5\xbd\xc7") + "\r\n";
    // The conversion is announced on standard error but is no failure, so the exit code stays 0.
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), cp949));
    const Run run = runChart({"--schedule", "job.csv", "--csv", "-"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ownLines(run.err),
             QStringList{"quorvel-chart: job.csv: The file was not UTF-8: it was "
                         "read as Korean Windows text (CP949) and converted."});
    // The same two syllables take four bytes in code page 949 and six in UTF-8. The rest of the
    // file must come out as JobFile has it.
    QCOMPARE(run.out, replaced(JobFile, "Hall", "\xea\xb1\xb0\xec\x8b\xa4"));
}

void TestScheduleMode::koreanScheduleAndJobFile()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), JobFile));
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--csv", "out.csv", "--lang", "ko"},
                 folder.path());
    QCOMPARE(run.exitCode, 0);

    // The job file's Warning column in Korean; it reads back without a warning.
    const QByteArray korean = contents(folder.filePath("out.csv"));
    // Only the warning's text changes with the language; the column names and the other cells stay
    // as they are, so the file can be read again whatever language wrote it.
    QCOMPARE(korean, replaced(JobFile, "no size chosen yet",
                              QStringLiteral("규격 미정").toUtf8()));
    QVERIFY(writeFile(folder.filePath("korean.csv"), korean));
    // Run without a language, this must give the English JobFile back: the Korean warning is
    // recognised as up to date and is written anew in English.
    const Run again = runChart({"--schedule", "korean.csv", "--csv", "-"}, folder.path());
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(ownLines(again.err), QStringList());
    QCOMPARE(again.out, JobFile);

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {folder.filePath("job.pdf"), QStringLiteral("-")});
    // False when the tool cannot be started as well as when it takes over 30 seconds, so a machine
    // without pdftotext fails here.
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *heading : {"창호일람표", "부호", "위치", "수량", "발주 요약", "발주할 창호",
                                "규격 미정", "Lee house", "WEATHER SEAL"})
        QVERIFY2(printed.contains(QString::fromUtf8(heading)), heading);
    // The other half of the check: English labels must be gone and not merely joined by Korean
    // ones.
    for (const char *english : {"Window schedule", "Order summary", "Mark", "no size chosen"})
        QVERIFY2(!printed.contains(QLatin1String(english)), english);
}

void TestScheduleMode::crewFilesMakeOneSchedule()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("ground.csv"), GroundFloor));
    QVERIFY(writeFile(folder.filePath("upstairs.csv"), Upstairs));
    QVERIFY(writeFile(folder.filePath("basement.csv"), Basement));
    QVERIFY(writeFile(folder.filePath("park.csv"), ParkHouse));

    // The files are merged in the order given. Openings that came first keep their marks, and
    // later ones that clash are renamed.
    const Run run = runChart({"--schedule", "ground.csv", "upstairs.csv", "basement.csv", "--pdf",
                              "house.pdf", "--csv", "house.csv", "--lang", "en"},
                             folder.path());
    QCOMPARE(run.exitCode, 0);
    // A clashing mark has two outcomes: the opening is left out if all its fields equal the one
    // already there, otherwise it gets a free mark. The first free one is W4, not W3, as another
    // opening of the crew holds W3.
    QCOMPARE(ownLines(run.err),
             QStringList({"quorvel-chart: upstairs.csv: mark \u201cW1\u201d is already in the job: "
                          "the opening becomes \u201cW4\u201d",
                          "quorvel-chart: basement.csv: mark \u201cW1\u201d is the same opening as "
                          "\u201cW1\u201d of the job, every field alike: left out",
                          "quorvel-chart: basement.csv: mark \u201cW2\u201d is already in the job: "
                          "the opening becomes \u201cW5\u201d"}));

    // One job file, the Diagonals column there since one opening has them.
    const QList<QByteArray> rows = contents(folder.filePath("house.csv")).split('\n');
    // The header, five openings and the empty piece that split leaves after the last line end make
    // seven.
    QCOMPARE(rows.size(), 7);
    QVERIFY(rows[0].endsWith("Note,Diagonals,Rough opening (feet-inches),Rough opening (mm),Width "
                             "gap (mm),Height gap (mm),Warning\r"));
    // Row 3 is the renamed opening. Its warning comes from 772 - 760 = 12 mm, above the limit of
    // 6, and is quoted because it contains commas.
    QVERIFY(rows[3].startsWith("Lee house,12 Elm Rd,W4,Bedroom,609 x 457,mm,1,WEATHER SEAL,AWNING,"
                               "2016,,760 / 772,"));
    QVERIFY(rows[3].endsWith(",\"out of square: the diagonals differ by 12 mm, more than 6 mm; "
                             "have the framing corrected before ordering\"\r"));

    // The PDF's text also holds titles, column headings and page footers. The pattern keeps the
    // lines of the table and the summary by how they start, so a reworded label may drop out of
    // the list unless the pattern follows.
    const QStringList printed = pdfLines(folder.filePath("house.pdf"));
    QStringList table;
    for (const QString &line : printed) {
        if (QRegularExpression(QStringLiteral("^(W\\d|!|in\\b|mm\\b|Diagonals|WEATHER SEAL($| "
                                              "AWNING| FIXED)|Windows to order|No size chosen)"))
                .match(line)
                .hasMatch())
            table.push_back(line);
    }
    // The figures can be checked by hand. W5 is 600 x 400 with a size of 609 x 457, giving gaps of
    // -9 and -57. Size 2016 is ordered 2 + 1 + 3 = 6 times and 3040 once, 7 windows in all, while
    // W2 has no size and is counted apart. W3's diagonals differ by 1/8 in, about 3 mm, which is
    // under the limit and gives no warning.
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
    QCOMPARE(other.exitCode, 2);
    QCOMPARE(ownLines(other.err),
             QStringList({"quorvel-chart: park.csv: the file holds the job \u201cPark house\u201d, "
                          "not \u201cLee house\u201d"}));
    QVERIFY(!QFile::exists(folder.filePath("mixed.csv")));
}

// Singular and plural both occur, as in "2 openings" and "1 opening", so a count put into one
// fixed wording would fail.
void TestScheduleMode::scheduleCountsInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("phrases");
    // The job: two openings of three windows, one with a warning, one of one
    // window without a size; each count said in the number's own form.
    QTest::newRow("English") << "en"
                             << QStringList{"2 openings, 3 windows",
                                            "1 opening has warnings, marked",
                                            "No size chosen yet: 1 opening, 1 window"};
    QTest::newRow("Korean") << "ko"
                            << QStringList{
                                   QStringLiteral("개구부 2곳, 창호 3개"),
                                   QStringLiteral("주의 표시한 개구부 1곳"),
                                   QStringLiteral("규격 미정: 개구부 1곳, 창호 1개")};
}

void TestScheduleMode::scheduleCountsInWords()
{
    QFETCH(QString, language);
    QFETCH(QStringList, phrases);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("job.csv"), JobFile));
    const Run run =
        runChart({"--schedule", "job.csv", "--pdf", "job.pdf", "--lang", language}, folder.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ownLines(run.err), QStringList());

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {folder.filePath("job.pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    // simplified() turns line ends into single spaces, so a phrase that wraps on the printed page
    // is still found.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(printed.contains(phrase), qPrintable(phrase));
}

// No window or font is used in this process, as the program under test runs on its own, so a core
// application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestScheduleMode)
#include "tst_schedulemode.moc"

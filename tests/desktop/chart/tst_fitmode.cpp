// The sizes that fit a measured opening: the table and the CSV, nothing
// fitting, what cannot be read, in English and in Korean.
#include "ChartRun.h"

#include "measure/Fit.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Checks the --fit mode of quorvel-chart from outside: each test starts the program in a temporary
// folder and looks at its table, CSV, messages or exit status. Expected tables are written out to
// the byte, while expected refusals are asked of measure::ParseOpening and
// measure::ParseTolerance. One test reads the printed table back and pairs its sizes with the CSV
// records by position, so both must keep one order. Status 0 covers an answer with no sizes, 2 an
// input that cannot be read, and 1 an output that cannot be written.
class TestFitMode : public QObject
{
    Q_OBJECT

private slots:
    void fitListsTheNearestSizesFirst_data();
    void fitListsTheNearestSizesFirst();
    void fitCsvHoldsTheSameAnswer();
    void fitSaysWhenNothingFits();
    void fitRefusesWhatItCannotRead_data();
    void fitRefusesWhatItCannotRead();
    void fitToAFullStandardOutputIsAnError();
    void fitTableFitsEightyColumns();
    void fitIsQuietWithoutARuntimeFolder();
    void koreanTableAlignsByDisplayWidth();
    void koreanKeepsTheCsvColumnNamesEnglish();
};

// Each row holds the whole expected output, line wrapping and column padding included, so a change
// to the catalogue, the wording or the layout shows up here. Column widths follow the longest
// entry listed, which is why the headings shift from row to row.
void TestFitMode::fitListsTheNearestSizesFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The tolerance bounds each gap, not their sum. For 935 x 1230 within 30 mm, the size of 914 x
    // 1,210 has gaps of 21 and 20 and is listed although they total 41. The total sets the order:
    // 8 + 4 = 12 comes before 8 + 5 = 13, and both before 41.
    QTest::addColumn<QByteArray>("table");

    // The 9 mm comes from the height: 4'-0" is 1219.2 mm against a catalogue figure of 1,210, a
    // difference of 9.2. The width, 914.4 against 914, differs only by rounding. The break after
    // "confirm with" is part of the expected text, as the program wraps its lines.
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

void TestFitMode::fitListsTheNearestSizesFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, table);

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    QCOMPARE(run.exitCode, 0);
    // Compared as raw bytes, so spacing, blank lines and the final newline all count.
    QCOMPARE(run.out, table);
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestFitMode::fitCsvHoldsTheSameAnswer()
{
    QTemporaryDir folder;
    // The file starts with other text, so the comparison with standard output below also shows
    // that --csv replaces a file and does not append to it.
    QVERIFY(writeFile(folder.filePath("fit.csv"), "older answer"));
    // A tolerance of 1000 mm brings in many sizes, with and without warnings, which the checks at
    // the end of this test depend on.
    const QStringList fit = {"--fit", "2,000 x 2,100", "--unit", "mm", "--tolerance", "1000"};
    const Run table = runChart(fit, folder.path());
    const Run toFile = runChart(fit + QStringList{"--csv", "fit.csv"}, folder.path());
    const Run toOut = runChart(fit + QStringList{"--csv", "-"}, folder.path());
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(toOut.exitCode, 0);
    QVERIFY(toFile.out.isEmpty());
    const QByteArray csv = contents(folder.filePath("fit.csv"));
    QCOMPARE(toOut.out, csv);
    // Only fit.csv may remain; a temporary file left over from writing it would appear in this
    // list.
    QCOMPARE(entries(folder.path()), QStringList{"fit.csv"});

    // Records end in CRLF, so splitting at '\n' leaves a '\r' on each and an empty piece after the
    // last. That piece and the header are taken off first, leaving one record per size.
    QList<QByteArray> records = csv.split('\n');
    QCOMPARE(records.takeLast(), QByteArray());
    QCOMPARE(records.takeFirst(), QByteArray("Product line,Type,Size,Rough opening (feet-inches),"
                                             "Rough opening (mm),Width gap (mm),Height gap (mm),"
                                             "Total gap (mm),Warning\r"));
    // A size's first line in the table starts with its product line; the
    // lines after it give its texts and any warning.
    struct Listed
    {
        // The line with product line, type, size and the three gaps.
        QByteArray line;
        // The lines below it, joined with newlines: the rough opening and, for some sizes, a
        // wrapped warning.
        QByteArray details;
    };
    QList<Listed> listed;
    for (const QByteArray &line : table.out.split('\n')) {
        // The two trailing spaces are the gap between columns. Detail lines are indented and match
        // neither prefix, so they go to the size above them; the introduction and headings are
        // dropped because nothing is listed yet.
        if (line.startsWith("WEATHER SEAL  ") || line.startsWith("INTEGRITY  "))
            listed.append({line, {}});
        else if (!listed.isEmpty())
            listed.last().details += line + '\n';
    }
    // Equal counts let one index address the record and the table entry in the loop below.
    QCOMPARE(records.size(), listed.size());
    // Guards against a comparison that passes because hardly anything was listed.
    QVERIFY(records.size() > 20);
    int warnings = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The '\r' is checked here and then chopped off, or it would stick to the warning field.
        // The plain split also cuts at commas inside quotes, as in "1,854 x 470", so fields are
        // used only from the two ends: three from the front and four from the back. A comma inside
        // a warning would shift the ones at the back.
        QVERIFY2(records[i].endsWith('\r'), records[i]);
        // Line, type and size lead both, in the same order.
        const QList<QByteArray> fields = records[i].chopped(1).split(',');
        const QByteArray line = listed[i].line;
        QVERIFY2(line.startsWith(fields[0]), line);
        // The spaces on both sides make the type a whole table column, not part of a longer name.
        QVERIFY2(line.contains("  " + fields[1] + "  "), line);
        QVERIFY2(line.contains("  " + fields[2] + "  "), line);
        // The gaps end the table's line; the warning, if any, follows it.
        const QList<QByteArray> gaps = fields.mid(fields.size() - 4, 3);
        // Folding the padding turns the end of the line into the form "12.7 0.0 12.7", which the
        // joined CSV fields can match.
        QVERIFY2(line.simplified().endsWith(gaps.join(' ')), line);
        const QByteArray warning = fields.last();
        // The table wraps a warning over two lines, so the details are folded to single spaces
        // before the CSV text is looked for.
        QCOMPARE(listed[i].details.simplified().contains("Warning: " + warning),
                 !warning.isEmpty());
        // Checks the label on its own as well: a size without a warning in the CSV must not carry
        // one in the table.
        QCOMPARE(listed[i].details.contains("Warning:"), !warning.isEmpty());
        warnings += !warning.isEmpty();
    }
    // At least one warning has to occur, or the comparisons above would only have covered empty
    // ones.
    QVERIFY(warnings > 0);
}

void TestFitMode::fitSaysWhenNothingFits()
{
    QTemporaryDir folder;
    const Run table = runChart({"--fit", "12 x 12"}, folder.path());
    // Finding no size is a valid answer, not a failure, so the status stays 0.
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(table.out, QByteArray("No size fits 12 x 12 (304.8 x 304.8 mm) within 25 mm.\n"));

    // The CSV is a sheet with no sizes; the reason goes to standard error.
    const Run csv = runChart({"--fit", "12 x 12", "--csv", "-"}, folder.path());
    QCOMPARE(csv.exitCode, 0);
    const QByteArray header = "Product line,Type,Size,Rough opening (feet-inches),Rough "
                              "opening (mm),Width gap (mm),Height gap (mm),Total gap (mm),"
                              "Warning\r\n";
    // Standard output must stay clean CSV for whoever reads it, so even an empty result has its
    // header and nothing more.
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
    // The feet-and-inches text is quoted with its inch marks doubled, and the millimetre text is
    // quoted for the comma in 1,854. The record ends in a comma because the warning field is
    // empty: 6'-1" is 1854.2 mm and 1'-6 1/2" is 469.9 mm, which round to the catalogue's figures.
    QCOMPARE(straight.out, header + "INTEGRITY,ELLIPSE,IRTDR7318,\"6'-1\"\" x 1'-6 1/2\"\"\","
                                    "\"1,854 x 470\",0.0,0.0,0.0,\r\n");
    QCOMPARE(straight.err, QStringLiteral("quorvel-chart: Smallest of 2 widths used: 1854.\n"));
    const Run flipped =
        runChart({"--fit", "470 x 1854 / 1855", "--unit", "mm", "--tolerance", "0", "--csv", "-"},
                 folder.path());
    QCOMPARE(flipped.exitCode, 0);
    QCOMPARE(flipped.out, header);
    // The note on the measure used comes first, then the result. The hint swaps the values chosen,
    // 1854 x 470, and not the text as typed.
    QCOMPARE(flipped.err, QStringLiteral("quorvel-chart: Smallest of 2 heights used: 1854.\n"
                                         "quorvel-chart: No size fits 470 x 1854 / 1855 (470 x "
                                         "1854 mm) within 0 mm; width comes first: 1854 x 470 "
                                         "fits 1 size.\n"));
}

void TestFitMode::fitRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("opening");   // what the parser is given
    QTest::addColumn<bool>("millimetres");  // its unit
    QTest::addColumn<QString>("tolerance"); // "": the opening is refused

    QTest::newRow("not a number") << QStringList{"--fit", "nan x 48"} << "nan x 48" << false << "";
    QTest::newRow("empty") << QStringList{"--fit", ""} << "" << false << "";
    QTest::newRow("one number") << QStringList{"--fit", "48"} << "48" << false << "";
    QTest::newRow("negative") << QStringList{"--fit", "-5 x 3"} << "-5 x 3" << false << "";
    // The same numbers are accepted as millimetres; in inches they are far beyond a window's size.
    QTest::newRow("millimetres read as inches")
        << QStringList{"--fit", "927 x 1219"} << "927 x 1219" << false << "";
    QTest::newRow("bay text") << QStringList{"--unit", "mm", "--fit", "5'- 4\" x 4"}
                              << "5'- 4\" x 4" << true << "";
    // A comma is accepted in 2,000 elsewhere in these tests, but "12,19" has only two digits after
    // it. Naming fit.csv lets the test see that a refusal creates no file.
    QTest::newRow("misplaced comma, into a file")
        << QStringList{"--fit", "12,19 x 1000", "--unit", "mm", "--csv", "fit.csv"}
        << "12,19 x 1000" << true << "";
    QTest::newRow("negative tolerance")
        << QStringList{"--fit", "36 x 48", "--tolerance", "-3", "--csv", "fit.csv"} << "" << false
        << "-3";
    // Here both the opening and the tolerance columns are empty, so the test has to look at the
    // arguments to tell this row from the one named "empty".
    QTest::newRow("empty tolerance")
        << QStringList{"--fit", "36 x 48", "--tolerance", ""} << "" << false << "";
    QTest::newRow("tolerance in inches")
        << QStringList{"--fit", "36 x 48", "--tolerance", "1\""} << "" << false << "1\"";
}

void TestFitMode::fitRefusesWhatItCannotRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, opening);
    QFETCH(bool, millimetres);
    QFETCH(QString, tolerance);

    // An empty opening alone does not say which parser refuses: the "empty" row means the opening,
    // the tolerance rows mean the tolerance. The presence of --tolerance in the arguments decides.
    // The message is then rendered in English to match the run.
    const std::string message = messages::Say(
        opening.isEmpty() && arguments.contains("--tolerance")
            ? measure::ParseTolerance(tolerance.toStdString()).error
            : measure::ParseOpening(opening.toStdString(),
                                      millimetres ? measure::MeasureUnit::Millimetres
                                                  : measure::MeasureUnit::Inches)
                  .error,
        messages::Language::English);
    // With an empty message the search below would have no refusal to look for.
    QVERIFY(!message.empty());

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QString::fromStdString("quorvel-chart: " + message + "\n")),
             qPrintable(run.err + "\nexpected: " + QString::fromStdString(message)));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestFitMode::fitToAFullStandardOutputIsAnError()
{
    QTemporaryDir folder;
    // The callback changes the QProcess that runs the program. On Linux, /dev/full accepts being
    // opened but fails each write with "no space left", so the failure appears only when the table
    // is written out.
    const Run run = runChart({"--fit", "36 x 48"}, folder.path(), [](QProcess &process) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    // Status 1 separates a failed write from a refused command line, which gives 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write standard output: No space left on device"),
             qPrintable(run.err));
}

// The longest names, many warnings and a long typed opening: every line of
// the answer fits an 80-column terminal.
void TestFitMode::fitTableFitsEightyColumns()
{
    QTemporaryDir folder;
    // The first three cases produce long tables or long typed openings; the last, 1 x 1, takes the
    // sentence for an answer without sizes.
    for (const QStringList &arguments :
         {QStringList{"--fit", "1,000 x 1,000", "--unit", "mm", "--tolerance", "1000"},
          QStringList{"--fit", "3000 x 2200", "--unit", "mm", "--tolerance", "1000"},
          QStringList{"--fit", "W 2,705.000000 / 2,706 / 2,707 H 2,096.000000 / 2,097 / 2,098 mm",
                      "--tolerance", "1,000.000000"},
          QStringList{"--fit", "1 x 1"}}) {
        const Run run = runChart(arguments, folder.path());
        QCOMPARE(run.exitCode, 0);
        // Decoded first, so that size() counts characters and not UTF-8 bytes.
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // Splitting empty output still gives one empty line, so more than one shows that something
        // was printed.
        QVERIFY(lines.size() > 1);
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
}

// A session without XDG_RUNTIME_DIR (cron, ssh, a container) gets the
// answer and nothing on standard error.
void TestFitMode::fitIsQuietWithoutARuntimeFolder()
{
    QTemporaryDir folder;
    auto withoutRuntimeFolder = [](QProcess &process) {
        // Setting a process environment replaces the inherited one, so the copy starts from the
        // system's and loses just two variables. QT_QPA_PLATFORM goes too, so that a platform
        // chosen for the test run cannot mask what an ordinary session would print.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
    };
    // One command line for the table, one for the CSV and one that is refused, since "48" is a
    // single number.
    for (const QStringList &arguments :
         {QStringList{"--fit", "36 1/2 x 48"}, QStringList{"--fit", "36 1/2 x 48", "--csv", "-"},
          QStringList{"--fit", "48"}}) {
        const Run run = runChart(arguments, folder.path(), withoutRuntimeFolder);
        QVERIFY(run.exitCode == 0 || run.exitCode == 2);
        // Compares two conditions: standard output is empty exactly when the command line was
        // refused.
        QCOMPARE(run.out.isEmpty(), run.exitCode == 2);
        if (run.exitCode == 0)
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.startsWith("quorvel-chart: ") && run.err.count('\n') == 1,
                     qPrintable(run.err));
    }
}

void TestFitMode::koreanTableAlignsByDisplayWidth()
{
    QTemporaryDir folder;
    // No --unit is given: in Korean the bare 927 x 1219 is read as millimetres. The wide tolerance
    // is there to list several sizes.
    const Run run =
        runChart({"--fit", "927 x 1219", "--lang", "ko", "--tolerance", "300"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // A Hangul syllable takes two terminal columns, so the three characters of the first heading
    // fill six. Counting characters would pass lines that are too wide.
    for (const QString &line : lines)
        QVERIFY2(displayWidth(line) <= 80, qPrintable(line));
    qsizetype header = 0;
    while (header < lines.size() && !lines[header].startsWith(QStringLiteral("브랜드 ")))
        ++header;
    // The heading must be found, and not on the first line, because the line above it is read
    // next.
    QVERIFY2(header > 0 && header < lines.size(), qPrintable(run.out));
    QVERIFY(lines[header].contains(QStringLiteral("종류")) &&
            lines[header].contains(QStringLiteral("규격")));
    QVERIFY(lines[header - 1].trimmed() == QStringLiteral("여유 (mm)"));
    // Right-aligned gap columns end where their Korean headings end; the
    // heading over them ends there too.
    const qsizetype end = displayWidth(lines[header]);
    QCOMPARE(displayWidth(lines[header - 1]), end);
    int rows = 0;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("WEATHER SEAL")) ||
            lines[i].startsWith(QLatin1String("INTEGRITY"))) {
            // Each size's line must end in the same display column as the headings.
            QCOMPARE(displayWidth(lines[i]), end);
            ++rows;
        }
    }
    // Without this, a table whose lines were not recognised would skip the alignment check and
    // pass.
    QVERIFY(rows > 1);
}

void TestFitMode::koreanKeepsTheCsvColumnNamesEnglish()
{
    QTemporaryDir folder;
    // The unit is written into the opening because a bare number changes its unit with the
    // language; both runs have to search for the same window.
    const QStringList fit{"--fit", "927 x 1219 mm", "--csv", "-"};
    const Run english = runChart(fit + QStringList{"--lang", "en"}, folder.path());
    const Run korean = runChart(fit + QStringList{"--lang", "ko"}, folder.path());
    QCOMPARE(english.exitCode, 0);
    QCOMPARE(korean.exitCode, 0);
    const QList<QByteArray> englishLines = english.out.split('\n');
    const QList<QByteArray> koreanLines = korean.out.split('\n');
    // Equal counts let the loop below compare record by record; it skips the header and the empty
    // piece after the last newline. It compares the first 40 bytes of a WEATHER SEAL record and 39
    // of others, where indexOf gives -1, which stops short of the translated warning.
    QCOMPARE(koreanLines.size(), englishLines.size());
    QCOMPARE(koreanLines.first(), englishLines.first());
    QVERIFY(englishLines.first().endsWith("Warning\r"));
    // The same sizes, the warnings said in Korean.
    for (qsizetype i = 1; i + 1 < koreanLines.size(); ++i)
        QCOMPARE(koreanLines[i].left(koreanLines[i].indexOf("WEATHER SEAL") + 40),
                 englishLines[i].left(englishLines[i].indexOf("WEATHER SEAL") + 40));
    // The output is bytes, so the Korean text is encoded as UTF-8 before the search. Both this
    // check and the next rely on a size with a warning being among the results.
    QVERIFY(korean.out.contains(QStringLiteral("대리점에 확인하십시오").toUtf8()));
    QVERIFY(!korean.out.contains("distributor"));
}

QTEST_GUILESS_MAIN(TestFitMode)
#include "tst_fitmode.moc"

// quorvel-chart's command line: its help, every command line it refuses, and
// the language it speaks.
#include "ChartRun.h"

#include "measure/Fit.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Runs quorvel-chart as a child process and checks what it leaves behind: exit status, standard
// output, standard error and the files in a fresh temporary folder. Qt Test calls the private
// slots in the order they are declared, and a slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once per row. Rows reach their test by column name
// and type, so a column and its QFETCH have to change together.
class TestChartOptions : public QObject
{
    Q_OBJECT

private slots:
    void helpNamesTheOptions();
    void rejectsBadCommandLines_data();
    void rejectsBadCommandLines();
    void languageFollowsTheLocaleUnlessGiven_data();
    void languageFollowsTheLocaleUnlessGiven();
};

void TestChartOptions::helpNamesTheOptions()
{
    QTemporaryDir folder;
    const Run run = runChart({"--help"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // simplified() folds each run of white space into one space, so a phrase is found even where
    // the help wraps it over two lines.
    for (const char *option :
         {"--pdf <file>", "--csv <file>", "--paper <size>", "letter", "--fit <opening>",
          "--unit <unit>", "--tolerance <mm>", "(default 25)", "exits with status 0"})
        QVERIFY2(run.out.simplified().contains(option), option);
    QVERIFY2(run.out.simplified().contains("The gap is the room left between the rough opening "
                                           "and the measured opening, for shims."),
             run.out);
    QVERIFY(entries(folder.path()).isEmpty());
}

void TestChartOptions::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The valid --pdf keeps the unknown option the only fault in the row; without an output the
    // refusal could be "nothing to write" instead.
    QTest::newRow("unknown option")
        << QStringList{"--pdf", "a.pdf", "--colour"} << "Unknown option 'colour'";
    QTest::newRow("missing file") << QStringList{"--csv"} << "Missing value after '--csv'";
    QTest::newRow("nothing asked") << QStringList{} << "nothing to write";
    QTest::newRow("paper only") << QStringList{"--paper", "letter"} << "nothing to write";
    QTest::newRow("unknown paper") << QStringList{"--pdf", "a.pdf", "--paper", "legal"}
                                   << "unknown paper 'legal' (use a4 or letter)";
    QTest::newRow("stray argument")
        << QStringList{"--csv", "a.csv", "b.csv"} << "unexpected argument 'b.csv'";
    // Both options are given "a", so the CSV and the PDF would land in one file.
    QTest::newRow("same file twice")
        << QStringList{"--pdf", "a", "--csv", "a"} << "--pdf and --csv name the same output 'a'";
    QTest::newRow("option repeated")
        << QStringList{"--csv", "a.csv", "--csv", "b.csv"} << "--csv given more than once";
    QTest::newRow("empty file name") << QStringList{"--pdf", ""} << "--pdf needs a value";
    QTest::newRow("fit and pdf") << QStringList{"--fit", "36 x 48", "--pdf", "a.pdf"}
                                 << "--fit lists sizes and does not go with --pdf";
    QTest::newRow("fit and paper") << QStringList{"--fit", "36 x 48", "--paper", "a4"}
                                   << "--paper goes with --pdf, not with --fit";
    QTest::newRow("unit without fit")
        << QStringList{"--csv", "a.csv", "--unit", "mm"} << "--unit goes with --fit";
    QTest::newRow("tolerance without fit")
        << QStringList{"--csv", "a.csv", "--tolerance", "3"} << "--tolerance goes with --fit";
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
    // The folder holds no job.csv, so this row passes only if the misplaced --unit is reported
    // rather than the absent file.
    QTest::newRow("schedule and unit")
        << QStringList{"--schedule", "job.csv", "--csv", "-", "--unit", "mm"}
        << "--unit goes with --fit";
    QTest::newRow("empty schedule")
        << QStringList{"--schedule", "", "--csv", "-"} << "--schedule needs a value";
}

void TestChartOptions::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const Run run = runChart(arguments, folder.path());
    // Status 2 stands for a refused command line, apart from the 0 of a run that gave its answer.
    QCOMPARE(run.exitCode, 2);
    // A substring is enough here, because the hint to try --help shares the stream.
    QVERIFY2(run.err.contains("quorvel-chart: " + message), qPrintable(run.err));
    QVERIFY(run.err.contains("Try 'quorvel-chart --help'"));
    QVERIFY(run.out.isEmpty());
    // The rows that name a.pdf or a.csv give this check its weight: a refusal must leave no output
    // file, not even an empty one.
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestChartOptions::languageFollowsTheLocaleUnlessGiven_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("korean");
    QTest::newRow("Korean locale") << "ko_KR.UTF-8"
                                   << "" << QStringList() << true;
    // LANGUAGE is a colon-separated list in order of preference, so "ko:en" has to win over the
    // C.UTF-8 given as lang.
    QTest::newRow("LANGUAGE prefers Korean") << "C.UTF-8"
                                             << "ko:en" << QStringList() << true;
    QTest::newRow("LANGUAGE prefers English") << "ko_KR.UTF-8"
                                              << "en" << QStringList() << false;
    QTest::newRow("C locale") << "C.UTF-8"
                              << "" << QStringList() << false;
    // A locale that is neither Korean nor English falls back to English.
    QTest::newRow("German locale") << "de_DE.UTF-8"
                                   << "" << QStringList() << false;
    QTest::newRow("--lang ko") << "C.UTF-8"
                               << "" << QStringList{"--lang", "ko"} << true;
    QTest::newRow("--lang=ko") << "C.UTF-8"
                               << "" << QStringList{"--lang=ko"} << true;
    // The option outranks the locale: English is expected although lang is ko_KR.
    QTest::newRow("--lang en") << "ko_KR.UTF-8"
                               << "" << QStringList{"--lang", "en"} << false;
}

void TestChartOptions::languageFollowsTheLocaleUnlessGiven()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, options);
    QFETCH(bool, korean);

    QTemporaryDir folder;
    const Run run = runChart(QStringList{"--fit", "36 x wide"} + options, folder.path(),
                             inLocale(lang, language));
    QCOMPARE(run.exitCode, 2);
    // The expected text is taken from the parser instead of being copied here, so rewording a
    // message does not break the test. It is parsed in inches for the Korean rows too, so the
    // refusal of "wide" has to read the same in both units.
    const messages::Message refused =
        measure::ParseOpening("36 x wide", measure::MeasureUnit::Inches).error;
    const std::string said = messages::Say(refused, korean ? messages::Language::Korean
                                                            : messages::Language::English);
    QCOMPARE(ownLines(run.err), QStringList{QString::fromStdString("quorvel-chart: " + said)});

    // The unit of a bare number follows: millimetres on a Korean tape.
    const Run metric = runChart(QStringList{"--fit", "927 x 1219"} + options, folder.path(),
                                inLocale(lang, language));
    // As millimetres, 927 x 1219 is an ordinary window and gets an answer; as inches it would be
    // over 23 metres wide and is refused.
    QCOMPARE(metric.exitCode, korean ? 0 : 2);
}

// This main sets up a QCoreApplication without a GUI. The .moc has to be included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChartOptions)
#include "tst_chartoptions.moc"

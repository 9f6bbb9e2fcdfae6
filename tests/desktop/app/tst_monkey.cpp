// A monkey on the real main window: seeded random sequences of clicks with
// every mouse button, double clicks, presses released elsewhere, pointer
// moves, wheel turns, keys, list choices and menu items, with MonkeyDriver's
// checks after every event. A failure names its seed and the shortest event
// sequence that still shows it (delta debugging over the events); that
// sequence belongs in regressions_data() once the fault is fixed.
//
// Longer hunts: QUORVEL_MONKEY_SEEDS=first,count and QUORVEL_MONKEY_EVENTS=n.
#include "MonkeyDriver.h"
#include "MonkeyEvent.h"

#include "fonts/Typefaces.h"
#include "window/HeaderUnit.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : fallback;
}

// What is being played, for the last words of a crashed run.
quint32 g_seed = 0;
const MonkeySequence *g_events = nullptr;
int g_played = 0;

[[maybe_unused]] void tellWhatCrashed()
{
    if (!g_events)
        return;
    std::fprintf(stderr, "monkey: the window crashed with seed %u at event %d of:\n%s\n", g_seed,
                 g_played + 1, qPrintable(sequenceToText(g_events->mid(0, g_played + 1))));
}

// The offscreen platform says so whenever a popup would grab the keyboard or
// raise itself; thousands of times per run, and nothing the window did.
QtMessageHandler g_testHandler = nullptr;

void dropPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support ")))
        return;
    g_testHandler(type, context, text);
}

// Plays `events` on a fresh window, and on another one whenever the person
// has left through File > Exit. The first broken rule, or empty; `failedAt`
// gets the index of the event that broke it.
QString playSequence(const MonkeySequence &events, int *failedAt = nullptr)
{
    auto driver = std::make_unique<MonkeyDriver>();
    if (!driver->start())
        return QStringLiteral("start: the window was not shown");
    QString failure = driver->check();
    const bool trace = qEnvironmentVariableIsSet("QUORVEL_MONKEY_TRACE");
    for (g_played = 0; failure.isEmpty() && g_played < events.size(); ++g_played) {
        if (failedAt)
            *failedAt = g_played;
        failure = driver->play(events[g_played]);
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(driver->describe(events[g_played])));
        if (failure.isEmpty() && driver->exited()) {
            driver = std::make_unique<MonkeyDriver>();
            if (!driver->start())
                return QStringLiteral("start: the window was not shown again");
        }
    }
    return failure;
}

QString replay(const MonkeySequence &events)
{
    return playSequence(events);
}

QString ruleOf(const QString &failure)
{
    return failure.section(QLatin1Char(':'), 0, 0);
}

// Delta debugging: the smallest subsequence found that still breaks the same
// rule. Every candidate is played on a window of its own.
MonkeySequence shrink(MonkeySequence events, const QString &rule)
{
    auto fails = [&rule](const MonkeySequence &candidate) {
        return ruleOf(replay(candidate)) == rule;
    };
    int parts = 2;
    int budget = 3000;
    while (events.size() >= 2 && budget > 0) {
        const int chunk = int((events.size() + parts - 1) / parts);
        bool reduced = false;
        for (int start = 0; start < events.size() && budget > 0; start += chunk) {
            MonkeySequence rest = events.mid(0, start) + events.mid(start + chunk);
            --budget;
            if (fails(rest)) {
                events = rest;
                parts = qMax(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (reduced)
            continue;
        if (parts >= events.size())
            break;
        parts = qMin(parts * 2, int(events.size()));
    }
    return events;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequences_data();
    void randomSequences();
    void regressions_data();
    void regressions();
};

void TestMonkey::initTestCase()
{
    // The program's own set-up, so the window looks and behaves as it does there.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    fonts::registerWindowFontFiles();
    installWidgetAccessibility();
    g_testHandler = qInstallMessageHandler(dropPlatformChatter);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellWhatCrashed);
#endif
}

void TestMonkey::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");

    const QStringList range = qEnvironmentVariable("QUORVEL_MONKEY_SEEDS").split(QLatin1Char(','));
    const int first = range.size() == 2 ? range[0].toInt() : 1;
    const int count = range.size() == 2 ? range[1].toInt() : 50;
    const int events = envNumber("QUORVEL_MONKEY_EVENTS", 600);
    for (int seed = first; seed < first + count; ++seed)
        QTest::addRow("seed %d", seed) << quint32(seed) << events;
}

void TestMonkey::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);

    QRandomGenerator random(seed);
    MonkeySequence sequence;
    for (int i = 0; i < events; ++i)
        sequence << MonkeyEvent::random(random, THeaderForm::ClientWidth,
                                        THeaderForm::ClientHeight);

    g_seed = seed;
    g_events = &sequence;
    int failedAt = -1;
    const QString failure = playSequence(sequence, &failedAt);
    g_events = nullptr;
    if (failure.isEmpty())
        return;

    const MonkeySequence shortest = shrink(sequence.mid(0, failedAt + 1), ruleOf(failure));
    const QString message = QStringLiteral("seed %1, event %2 of %3: %4\nshortest sequence "
                                           "(%5 events), as shown by it: %6\n    %7")
                                .arg(seed)
                                .arg(failedAt + 1)
                                .arg(events)
                                .arg(failure)
                                .arg(shortest.size())
                                .arg(replay(shortest), sequenceToText(shortest));
    QFAIL(qPrintable(message));
}

// Sequences that once broke a rule, each found by the monkey and shrunk.
void TestMonkey::regressions_data()
{
    QTest::addColumn<QString>("events");

    // File > Exit reached from the File menu that a click on the disabled
    // Print left open: the window closes and a new run starts cleanly.
    QTest::newRow("Exit by key in the menu Print left open")
        << QStringLiteral("menu Print1; key Up; key Return");
    QTest::newRow("Exit by click in the menu Print left open")
        << QStringLiteral("menu Print1; click 102 33 left");
}

void TestMonkey::regressions()
{
    QFETCH(QString, events);
    MonkeySequence sequence;
    QVERIFY2(sequenceFromText(events, &sequence), qPrintable(events));
    const QString failure = replay(sequence);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

// action_bench [runs] [rounds]
//
// The time from a user's event on the real main window to the end of the
// repaint it causes: the event is sent as the user would (a mouse click, a
// key press, a click on a menu item) and the clock stops once the posted
// events, the repaint among them, have been processed. Each action runs
// `rounds` times per run; the median of every run and of all rounds together
// is printed, in microseconds.
#include "window/HeaderUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Counts the paint events sent to the window's widgets, so an action that
// painted nothing shows up instead of looking fast.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

struct Action
{
    const char *name;
    std::function<void()> prepare; // untimed: brings the window where the action applies
    std::function<void()> act;     // the user's event
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class Bench
{
public:
    explicit Bench(THeaderForm &window) : m_window(window) {}

    template <typename T> T *control(const char *name) const
    {
        T *found = m_window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    void click(const char *name) const
    {
        QWidget *widget = control<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Opens the menu untimed; the click on its item is the user's event.
    void openMenu(const char *menu) const
    {
        QMenu *popup = control<QMenu>(menu);
        popup->popup(m_window.mapToGlobal(QPoint(40, 40)));
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 1000))
            qFatal("menu %s did not open", menu);
        settle();
    }

    void clickMenuItem(const char *menu, const char *item) const
    {
        QMenu *popup = control<QMenu>(menu);
        QAction *action = control<QAction>(item);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
    }

    bool onStartScreen() const { return startScreenActive() == StartScreenFlag::Armed; }
    bool aboutShown() const { return control<QWidget>("panelHelp")->isVisible(); }

    void toCatalogue() const
    {
        if (aboutShown())
            click("Image4");
        if (onStartScreen())
            click("Image2");
        settle();
    }

private:
    THeaderForm &m_window;
};

} // namespace

// The offscreen platform says for every popup that it cannot grab the keyboard.
void onlyFatalMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(onlyFatalMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program itself does, so the same widgets are painted.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QStringList args = application.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    const int rounds = args.size() > 2 ? std::max(1, args[2].toInt()) : 100;

    THeaderForm window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    PaintCounter paints;
    application.installEventFilter(&paints);
    Bench bench(window);

    int typeStep = 0, unitStep = 0, woodStep = 0;
    const std::vector<Action> actions = {
        {"title click",
         [&] {
             if (!bench.onStartScreen()) {
                 bench.openMenu("Help1");
                 bench.clickMenuItem("Help1", "About1");
                 settle();
                 bench.click("Image4");
                 settle();
             }
         },
         [&] { bench.click("Image2"); }},
        {"type list choice", [&] { bench.toCatalogue(); },
         [&] {
             // Down then up again, so every round is a real change.
             QComboBox *list = bench.control<QComboBox>("cboType");
             list->setFocus();
             QTest::keyClick(list, typeStep++ % 2 ? Qt::Key_Up : Qt::Key_Down);
         }},
        {"Enter", [&] { bench.toCatalogue(); }, [&] { bench.click("Button1"); }},
        {"unit click", [&] { bench.toCatalogue(); },
         [&] { bench.click(unitStep++ % 2 ? "rbFeet" : "rbmm"); }},
        {"About",
         [&] {
             bench.toCatalogue();
             bench.openMenu("Help1");
         },
         [&] { bench.clickMenuItem("Help1", "About1"); }},
        {"back from About",
         [&] {
             if (!bench.aboutShown()) {
                 bench.openMenu("Help1");
                 bench.clickMenuItem("Help1", "About1");
                 settle();
             }
         },
         [&] { bench.click("Image4"); }},
        {"background change", [&] { bench.openMenu("s1"); },
         [&] { bench.clickMenuItem("s1", woodStep++ % 2 ? "HemFir1" : "DouglasFir1"); }},
    };

    std::printf("%-20s %12s   %s\n", "action", "median us", "medians of the runs");
    bool allPainted = true;
    for (const Action &action : actions) {
        std::vector<double> all;
        QStringList perRun;
        for (int run = 0; run < runs; ++run) {
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round) {
                action.prepare();
                settle();
                const int paintedBefore = paints.count;
                const auto start = std::chrono::steady_clock::now();
                action.act();
                QCoreApplication::processEvents();
                const auto end = std::chrono::steady_clock::now();
                allPainted = allPainted && paints.count > paintedBefore;
                times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            }
            perRun << QString::number(median(times), 'f', 0);
            all.insert(all.end(), times.begin(), times.end());
        }
        std::printf("%-20s %12.0f   %s\n", action.name, median(all),
                    qPrintable(perRun.join(QLatin1Char(' '))));
    }
    if (!allPainted)
        std::printf("warning: some rounds painted nothing\n");
    return allPainted ? 0 : 1;
}

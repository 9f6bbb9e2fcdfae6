/*
 * Finds controls by object name and feeds QTest mouse and key events to them, so that tests reach
 * the window through its event handling rather than by calling its slots. Actions that open a
 * popup wait for it to appear before going on and for it to close before returning; a wait that
 * runs out logs a warning and carries on, leaving the verdict to the caller's checks. Grabs are in
 * device pixels and are read back through pixelAt() and pixelOf(), which convert from logical
 * positions.
 */
#include "WindowDriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

QString plain(QString caption)
{
    // A lone ampersand marks a mnemonic and goes, a doubled one stands for a real ampersand:
    // "&File" becomes "File" and "A&&B" becomes "A&B".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

QAction *findAction(const QList<QAction *> &actions, const QString &caption)
{
    for (QAction *action : actions) {
        if (plain(action->text()) == caption)
            return action;
    }
    return nullptr;
}

} // namespace

WindowDriver::WindowDriver(bool show) : m_window(std::make_unique<THeaderForm>())
{
    if (!show)
        return;
    m_window->show();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
}

WindowDriver::~WindowDriver() = default;

QWidget *WindowDriver::clientArea() const
{
    return m_window->centralWidget();
}

QRect WindowDriver::windowRect(const QWidget *control) const
{
    return QRect(control->mapTo(clientArea(), QPoint(0, 0)), control->size());
}

void WindowDriver::click(const char *name, Qt::MouseButton button) const
{
    QWidget *target = widget(name);
    Q_ASSERT_X(target, "WindowDriver::click", name);
    QTest::mouseClick(target, button, {}, target->rect().center());
}

void WindowDriver::pressAndReleaseOutside(const char *name) const
{
    QWidget *target = widget(name);
    QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
    // The release goes to the widget that took the press, with the pointer
    // away from it.
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, target->height() + 20));
}

void WindowDriver::chooseEntry(const char *list, int row) const
{
    auto *box = control<QComboBox>(list);
    Q_ASSERT_X(box, "WindowDriver::chooseEntry", list);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView *popup = box->view();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }))
        qWarning("the list's popup did not open");
    // The entry is made current directly on the popup's view; Return then takes it as the choice.
    // The popup has to be open by now, since it receives the key.
    popup->setCurrentIndex(box->model()->index(row, box->modelColumn()));
    QTest::keyClick(popup, Qt::Key_Return);
    if (!QTest::qWaitFor([popup] { return !popup->isVisible(); }))
        qWarning("the list's popup did not close");
}

void WindowDriver::chooseEntry(const char *list, const QString &text) const
{
    const int row = control<QComboBox>(list)->findText(text, Qt::MatchExactly);
    Q_ASSERT_X(row >= 0, "WindowDriver::chooseEntry", qPrintable(text));
    chooseEntry(list, row);
}

void WindowDriver::keyOnList(const char *list, Qt::Key key) const
{
    QTest::keyClick(control<QComboBox>(list), key);
}

void WindowDriver::chooseMenu(const QStringList &path) const
{
    QMenuBar *bar = m_window->menuBar();
    // Each step looks in the menu of the action taken before: {"Option", "Background", "None"}
    // goes from the bar to Option's menu and on to Background's. The path must not be empty, and
    // every caption but the last must belong to an item with a menu.
    QAction *action = findAction(bar->actions(), path.first());
    Q_ASSERT_X(action, "WindowDriver::chooseMenu", qPrintable(path.first()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    for (const QString &caption : path.mid(1)) {
        QMenu *menu = action->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            qWarning("menu %s did not open", qPrintable(plain(action->text())));
        action = findAction(menu->actions(), caption);
        Q_ASSERT_X(action, "WindowDriver::chooseMenu", qPrintable(caption));
        const QPoint at = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
    // Every menu of the path closes once an item has been taken.
    if (!QTest::qWaitFor([bar] { return !bar->activeAction(); }))
        qWarning("the menu did not close");
}

QStringList WindowDriver::entries(const char *list) const
{
    auto *box = control<QComboBox>(list);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString WindowDriver::text(const char *label) const
{
    return control<QLabel>(label)->text();
}

QImage WindowDriver::grab() const
{
    return m_window->grab().toImage();
}

QColor WindowDriver::pixelAt(const QImage &grabbed, QPoint clientPos, const QWidget *client)
{
    // The grab covers the whole window, menu bar included, so the client position is shifted
    // first: below a menu bar 20 pixels high, 2,2 becomes 2,22.
    return pixelOf(grabbed, client->mapTo(client->window(), clientPos));
}

QColor WindowDriver::pixelOf(const QImage &widgetGrab, QPoint pos)
{
    // At a ratio of 1.5 the logical position 5 gives 7.5, cut to 7.
    const qreal ratio = widgetGrab.devicePixelRatio();
    // The first device pixel of the logical one: 1-pixel lines drawn on a
    // scaled screen cover it whichever way their pen is rounded.
    return widgetGrab.pixelColor(QPoint(int(pos.x() * ratio), int(pos.y() * ratio)));
}

void WindowDriver::keep(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("QUORVEL_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString scale = QString::number(image.devicePixelRatio());
    image.save(QDir(dir).filePath(name + QStringLiteral("@") + scale + QStringLiteral("x.png")));
}

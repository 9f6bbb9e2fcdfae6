// Drives one freshly created main window the way a person does: real mouse
// clicks and key presses on its controls, its lists and its menus.
#pragma once

#include "window/HeaderUnit.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;

class WindowDriver
{
public:
    // Creates the window; shows it and waits until it is active unless told not to.
    explicit WindowDriver(bool show = true);
    ~WindowDriver();

    THeaderForm &window() const { return *m_window; }
    QWidget *clientArea() const;

    template <typename Control> Control *control(const char *name) const
    {
        return m_window->findChild<Control *>(QLatin1String(name));
    }
    QWidget *widget(const char *name) const { return control<QWidget>(name); }

    // The control's rectangle in the window's client area.
    QRect windowRect(const QWidget *control) const;

    void click(const char *name, Qt::MouseButton button = Qt::LeftButton) const;
    void clickTitlePicture() const { click("Image2"); }
    void clickAboutPicture() const { click("Image4"); }
    // A left press on the control released elsewhere, over the client area.
    void pressAndReleaseOutside(const char *name) const;

    // Chooses an entry the way a user does: opens the list's popup with a
    // click, walks to the entry with the arrow keys and takes it with Return.
    void chooseEntry(const char *list, int row) const;
    void chooseEntry(const char *list, const QString &text) const;
    // Arrow keys and the like on the closed list, which must hold the focus.
    void keyOnList(const char *list, Qt::Key key) const;

    // Walks the menu bar with the mouse, e.g. {"Help", "About.."}.
    void chooseMenu(const QStringList &path) const;

    QStringList entries(const char *list) const;
    QString text(const char *label) const;

    // The window as drawn, at the device pixel ratio of the screen.
    QImage grab() const;
    // The colour at a point of the client area, at any device pixel ratio.
    static QColor pixelAt(const QImage &grabbed, QPoint clientPos, const QWidget *client);
    // Saves a grabbed screen as <name>@<scale>x.png in $QUORVEL_GRAB_DIR, when set,
    // for a person to look at.
    static void keep(const QImage &image, const QString &name);
    // The colour at a point of a single widget's own grab.
    static QColor pixelOf(const QImage &widgetGrab, QPoint pos);

private:
    std::unique_ptr<THeaderForm> m_window;
};

// Plays monkey events on a fresh main window through the platform's own event
// path (so popups, grabs, focus and double clicks behave as for a person), and
// after every event checks what must always hold:
// - the lists, the result label and the notes mirror the CatalogueView;
// - StartScreenActive is 0 or 1 and agrees with what the screen shows;
// - no list holds a text twice;
// - the result is empty or a text of the table, and right after Enter or a
//   unit click on the catalogue screen exactly the table's text for the three
//   box texts in the checked unit;
// - Enter is enabled exactly once the catalogue screen has been shown;
// - exactly one of Feet and mm is checked, Inch never, and keys change neither;
// - the size drawing's box never shows the no-picture placeholder;
// - the client area stays 377 x 337 and the window keeps its size;
// - web pages are opened only at the three known addresses.
#pragma once

#include "MonkeyEvent.h"
#include "RecordingLauncher.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <memory>

class THeaderForm;
class QWidget;

class MonkeyDriver : public QObject
{
    Q_OBJECT

public:
    explicit MonkeyDriver(QObject *parent = nullptr);
    ~MonkeyDriver() override;

    // Shows the window and checks its first state; false when it cannot.
    bool start();
    // Plays one event, lets the window settle and checks it. Returns the first
    // broken rule as "rule: details", or an empty text.
    QString play(const MonkeyEvent &event);
    // Checks without playing anything.
    QString check() const;

    // True once the person has closed the window through File > Exit.
    bool exited() const { return m_exited; }
    QSize clientSize() const;
    // One line on the event just played and the state it left.
    QString describe(const MonkeyEvent &event) const;
    const QStringList &openedPages() const { return m_launcher.pages(); }

private:
    QWidget *control(const QString &name) const;
    QPoint toWindow(QWidget *widget, QPoint pos) const;
    void closePopups();
    void click(QPoint windowPos, Qt::MouseButton button);
    void playMouse(const MonkeyEvent &event);
    void playControl(const MonkeyEvent &event);
    void playChoose(const MonkeyEvent &event);
    void playMenu(const MonkeyEvent &event);
    void playWheel(const MonkeyEvent &event);
    void settle();

    QString checkMirror() const;
    QString checkScreen() const;
    QString checkResult() const;
    QString checkPages() const;

    std::unique_ptr<THeaderForm> m_form;
    QPointer<QWidget> m_client;
    QSize m_windowSize;
    RecordingLauncher m_launcher;
    int m_lookupRuns = 0; // Button1Click runs during the current event
    int m_flagBefore = 0; // StartScreenActive when the event began
    bool m_lookupExpected = false;
    bool m_exited = false;
    bool m_begun = false;     // the catalogue screen has been shown at least once
    bool m_feetBefore = true; // rbFeet's check mark when the event began
    bool m_keyEvent = false;
};

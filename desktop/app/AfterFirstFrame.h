// Start-up work the first frame does not need, done once the window has put
// its first frame on the screen, so that the user sees the window sooner.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class AfterFirstFrame : public QObject
{
public:
    // Calls work once from the event loop, right after the first paint of
    // window (or any widget in it) has been put on the screen.
    static void run(QWidget *window, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstFrame(QWidget *window, std::function<void()> work);

    QWidget *m_window;
    std::function<void()> m_work;
};

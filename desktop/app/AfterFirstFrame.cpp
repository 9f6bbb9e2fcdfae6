#include "app/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

AfterFirstFrame::AfterFirstFrame(QWidget *window, std::function<void()> work)
    : QObject(window), m_window(window), m_work(std::move(work))
{}

void AfterFirstFrame::run(QWidget *window, std::function<void()> work)
{
    // The paint events go to the widgets inside the window, so the whole
    // application is watched until the first of them.
    qApp->installEventFilter(new AfterFirstFrame(window, std::move(work)));
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    qApp->removeEventFilter(this);
    // The widgets of one frame are painted together and the frame is put on
    // the screen before control returns to the event loop, where this runs.
    QTimer::singleShot(0, m_window, std::move(m_work));
    deleteLater();
    return false;
}

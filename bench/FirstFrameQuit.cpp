// Linked into a program, ends it right after its first top-level window has
// painted its first frame, so the wall time of the whole run is the cost of
// starting up to a picture on the screen. The program's own main stays as it
// is: this hooks in when the application object is created.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint events of one frame are sent together and the frame is
        // put on the screen before control returns to the event loop, so a
        // queued quit runs once the first frame is out.
        if (event->type() == QEvent::Paint && !m_quitting && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->isVisible()) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_quitting = false;
};

void installQuitAfterFirstPaint()
{
    qApp->installEventFilter(new QuitAfterFirstPaint(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitAfterFirstPaint)

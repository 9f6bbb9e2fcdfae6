#include "app/StartupGuard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char *programName = "";
QtMessageHandler previousHandler = nullptr;

// Every message of the toolkit, held back while the application object
// starts: whichever platform plugins are installed, each may explain a failed
// start in lines of its own. On success they are passed on; on failure the
// program says why in one line of its own wording.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> *held = nullptr;

bool displayConfigured()
{
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

[[noreturn]] void fail(const QString &reason)
{
    std::fprintf(stderr, "%s: cannot open its window: %s\n", programName,
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Not exit(): the half-started toolkit must not run its own clean-up.
    _exit(1);
}

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Why the window cannot open, from the toolkit's first explanation.
QString reasonFor(const QString &fatalText)
{
    const QString first =
        held && !held->isEmpty() ? firstLine(held->first().text) : firstLine(fatalText);
    if (first.contains(QLatin1String("wl_display"))) {
        const QByteArray name = qgetenv("WAYLAND_DISPLAY");
        return QStringLiteral("could not connect to Wayland display %1")
            .arg(name.isEmpty() ? QStringLiteral("wayland-0") : QString::fromLocal8Bit(name));
    }
    return first;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        fail(reasonFor(text));
    if (held) {
        held->append({type, QByteArray(context.category), text});
        return;
    }
    previousHandler(type, context, text);
}

// Runs inside the application object's constructor once the platform plugin
// is up: from here on every message goes its usual way again.
void startupSucceeded()
{
    qInstallMessageHandler(previousHandler);
    if (!held)
        return;
    const QList<HeldMessage> messages = std::move(*held);
    delete held;
    held = nullptr;
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}

} // namespace

void StartupGuard::install(const char *program)
{
    programName = program;
    if (!displayConfigured())
        fail(QStringLiteral("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)"));
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(handleMessage);
    qAddPreRoutine(startupSucceeded);
}

#include "app/StartupGuard.h"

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

// The platform plugins' own messages, held back while the application object
// starts: on success they are passed on, on failure the first one explains it.
struct HeldMessage
{
    QtMsgType type;
    const char *category;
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

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool platformMessage =
        context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa."));
    if (type == QtFatalMsg) {
        fail(held && !held->isEmpty() ? firstLine(held->first().text) : firstLine(text));
    }
    if (held && platformMessage) {
        held->append({type, context.category, text});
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
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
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

/*
 * Gives the program's modes one way to report messages, to end on a usage error and to write their
 * results. Messages go to standard error, which keeps them out of data sent to standard output.
 */
#include "chart/CommandOutput.h"

#include "chart/ChartCommand.h"
#include "chart/OutputFile.h"

#include <QCoreApplication>
#include <cstdio>

namespace chart::command {

void report(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", Program, qPrintable(message));
}

int usageError(const QString &message)
{
    report(message);
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate("quorvel-chart",
                                                        "Try '%1 --help' for more information.")
                                .arg(QLatin1String(Program))));
    return ChartCommand::UsageError;
}

bool save(const QString &path, const QByteArray &data)
{
    // A failure to open and a failure to write are both reported here, so callers only choose the
    // exit status.
    OutputFile out(path);
    if (!out.open() || !out.save(data)) {
        report(out.errorString());
        return false;
    }
    return true;
}

// Only a view: bytes must outlive it.
std::string_view utf8(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

QString said(const messages::Message &message, messages::Language language)
{
    return QString::fromStdString(messages::Say(message, language));
}

} // namespace chart::command

#include "window/UrlLauncher.h"

#include <QProcess>

void UrlLauncher::shellExecute(const QString &operation, const QString &file,
                               const QString &parameters, const QString &directory, ShowCommand)
{
    if (operation != QLatin1String("open"))
        return;
    // No shell: the address reaches the program as one argument, whatever it holds.
    QProcess::startDetached(file, {parameters}, directory);
}

// Stands in for the shell: records every page the window asks to open, and
// anything about the call that is not the plain "open the browser" form.
#pragma once

#include "window/UrlLauncher.h"

#include <QStringList>

class RecordingLauncher : public UrlLauncher
{
public:
    explicit RecordingLauncher(QStringList *pages) : m_pages(pages) {}

    void shellExecute(const QString &operation, const QString &file, const QString &parameters,
                      const QString &directory, ShowCommand show) override
    {
        if (operation != QLatin1String("open") || file.isEmpty() || !directory.isEmpty() ||
            show != ShowCommand::Normal)
            m_pages->append(
                QStringLiteral("(%1 %2 in \"%3\") %4").arg(operation, file, directory, parameters));
        else
            m_pages->append(parameters);
    }

private:
    QStringList *m_pages;
};

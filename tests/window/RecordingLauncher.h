// A launcher that starts nothing and writes down every call it gets.
#pragma once

#include "window/UrlLauncher.h"

#include <QList>

// Each call is appended with its arguments unchanged and in order, so a test can compare the whole
// sequence.
class RecordingLauncher : public UrlLauncher
{
public:
    struct Call
    {
        QString operation;
        QString file;
        QString parameters;
        QString directory;
        ShowCommand show;
    };

    explicit RecordingLauncher(QList<Call> &calls) : m_calls(calls) {}

    void shellExecute(const QString &operation, const QString &file, const QString &parameters,
                      const QString &directory, ShowCommand show) override
    {
        m_calls.append({operation, file, parameters, directory, show});
    }

private:
    // The list belongs to the caller and must outlive the launcher; it stays readable after the
    // launcher is gone.
    QList<Call> &m_calls;
};

// Stands in for the desktop's opener while it lives: every web page the
// program asks QDesktopServices to open is written down, and nothing starts.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class RecordingLauncher : public QObject
{
    Q_OBJECT

public:
    RecordingLauncher();
    ~RecordingLauncher() override;

    // The addresses asked for, in the order they were asked for.
    const QStringList &pages() const { return m_pages; }

public slots:
    // Called by QDesktopServices, which finds it by name.
    void openUrl(const QUrl &url);

private:
    QStringList m_pages;
};

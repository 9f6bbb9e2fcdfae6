// Where a chart goes: standard output for "-", otherwise a file that only
// appears under its name once everything was written. The data goes to a
// temporary file beside it, which is renamed over the name on success and
// removed on failure, so a full disk never leaves a truncated chart behind
// nor destroys an older one. Devices and pipes named as the target are
// written directly: they cannot be replaced by renaming.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;
class QFileDevice;
class QSaveFile;

namespace chart {

class OutputFile
{
public:
    explicit OutputFile(QString path);
    ~OutputFile();

    // Opens the target, so that a bad name is reported before any work.
    bool open();
    // Writes the whole chart and finishes the file; false, with
    // errorString(), when anything failed. Call once, after open().
    bool save(const QByteArray &data);

    QString errorString() const { return m_error; }
    QString displayName() const;

private:
    QFileDevice *device() const;
    void fail(const QString &reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_save;
    std::unique_ptr<QFile> m_direct;
    QString m_error;
};

} // namespace chart

/*
 * Writes one block of data to standard output, directly to a device or pipe, or through a
 * temporary file that replaces the target. open() picks the way and sets either m_direct or
 * m_save; save() writes through the one that is set and finishes it by closing or committing.
 * Failures in both go through fail(), which keeps the reason for errorString().
 */
#include "chart/OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace chart {

OutputFile::OutputFile(QString path) : m_path(std::move(path)) {}

OutputFile::~OutputFile() = default; // an uncommitted QSaveFile removes its temporary file

bool OutputFile::open()
{
    // Unbuffered, so that every failed write shows at the call that made it.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (m_path == QLatin1String("-")) {
        m_direct = std::make_unique<QFile>();
        if (!m_direct->open(stdout, mode, QFileDevice::DontCloseHandle)) {
            fail(m_direct->errorString());
            return false;
        }
        return true;
    }

    const QFileInfo target(m_path);
    // A directory is passed on to QSaveFile, whose open() refuses it with a reason.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        m_direct = std::make_unique<QFile>(m_path);
        if (!m_direct->open(mode)) {
            fail(m_direct->errorString());
            return false;
        }
        return true;
    }

    m_save = std::make_unique<QSaveFile>(m_path);
    if (!m_save->open(mode)) {
        fail(m_save->errorString());
        return false;
    }
    return true;
}

bool OutputFile::save(const QByteArray &data)
{
    QFileDevice *file = device();
    if (!file)
        return false;

    // Cleared, so that a value left by an earlier call is not taken for the reason of a short
    // write.
    errno = 0;
    const qint64 written = file->write(data);
    const bool flushed = written == data.size() && file->flush();
    // Copied at once, since the calls that follow may change errno.
    const int writeErrno = errno;
    if (!flushed || file->error() != QFileDevice::NoError) {
        // A write that stops part-way (a full disk, a file-size limit) is
        // not an error to Qt, only a short count; the reason is in errno.
        fail(file->error() != QFileDevice::NoError || writeErrno == 0
                 ? file->errorString()
                 : QString::fromLocal8Bit(std::strerror(writeErrno)));
        // Cancelled before it is destroyed, so the target stays as it was. With both devices gone,
        // a further save() returns false.
        if (m_save)
            m_save->cancelWriting();
        m_save.reset();
        m_direct.reset();
        return false;
    }

    if (m_direct) {
        // Standard output was opened with DontCloseHandle, so this leaves the C stream itself
        // open.
        m_direct->close();
        return true;
    }
    if (!m_save->commit()) {
        fail(m_save->errorString());
        return false;
    }
    return true;
}

QString OutputFile::displayName() const
{
    return m_path == QLatin1String("-")
               ? QCoreApplication::translate("OutputFile", "standard output")
               : m_path;
}

QFileDevice *OutputFile::device() const
{
    if (m_save)
        return m_save.get();
    return m_direct.get();
}

void OutputFile::fail(const QString &reason)
{
    m_error =
        QCoreApplication::translate("OutputFile", "cannot write %1: %2").arg(displayName(), reason);
}

} // namespace chart

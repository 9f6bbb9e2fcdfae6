/*
 * Registers the object as the http and https handler when constructed, appends the text of each
 * URL delivered to openUrl(), and removes both handlers when destroyed.
 */
#include "RecordingLauncher.h"

#include <QDesktopServices>

namespace {

const QString Schemes[] = {QStringLiteral("http"), QStringLiteral("https")};

} // namespace

RecordingLauncher::RecordingLauncher()
{
    for (const QString &scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

RecordingLauncher::~RecordingLauncher()
{
    for (const QString &scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void RecordingLauncher::openUrl(const QUrl &url)
{
    m_pages.append(url.toString());
}

/*
 * Picks the window's language from the locale and, for Korean, installs one translator for the
 * program's texts and one for Qt's own. The two load independently: a failure logs a warning and
 * leaves the other in place.
 */
#include "window/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtDebug>

WindowLanguage::Language WindowLanguage::preferred(const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        // Parsing the name drops territory and script, so "ko" and "ko-KR" both match.
        switch (QLocale(name).language()) {
        case QLocale::Korean:
            return Language::Korean;
        case QLocale::English:
            return Language::English;
        default:
            break;
        }
    }
    return Language::English;
}

WindowLanguage::WindowLanguage(const QLocale &locale) : m_language(preferred(locale))
{
    // The source texts are already English, so both translators stay empty and uninstalled.
    if (m_language == Language::English)
        return;
    // Compiled into the program from translations/quorvel_ko.ts.
    if (m_program.load(QStringLiteral(":/i18n/quorvel_ko.qm")))
        QCoreApplication::installTranslator(&m_program);
    else
        qWarning("the program's Korean translation is missing from its resources");
    // Without Qt's own translation only the toolkit's few standard texts stay English.
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_toolkit.load(QStringLiteral("qtbase_ko"), qtDirectory))
        QCoreApplication::installTranslator(&m_toolkit);
    else
        qWarning("Qt's Korean translation is not in %s (install the Debian package "
                 "qt6-translations-l10n)",
                 qPrintable(qtDirectory));
}

WindowLanguage::~WindowLanguage()
{
    // Removing a translator that was never installed does no harm, so nothing records which loads
    // succeeded.
    QCoreApplication::removeTranslator(&m_toolkit);
    QCoreApplication::removeTranslator(&m_program);
}

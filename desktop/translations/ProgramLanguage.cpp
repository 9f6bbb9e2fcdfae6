/*
 * Picks the language from the locale's ordered preferences and keeps the matching translators
 * installed while the object lives. English loads nothing, since the source texts are already
 * English; for Korean each translator is loaded separately, so one missing file costs only its own
 * texts.
 */
#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtDebug>

ProgramLanguage::Language ProgramLanguage::preferred(const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        switch (QLocale(name).language()) {
        case QLocale::Korean:
            return Language::Korean;
        case QLocale::English:
            return Language::English;
        // This leaves only the switch, so an unsupported language moves on to the next preference.
        default:
            break;
        }
    }
    return Language::English;
}

ProgramLanguage::ProgramLanguage(Language language, const QString &programTranslation)
    : m_language(language)
{
    if (m_language == Language::English)
        return;
    if (m_program.load(programTranslation))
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

ProgramLanguage::~ProgramLanguage()
{
    // Removing a translator that was never installed does nothing, so this also suits English and
    // failed loads.
    QCoreApplication::removeTranslator(&m_toolkit);
    QCoreApplication::removeTranslator(&m_program);
}

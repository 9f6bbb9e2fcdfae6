// The language a program speaks: its texts are written in English; for a
// user who prefers Korean they come from the program's own Korean
// translation, and the toolkit's standard texts (the names a screen reader
// gives a list's actions, a command line's errors ...) from Qt's.
#pragma once

#include "messages/Message.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

class ProgramLanguage
{
public:
    using Language = messages::Language;

    // The first of the locale's user-interface languages that the programs
    // speak, so "fr:ko" gets Korean and "en:ko" English; English when they
    // speak none of them.
    static Language preferred(const QLocale &locale);

    // Installs the translations of language into the application for as
    // long as this object lives: the program's own, compiled in as the
    // resource programTranslation, and Qt's. Construct it before anything
    // whose texts are translated as it is built.
    ProgramLanguage(Language language, const QString &programTranslation);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    Language language() const { return m_language; }

private:
    Language m_language;
    QTranslator m_program;
    QTranslator m_toolkit;
};

// The languages the window speaks. Its captions are written in English; on a
// desktop whose user prefers Korean they come from the program's own Korean
// translation, and the toolkit's standard texts (the names a screen reader
// gives a list's actions, ...) from Qt's.
#pragma once

#include <QLocale>
#include <QTranslator>

class WindowLanguage
{
public:
    enum class Language { English, Korean };

    // The first of the locale's user-interface languages that the window
    // speaks, so "fr:ko" gets Korean and "en:ko" English; English when it
    // speaks none of them.
    static Language preferred(const QLocale &locale);

    // Installs the translations of the preferred language into the
    // application for as long as this object lives. Construct it before the
    // window, whose captions are translated as it builds them.
    explicit WindowLanguage(const QLocale &locale = QLocale());
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage &) = delete;
    WindowLanguage &operator=(const WindowLanguage &) = delete;

    Language language() const { return m_language; }

private:
    Language m_language;
    QTranslator m_program;
    QTranslator m_toolkit;
};

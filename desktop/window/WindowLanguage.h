// The language the window speaks: the program's language with the window's
// own Korean captions (translations/quorvel_ko.ts, compiled into the window
// library).
#pragma once

#include "translations/ProgramLanguage.h"

class WindowLanguage : public ProgramLanguage
{
public:
    explicit WindowLanguage(const QLocale &locale = QLocale())
        : ProgramLanguage(preferred(locale), QStringLiteral(":/i18n/quorvel_ko.qm"))
    {}
};

// Opens a web page the way a desktop shell does: the browser program is
// started with the page address as its only argument. Nothing waits for it
// and nothing looks at the outcome; a missing browser simply opens nothing.
#pragma once

#include <QString>

class UrlLauncher
{
public:
    enum class ShowCommand { Normal = 1 };

    virtual ~UrlLauncher() = default;

    // `operation` "open" starts `file` with `parameters` as its one argument,
    // detached, in `directory` (empty: wherever the program itself runs).
    // Other operations do nothing.
    virtual void shellExecute(const QString &operation, const QString &file,
                              const QString &parameters, const QString &directory,
                              ShowCommand show);
};

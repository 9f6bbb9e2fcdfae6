#include "window/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// Liberation Sans has Arial's metrics; NanumGothic supplies the Hangul that
// Liberation lacks. The files are registered by path so that fontconfig's
// choices on one machine or another cannot swap them for something else.
const char *const FontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
};

const QStringList &families()
{
    static const QStringList list = {QStringLiteral("Liberation Sans"),
                                     QStringLiteral("NanumGothic")};
    return list;
}

QFont makeFont(int pixelSize, bool bold, bool underline)
{
    registerFontFiles();
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Hinting is the one rendering choice that changes glyph widths; fix it
    // instead of taking whatever the desktop prefers.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void registerFontFiles()
{
    static const bool done = [] {
        for (const char *path : FontFiles) {
            if (QFile::exists(QString::fromLatin1(path)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
        return true;
    }();
    (void)done;
}

QFont windowFont()
{
    // The classic 11-pixel dialog face; Liberation Sans at that height keeps
    // "Feet", "Inch" and "mm" inside their buttons.
    return makeFont(11, false, false);
}

QFont arial(int pixelSize, bool bold, bool underline)
{
    return makeFont(pixelSize, bold, underline);
}

} // namespace fonts

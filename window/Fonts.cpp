#include "window/Fonts.h"

#include <QStringList>
#include <QtDebug>

namespace fonts {
namespace {

QFont makeFont(int pixelSize, FontOptions options)
{
    registerFontFiles();
    static const QStringList families = {family(FontFile::LiberationSans),
                                         family(FontFile::NanumGothic)};
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(options.bold);
    font.setUnderline(options.underline);
    // Hinting is the one rendering choice that changes glyph widths; fix it
    // instead of taking whatever the desktop prefers.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void registerFontFiles()
{
    static const bool done = [] {
        const QString why = registerFiles(WindowFontFiles);
        if (!why.isEmpty())
            qWarning("%s", qPrintable(why));
        return true;
    }();
    (void)done;
}

QFont windowFont()
{
    // The classic 11-pixel dialog face; Liberation Sans at that height keeps
    // "Feet", "Inch" and "mm" inside their buttons.
    return makeFont(11, {});
}

QFont arial(int pixelSize, FontOptions options)
{
    return makeFont(pixelSize, options);
}

} // namespace fonts

#include "fonts/Typefaces.h"

#include <QStringList>
#include <QtDebug>

namespace fonts {
namespace {

void applyStyle(QFont &font, Style style)
{
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
}

// Latin first; Hangul, which Liberation Sans lacks, falls through to Nanum.
QFont sansWithHangul(Style style, QFont::HintingPreference hinting)
{
    static const QStringList families = {family(FontFile::LiberationSans),
                                         family(FontFile::NanumGothic)};
    QFont font;
    font.setFamilies(families);
    applyStyle(font, style);
    font.setHintingPreference(hinting);
    return font;
}

QFont painted(FontFile file, int pixelSize, Style style)
{
    QFont font(family(file));
    font.setPixelSize(pixelSize);
    applyStyle(font, style);
    // Hinting and subpixel rendering depend on the desktop's settings.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    font.setKerning(true);
    return font;
}

} // namespace

void registerWindowFontFiles()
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
    return liberationSans(11);
}

QFont liberationSans(int pixelSize, Style style)
{
    registerWindowFontFiles();
    // Hinting is the one rendering choice that changes glyph widths; fix it
    // instead of taking whatever the desktop prefers.
    QFont font = sansWithHangul(style, QFont::PreferFullHinting);
    font.setPixelSize(pixelSize);
    return font;
}

QFont chartFont(qreal points, Style style)
{
    QFont font = sansWithHangul(style, QFont::PreferNoHinting);
    font.setPointSizeF(points);
    return font;
}

QFont paintedSans(int pixelSize, Style style)
{
    return painted(FontFile::LiberationSans, pixelSize, style);
}

QFont paintedGothic(int pixelSize, Style style)
{
    return painted(FontFile::NanumGothic, pixelSize, style);
}

QFont paintedMyeongjo(int pixelSize, Style style)
{
    return painted(FontFile::NanumMyeongjo, pixelSize, style);
}

} // namespace fonts

/*
 * Builds the painters' fonts through one helper, so that size and rendering choices are fixed in
 * one place. registerFonts() has to load the files before a font is asked for.
 */
#include "PainterFonts.h"

#include <QString>

namespace painterfonts {
namespace {

QFont pinned(fonts::FontFile file, int pixelSize, Weight weight)
{
    QFont font(fonts::family(file));
    // Pixels, not points, so the screen's resolution has no say in the size.
    font.setPixelSize(pixelSize);
    font.setBold(weight == Weight::Bold);
    // Hinting and subpixel rendering depend on the desktop's settings.
    font.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging keeps Qt from borrowing missing glyphs from whatever other fonts a machine
    // has.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    font.setKerning(true);
    return font;
}

} // namespace

QString registerFonts()
{
    return fonts::registerFiles(PainterFontFiles);
}

QFont sans(int pixelSize, Weight weight)
{
    return pinned(fonts::FontFile::LiberationSans, pixelSize, weight);
}

QFont gothic(int pixelSize, Weight weight)
{
    return pinned(fonts::FontFile::NanumGothic, pixelSize, weight);
}

QFont myeongjo(int pixelSize, Weight weight)
{
    return pinned(fonts::FontFile::NanumMyeongjo, pixelSize, weight);
}

} // namespace painterfonts

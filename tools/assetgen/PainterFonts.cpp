#include "PainterFonts.h"

#include <QString>

namespace painterfonts {
namespace {

QFont pinned(fonts::FontFile file, int pixelSize, bool bold)
{
    QFont font(fonts::family(file));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Hinting and subpixel rendering depend on the desktop's settings.
    font.setHintingPreference(QFont::PreferNoHinting);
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

QFont sans(int pixelSize, bool bold)
{
    return pinned(fonts::FontFile::LiberationSans, pixelSize, bold);
}

QFont gothic(int pixelSize, bool bold)
{
    return pinned(fonts::FontFile::NanumGothic, pixelSize, bold);
}

QFont myeongjo(int pixelSize, bool bold)
{
    return pinned(fonts::FontFile::NanumMyeongjo, pixelSize, bold);
}

} // namespace painterfonts

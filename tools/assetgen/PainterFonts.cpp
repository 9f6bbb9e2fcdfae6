#include "PainterFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QtDebug>

namespace painterfonts {
namespace {

// The Debian packages fonts-liberation2 and fonts-nanum.
constexpr const char *FontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf",
    "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf",
};

QFont pinned(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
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

bool registerFonts()
{
    static const bool registered = [] {
        bool all = true;
        for (const char *file : FontFiles) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
                qWarning("painter fonts: cannot load %s", file);
                all = false;
            }
        }
        return all;
    }();
    return registered;
}

QFont sans(int pixelSize, bool bold)
{
    return pinned(QStringLiteral("Liberation Sans"), pixelSize, bold);
}

QFont gothic(int pixelSize, bool bold)
{
    return pinned(QStringLiteral("NanumGothic"), pixelSize, bold);
}

QFont myeongjo(int pixelSize, bool bold)
{
    return pinned(QStringLiteral("NanumMyeongjo"), pixelSize, bold);
}

} // namespace painterfonts

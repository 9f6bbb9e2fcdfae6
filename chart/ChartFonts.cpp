#include "chart/ChartFonts.h"

#include <QFontDatabase>

namespace chart {

namespace {

struct FontFile
{
    const char *path; // under the font folder
    const char *package;
};

constexpr FontFile Files[] = {
    {"liberation2/LiberationSans-Regular.ttf", "fonts-liberation2"},
    {"liberation2/LiberationSans-Bold.ttf", "fonts-liberation2"},
    {"liberation2/LiberationSans-Italic.ttf", "fonts-liberation2"},
    {"nanum/NanumGothic.ttf", "fonts-nanum"},
    {"nanum/NanumGothicBold.ttf", "fonts-nanum"},
};

} // namespace

bool ChartFonts::load()
{
    m_families.clear();
    for (const FontFile &file : Files) {
        const QString path = QStringLiteral(QUORVEL_FONT_DIR "/") + QLatin1String(file.path);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            m_error = QStringLiteral("cannot load the font %1 (package %2)")
                          .arg(path, QLatin1String(file.package));
            return false;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!m_families.contains(family))
                m_families.append(family);
        }
    }
    return true;
}

QFont ChartFonts::font(qreal points, Style style) const
{
    QFont font;
    // Latin first; Hangul, which Liberation Sans lacks, falls through to Nanum.
    font.setFamilies(m_families);
    font.setPointSizeF(points);
    font.setBold(style == Bold);
    font.setItalic(style == Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace chart

/*
 * Registers the font files, then builds chart fonts from their family names, so load() has to run
 * before font().
 */
#include "chart/ChartFonts.h"

#include "fonts/FontFiles.h"

namespace chart {

bool ChartFonts::load()
{
    using fonts::FontFile;
    m_error = fonts::registerFiles({FontFile::LiberationSans, FontFile::LiberationSansBold,
                                    FontFile::LiberationSansItalic, FontFile::NanumGothic,
                                    FontFile::NanumGothicBold});
    // Latin first; Hangul, which Liberation Sans lacks, falls through to Nanum.
    m_families = {fonts::family(FontFile::LiberationSans), fonts::family(FontFile::NanumGothic)};
    return m_error.isEmpty();
}

QFont ChartFonts::font(qreal points, Style style) const
{
    QFont font;
    font.setFamilies(m_families);
    font.setPointSizeF(points);
    // Style holds a single value, so a font is bold or italic but never both; Regular clears both
    // flags.
    font.setBold(style == Bold);
    font.setItalic(style == Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace chart

// The printed chart's fonts, so the chart comes out the same on every
// machine: Liberation Sans for Latin text and NanumGothic for the Korean
// feature notes.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace chart {

class ChartFonts
{
public:
    enum Style { Regular, Bold, Italic };

    // Registers the font files; false, with errorString() naming the file and
    // its package, when one is missing.
    bool load();
    QString errorString() const { return m_error; }

    QFont font(qreal points, Style style = Regular) const;

private:
    QStringList m_families;
    QString m_error;
};

} // namespace chart

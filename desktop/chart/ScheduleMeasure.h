// Texts measured and broken into lines as the device sets them, in points,
// for ScheduleLayout: a line breaks at a space but never inside a measure,
// and a word wider than its column breaks between its letters. Each text
// is broken once, the second time it is asked for remembered.
#pragma once

#include "chart/ScheduleLayout.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QStringList>

namespace chart {

class ScheduleLayout::Measure
{
public:
    explicit Measure(const QPaintDevice &device);

    qreal width(const QString &text, const QFont &font) const;

    // The text in lines no wider than width, from the top left corner at;
    // the lines at least leastPitch apart.
    Paragraph paragraph(const QString &text, const QFont &font, QPointF at, qreal width,
                        qreal leastPitch = 0) const;

private:
    // One line's height as Qt sets a wrapped text's lines: its fonts' ascent,
    // descent and leading, a fallback face's (Hangul's) where it has one.
    qreal height(const QString &line, const QFont &font) const;

    bool fits(const QString &line, const QFont &font, qreal room) const;

    // Line by line as a reader fills them: each takes what fits of the
    // pieces a line may break between; a piece wider than a line alone is
    // broken at its spaces after all, and a word wider than it anywhere.
    QStringList lines(const QString &text, const QFont &font, qreal room) const;

    // A piece too wide for a line, in lines: at its spaces, and a word too
    // wide by itself between its characters.
    QStringList broken(const QString &piece, const QFont &font, qreal room) const;

    const QPaintDevice &m_device;
    qreal m_scale; // device units per point
    // Texts broken into lines, by font, width and text; with their tallest line.
    struct Set
    {
        QStringList lines;
        qreal height;
    };
    mutable QHash<QString, Set> m_set;
};

} // namespace chart

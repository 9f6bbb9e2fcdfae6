/*
 * Texts are measured in device units and turned into points here, then filled line by line into
 * the width a column gives them. paragraph() is the way in: it looks the text up in m_set, and on
 * a miss has lines() break it and height() measure the lines it got. lines() glues the words that
 * breaksBetween() keeps together into pieces, fills each line with as many as fit, and hands a
 * piece wider than a whole line to broken(). The methods are const but fill m_set, so one Measure
 * must not serve two threads at once, and the device has to outlive it.
 */
#include "chart/ScheduleMeasure.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace chart {

namespace {

// The words that stand between two measures: " / " between the measures of
// one direction, " x " (and its other spellings) between width and height.
bool isSeparator(const QString &word)
{
    static const QStringList separators = {QStringLiteral("/"),     QStringLiteral("x"),
                                           QStringLiteral("X"),     QStringLiteral("\u00d7"),
                                           QStringLiteral("*"),     QStringLiteral("by"),
                                           QStringLiteral("\u314c")};
    return separators.contains(word);
}

// Whether a line may break at the space between two words. Not inside a
// measure: a whole number keeps its fraction ("36 1/2", "3'-0 1/2\""), the
// feet their inches ("5'- 4\""), a length its unit ("48 in"); and a
// separator stays at the end of the line with the measure before it, so a
// line never starts with " / " or " x ".
bool breaksBetween(const QString &before, const QString &after)
{
    // Anchored at the start only, so a fraction with an inch mark or a comma after it still counts
    // as one.
    static const QRegularExpression fraction(QStringLiteral("^\\d+/\\d+"));
    // The word has to be the unit itself with nothing but punctuation after it: "in," matches,
    // "install" does not.
    static const QRegularExpression unit(QStringLiteral("^(in|inch|inches|ft|feet|mm|cm|m)\\W*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endsInNumber(QStringLiteral("[\\d\"\u2033\u201d]$"));
    static const QRegularExpression endsInFeet(QStringLiteral("['\u2032\u2019]-?$"));
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\d"));
    static const QRegularExpression endsInDigit(QStringLiteral("\\d$"));
    // With the rules below, "60 1/4 / 60 1/2" has a single place to break, after the slash: "60
    // 1/4 /" and "60 1/2".
    if (isSeparator(after))
        return false;
    if (before.contains(endsInDigit) && after.contains(fraction))
        return false;
    if (before.contains(endsInNumber) && after.contains(unit))
        return false;
    if (before.contains(endsInFeet) && after.contains(startsWithNumber))
        return false;
    return true;
}

} // namespace

// At 144 dots per inch the scale is 2, so an advance of 300 device units is 150 points. Widths are
// divided by this vertical scale too.
ScheduleLayout::Measure::Measure(const QPaintDevice &device)
    : m_device(device), m_scale(qreal(device.logicalDpiY()) / 72)
{}

qreal ScheduleLayout::Measure::width(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_scale;
}

ScheduleLayout::Paragraph ScheduleLayout::Measure::paragraph(const QString &text, const QFont &font, QPointF at, qreal width,
                    qreal leastPitch) const
{
    Paragraph p;
    // A block is laid out once to learn its height and again where it
    // is placed: the second time the lines are known.
    const QString key = font.key() + u'\n' + QString::number(width, 'g', 17) + u'\n' + text;
    // Position and least pitch are left out of the key because they are applied after the lookup,
    // so one entry serves a text wherever it is placed. The text comes last in the key as it may
    // hold line feeds itself.
    auto known = m_set.constFind(key);
    if (known == m_set.constEnd()) {
        Set set{lines(text, font, width), 0};
        for (const QString &line : std::as_const(set.lines))
            set.height = std::max(set.height, height(line, font));
        known = m_set.insert(key, set);
    }
    p.lines = known->lines;
    // All lines share the pitch of the tallest. With a least pitch of 15 and a tallest line of 13,
    // three lines make a rect 45 high. An empty text gets 0 rather than the least pitch, so it
    // takes no room.
    p.lineHeight = p.lines.isEmpty() ? 0 : std::max(leastPitch, known->height);
    p.rect = QRectF(at, QSizeF(width, qreal(p.lines.size()) * p.lineHeight));
    return p;
}

qreal ScheduleLayout::Measure::height(const QString &line, const QFont &font) const
{
    QTextLayout layout(line, font, &m_device);
    layout.beginLayout();
    QTextLine set = layout.createLine();
    if (!set.isValid()) {
        layout.endLayout();
        const QFontMetricsF metrics(font, &m_device);
        return (metrics.height() + std::max<qreal>(0, metrics.leading())) / m_scale;
    }
    // The line was broken to its width already; a width this large keeps Qt from wrapping it
    // again. Ascent and descent can be read only after the line has been given a width.
    set.setLineWidth(1e9);
    layout.endLayout();
    return (set.ascent() + set.descent() + std::max<qreal>(0, set.leading())) / m_scale;
}

bool ScheduleLayout::Measure::fits(const QString &line, const QFont &font, qreal room) const
{
    // The hundredth of a point absorbs rounding, so a text as wide as its own column is not
    // broken: 80.004 still fits 80.
    return width(line, font) <= room + 0.01;
}

QStringList ScheduleLayout::Measure::lines(const QString &text, const QFont &font, qreal room) const
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QStringList lines;
    if (text.isEmpty())
        return lines;
    for (const QString &given : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QStringList words = given.split(blanks, Qt::SkipEmptyParts);
        // An empty line between two others is kept as a line of its own, and front() below needs
        // at least one word.
        if (words.isEmpty()) {
            lines << QString();
            continue;
        }
        QStringList pieces{words.front()};
        // Only neighbours are compared, yet the gluing chains: "36 1/2 in x 48 in" becomes the
        // pieces "36 1/2 in x" and "48 in".
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (breaksBetween(words[i - 1], words[i]))
                pieces << words[i];
            else
                pieces.back() += u' ' + words[i];
        }
        QString line;
        for (const QString &piece : std::as_const(pieces)) {
            const QString longer = line.isEmpty() ? piece : line + u' ' + piece;
            if (fits(longer, font, room)) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = piece;
            if (fits(line, font, room))
                continue;
            // The last part stays open as the current line, so the next piece can still join it.
            // broken() returns at least one line, which takeLast() relies on.
            QStringList parts = broken(piece, font, room);
            line = parts.takeLast();
            lines << parts;
        }
        lines << line;
    }
    return lines;
}

QStringList ScheduleLayout::Measure::broken(const QString &piece, const QFont &font, qreal room) const
{
    QStringList lines;
    QString line;
    const auto add = [&](const QString &part, QChar space) {
        const QString longer = line.isEmpty() ? part : line + space + part;
        if (fits(longer, font, room) || line.isEmpty()) {
            line = longer;
        } else {
            lines << line;
            line = part;
        }
    };
    for (const QString &word : piece.split(u' ')) {
        if (fits(word, font, room)) {
            add(word, u' ');
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
            line.clear();
        }
        // Cutting at grapheme boundaries keeps a letter and its combining marks together. Ten
        // letters of 10 points each in a room of 35 give lines of 3, 3, 3 and 1.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        for (qsizetype to = graphemes.toNextBoundary(); to > 0;
             to = graphemes.toNextBoundary()) {
            const QString grapheme = word.mid(from, to - from);
            from = to;
            // A grapheme wider than the room is still accepted on an empty line, so no character
            // is dropped and no empty line is added.
            if (fits(line + grapheme, font, room) || line.isEmpty()) {
                line += grapheme;
            } else {
                lines << line;
                line = grapheme;
            }
        }
    }
    lines << line;
    return lines;
}

} // namespace chart

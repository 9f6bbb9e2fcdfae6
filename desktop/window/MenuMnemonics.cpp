/*
 * Picks an unused letter for each menu item and writes it into the action's text as its mnemonic.
 * The untranslated caption travels as a dynamic property on the action and has to be stored before
 * assignMnemonics runs. Items earlier in the list choose first. Run it once per caption: a second
 * pass would take the inserted marker for a literal ampersand and double it.
 */
#include "window/MenuMnemonics.h"

#include <QAction>
#include <QSet>
#include <QVariant>

namespace {

constexpr const char *UntranslatedProperty = "untranslatedCaption";

QString untranslatedCaption(const QAction *action)
{
    const QVariant remembered = action->property(UntranslatedProperty);
    return remembered.isValid() ? remembered.toString() : action->text();
}

// Positions of the caption's letters, the first letter of every word first.
QList<qsizetype> candidatePositions(const QString &caption)
{
    QList<qsizetype> wordStarts;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!caption.at(i).isLetterOrNumber())
            continue;
        const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        (wordStart ? wordStarts : others).append(i);
    }
    return wordStarts + others;
}

} // namespace

void setUntranslatedCaption(QAction *action, const QString &caption)
{
    action->setProperty(UntranslatedProperty, caption);
}

void assignMnemonics(const QList<QAction *> &actions)
{
    QSet<QChar> used;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text();
        const QString untranslated = untranslatedCaption(action);
        QString marked = caption;
        marked.replace(QLatin1Char('&'), QLatin1String("&&"));
        for (qsizetype pos : candidatePositions(untranslated)) {
            // Compared in upper case, so "f" and "F" count as the same letter.
            const QChar letter = untranslated.at(pos).toUpper();
            if (used.contains(letter))
                continue;
            used.insert(letter);
            if (caption == untranslated) {
                // Every '&' before pos has been doubled.
                const qsizetype shift = caption.left(pos).count(QLatin1Char('&'));
                // For "R&D Files" with R and D taken, F is at 4 with one ampersand before it, so
                // the marker goes in at 5, giving "R&&D &Files".
                marked.insert(pos + shift, QLatin1Char('&'));
            } else {
                marked += QLatin1String("(&") + letter + QLatin1Char(')');
            }
            break;
        }
        action->setText(marked);
    }
}

/*
 * Gives every action of one menu, in list order, the first letter of its caption that no earlier
 * action has taken. The record of taken letters lasts for one call, so a menu's actions must be
 * passed together.
 */
#include "window/MenuMnemonics.h"

#include <QAction>
#include <QSet>
#include <QString>

namespace {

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
    // For "Save As" the order is positions 0 and 5, then 1, 2, 3 and 6.
    return wordStarts + others;
}

} // namespace

void assignMnemonics(const QList<QAction *> &actions)
{
    QSet<QChar> used;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text();
        QString marked = caption;
        marked.replace(QLatin1Char('&'), QLatin1String("&&"));
        for (qsizetype pos : candidatePositions(caption)) {
            // Compared in upper case, so "s" and "S" count as one letter.
            const QChar letter = caption.at(pos).toUpper();
            if (used.contains(letter))
                continue;
            used.insert(letter);
            // Every '&' before pos has been doubled.
            const qsizetype shift = caption.left(pos).count(QLatin1Char('&'));
            // In "R&D Log" the L is at 4 with one ampersand before it, so the mark goes in at 5 of
            // "R&&D Log".
            marked.insert(pos + shift, QLatin1Char('&'));
            break;
        }
        action->setText(marked);
    }
}

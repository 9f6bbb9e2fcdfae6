// Gives the items of a menu mnemonic letters of their own, the way a desktop
// that assigns them automatically would: each letter comes from the item's
// caption and is unique within its menu.
//
// A translated caption keeps the letter its untranslated caption gets and
// shows it in brackets after the text, as Korean desktops write it: "파일(&F)".
// Alt with the same letter then opens the same item in every language, and
// it is a letter the keyboard types whatever script the caption is in.
#pragma once

#include <QList>
#include <QString>

class QAction;

// Remembers the caption an action had before it was translated.
void setUntranslatedCaption(QAction *action, const QString &caption);

// Marks one letter of every non-separator action's untranslated caption (its
// text, when none was remembered): word starts are preferred, then any
// letter; an item without a free letter gets none. Ampersands already in a
// caption are kept as literal characters.
void assignMnemonics(const QList<QAction *> &actions);

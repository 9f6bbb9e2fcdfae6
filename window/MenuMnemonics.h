// Gives the items of a menu mnemonic letters of their own, the way a desktop
// that assigns them automatically would: each letter comes from the item's
// caption and is unique within its menu.
#pragma once

#include <QList>

class QAction;

// Marks one letter of every non-separator action's text (word starts are
// preferred, then any letter); an item without a free letter gets none.
// Ampersands already in a caption are kept as literal characters.
void assignMnemonics(const QList<QAction *> &actions);

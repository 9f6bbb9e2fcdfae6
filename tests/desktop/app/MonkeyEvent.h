// One thing a person does to the window: a click, a double click, a press
// released elsewhere, a pointer move, a wheel turn, a key, a choice in a list
// or a menu item. Written as one short line of text, so that a failing
// sequence can be printed, pasted into a table of cases and replayed.
#pragma once

#include <QList>
#include <QString>

class QRandomGenerator;

struct MonkeyEvent
{
    enum class Kind { Click, DoubleClick, Drag, Move, Wheel, Key, Control, Choose, Menu };

    Kind kind = Kind::Click;
    // Client-area coordinates; `x2, y2` is where a drag is released.
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    // Mouse button (Qt::MouseButton), key (Qt::Key), wheel steps or entry index.
    int value = 0;
    // Control, list or menu action, by object name.
    QString name;

    QString toText() const;
    // Parses what toText() writes; an unreadable line gives false.
    static bool fromText(const QString &text, MonkeyEvent *event);

    static MonkeyEvent random(QRandomGenerator &random, int clientWidth, int clientHeight);
};

using MonkeySequence = QList<MonkeyEvent>;

QString sequenceToText(const MonkeySequence &events);
// "click 10 20 left; key Tab; menu About1" back into events; false on a typo.
bool sequenceFromText(const QString &text, MonkeySequence *events);

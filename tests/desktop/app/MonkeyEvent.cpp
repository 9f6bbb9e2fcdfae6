/*
 * Turns monkey events into short text lines and back, and draws random ones. Number-to-word tables
 * serve both directions: toText() looks up the word for a number, fromText() the number for a
 * word. random() picks from the same button and key tables and from lists of object names, and
 * takes all its chance from the generator it is given, so an equally seeded generator and the same
 * client size give the same events again. The sequence functions join and split whole runs at
 * semicolons.
 */
#include "MonkeyEvent.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

struct Named
{
    int value;
    const char *name;
};

constexpr Named Buttons[] = {
    {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};

// The keys a person uses on this window: focus moves, list moves, presses.
constexpr Named Keys[] = {
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Backtab"},   {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},     {Qt::Key_Left, "Left"},         {Qt::Key_Right, "Right"},
    {Qt::Key_Space, "Space"},   {Qt::Key_Return, "Return"},     {Qt::Key_Enter, "Enter"},
    {Qt::Key_Escape, "Escape"}, {Qt::Key_Home, "Home"},         {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_F4, "F4"},
};

// Clicks aimed at the controls that do something, so that they are hit far
// more often than a click anywhere would hit them.
const char *const Controls[] = {"Image2", "Image4", "Button1", "rbFeet", "rbmm",
                                "rbInch", "Label8", "Image3",  "Panel1", "FlatPanel1"};
const char *const Lists[] = {"cboCompany", "cboType", "cboSize"};
const char *const MenuItems[] = {
    "About1",         "Wood1",          "DouglasFir1",      "HemFir1",
    "SprucePineFir1", "RedCedar1",      "WhiteOak1",        "EngelmannSpruce1",
    "HomePage1",      "IntegritySite1", "WeatherSealSite1", "Print1"};

constexpr Named Kinds[] = {
    {int(MonkeyEvent::Kind::Click), "click"},     {int(MonkeyEvent::Kind::DoubleClick), "dclick"},
    {int(MonkeyEvent::Kind::Drag), "drag"},       {int(MonkeyEvent::Kind::Move), "move"},
    {int(MonkeyEvent::Kind::Wheel), "wheel"},     {int(MonkeyEvent::Kind::Key), "key"},
    {int(MonkeyEvent::Kind::Control), "control"}, {int(MonkeyEvent::Kind::Choose), "choose"},
    {int(MonkeyEvent::Kind::Menu), "menu"},
};

// A value that is not in the table comes out as decimal digits. That keeps the printed line
// informative, but valueOf() knows only the words, so such a button or key cannot be read back.
template <std::size_t N> QString nameOf(const Named (&table)[N], int value)
{
    for (const Named &entry : table) {
        if (entry.value == value)
            return QLatin1String(entry.name);
    }
    return QString::number(value);
}

// The match is exact and case-sensitive: "left" is a button and "Left" a key. On a miss `*value`
// keeps what it had.
template <std::size_t N> bool valueOf(const Named (&table)[N], const QString &name, int *value)
{
    for (const Named &entry : table) {
        if (name == QLatin1String(entry.name)) {
            *value = entry.value;
            return true;
        }
    }
    return false;
}

// bounded(N) yields 0 to N - 1, so the index always fits. Adding, removing or reordering table
// entries changes which events a given seed produces.
template <typename T, std::size_t N> const T &pick(QRandomGenerator &random, const T (&table)[N])
{
    return table[random.bounded(int(N))];
}

} // namespace

QString MonkeyEvent::toText() const
{
    const QString kindName = nameOf(Kinds, int(kind));
    switch (kind) {
    case Kind::Click:
    case Kind::DoubleClick:
        return QStringLiteral("%1 %2 %3 %4")
            .arg(kindName)
            .arg(x)
            .arg(y)
            .arg(nameOf(Buttons, value));
    // The press point comes first, then the release point, then the button: "drag 5 6 40 50 left".
    case Kind::Drag:
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(kindName)
            .arg(x)
            .arg(y)
            .arg(x2)
            .arg(y2)
            .arg(nameOf(Buttons, value));
    case Kind::Move:
        return QStringLiteral("%1 %2 %3").arg(kindName).arg(x).arg(y);
    case Kind::Wheel:
        return QStringLiteral("%1 %2 %3 %4").arg(kindName).arg(x).arg(y).arg(value);
    case Kind::Key:
        return QStringLiteral("%1 %2").arg(kindName, nameOf(Keys, value));
    case Kind::Control:
        return QStringLiteral("%1 %2 %3").arg(kindName, name, nameOf(Buttons, value));
    case Kind::Choose:
        return QStringLiteral("%1 %2 %3").arg(kindName, name).arg(value);
    case Kind::Menu:
        return QStringLiteral("%1 %2").arg(kindName, name);
    }
    return QString();
}

// Builds the event in a local copy and hands it over only at the end, so `*event` is untouched
// when the line is refused.
bool MonkeyEvent::fromText(const QString &text, MonkeyEvent *event)
{
    // simplified() also drops the blank that follows each "; " when a sequence is split at the
    // semicolons.
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int kindValue = 0;
    if (words.isEmpty() || !valueOf(Kinds, words[0], &kindValue))
        return false;
    MonkeyEvent e;
    e.kind = Kind(kindValue);
    bool ok = true;
    // `ok` can only go from true to false, so several words can be read in a row and judged once
    // at the end. A missing word counts as a bad number.
    auto number = [&](int i) {
        bool good = false;
        const int n = i < words.size() ? words[i].toInt(&good) : 0;
        ok = ok && good;
        return n;
    };
    auto button = [&](int i) {
        ok = ok && i < words.size() && valueOf(Buttons, words[i], &e.value);
    };
    // The count includes the kind word itself: "click 10 20 left" has 4.
    std::size_t expected = 0;
    switch (e.kind) {
    case Kind::Click:
    case Kind::DoubleClick:
        e.x = number(1), e.y = number(2), button(3), expected = 4;
        break;
    case Kind::Drag:
        e.x = number(1), e.y = number(2), e.x2 = number(3), e.y2 = number(4), button(5);
        expected = 6;
        break;
    case Kind::Move:
        e.x = number(1), e.y = number(2), expected = 3;
        break;
    case Kind::Wheel:
        e.x = number(1), e.y = number(2), e.value = number(3), expected = 4;
        break;
    case Kind::Key:
        ok = words.size() > 1 && valueOf(Keys, words[1], &e.value), expected = 2;
        break;
    case Kind::Control:
        // value(1) gives an empty string when the name is missing; the word count below then
        // refuses the line.
        e.name = words.value(1), button(2), expected = 3;
        break;
    case Kind::Choose:
        e.name = words.value(1), e.value = number(2), expected = 3;
        break;
    case Kind::Menu:
        e.name = words.value(1), expected = 2;
        break;
    }
    // The count must match exactly, so surplus words fail too: "move 1 2 3" has 4 words where 3
    // are expected.
    if (!ok || std::size_t(words.size()) != expected)
        return false;
    *event = e;
    return true;
}

MonkeyEvent MonkeyEvent::random(QRandomGenerator &random, int clientWidth, int clientHeight)
{
    MonkeyEvent e;
    auto anywhere = [&](int *x, int *y) {
        *x = random.bounded(clientWidth);
        *y = random.bounded(clientHeight);
    };
    // The limits below are running totals out of 100: 22 clicks, 5 double clicks, 5 drags, 5
    // moves, 3 wheel turns, 20 keys, 20 controls, 13 choices and 7 menu items. A roll of 45 is
    // past 40 but under 60, so it gives a key.
    const int roll = random.bounded(100);
    if (roll < 22) {
        e.kind = Kind::Click;
        anywhere(&e.x, &e.y);
        e.value = pick(random, Buttons).value;
    } else if (roll < 27) {
        e.kind = Kind::DoubleClick;
        anywhere(&e.x, &e.y);
        e.value = pick(random, Buttons).value;
    } else if (roll < 32) {
        e.kind = Kind::Drag;
        anywhere(&e.x, &e.y);
        anywhere(&e.x2, &e.y2);
        e.value = pick(random, Buttons).value;
    } else if (roll < 37) {
        e.kind = Kind::Move;
        anywhere(&e.x, &e.y);
    } else if (roll < 40) {
        e.kind = Kind::Wheel;
        anywhere(&e.x, &e.y);
        e.value = random.bounded(2) ? 1 : -1;
    } else if (roll < 60) {
        e.kind = Kind::Key;
        e.value = pick(random, Keys).value;
    } else if (roll < 80) {
        // The left button comes up in 5 of 6 cases: 3 in 4 directly, and a third of the remaining
        // quarter through the table.
        e.kind = Kind::Control;
        e.name = QLatin1String(pick(random, Controls));
        // Mostly the left button: that is the one that does something.
        e.value = random.bounded(4) ? int(Qt::LeftButton) : pick(random, Buttons).value;
    } else if (roll < 93) {
        e.kind = Kind::Choose;
        e.name = QLatin1String(pick(random, Lists));
        // Draws 0 to 19 without knowing how many entries the list has.
        e.value = random.bounded(20);
    } else {
        e.kind = Kind::Menu;
        e.name = QLatin1String(pick(random, MenuItems));
    }
    return e;
}

QString sequenceToText(const MonkeySequence &events)
{
    QStringList lines;
    for (const MonkeyEvent &event : events)
        lines << event.toText();
    return lines.join(QStringLiteral("; "));
}

// Empty text is a valid, empty sequence. One unreadable part refuses the whole text and leaves
// `*events` as it was.
bool sequenceFromText(const QString &text, MonkeySequence *events)
{
    MonkeySequence parsed;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        MonkeyEvent event;
        if (!MonkeyEvent::fromText(part, &event))
            return false;
        parsed << event;
    }
    *events = parsed;
    return true;
}

/*
 * Answers accessibility queries about a drop-down list straight from the widget, keeping no state
 * of its own. The name, the value and the text interface all read currentText(), so they agree
 * after every change. The text calls describe that entry as one selected run, and the geometry
 * calls measure it in the list's font inside the field the style reports. Actions go through the
 * list's own showPopup() and hidePopup().
 */
#include "window/widgets/PickListAccessible.h"

#include "window/widgets/PickList.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

PickListAccessible::PickListAccessible(PickList *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{}

void *PickListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the result is a void pointer: the text interface is a second base
    // class, whose address can differ from that of this object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PickListAccessible::text(QAccessible::Text t) const
{
    // The caption comes in through the labelled-by relation of its buddy.
    if (t == QAccessible::Name || t == QAccessible::Value) {
        const QString current = list()->currentText();
        if (!current.isEmpty())
            return current;
    }
    return QAccessibleWidget::text(t);
}

int PickListAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *PickListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

// Compares the objects behind the interfaces, so any interface for the popup's view is recognised.
int PickListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList PickListAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return {};
    return {showMenuAction(), pressAction()};
}

QString PickListAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void PickListAccessible::doAction(const QString &actionName)
{
    // Checks the enabled state again, since a caller can pass an action name without asking
    // actionNames() first.
    if (!widget()->isEnabled() || (actionName != showMenuAction() && actionName != pressAction()))
        return;
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}

// endOffset is exclusive: for "Oak", 0 and 2 give "Oa", and 3 is the largest end accepted. Offsets
// out of range give an empty string instead of being clamped.
QString PickListAccessible::text(int startOffset, int endOffset) const
{
    const QString current = list()->currentText();
    if (startOffset < 0 || endOffset < startOffset || endOffset > current.size())
        return {};
    return current.mid(startOffset, endOffset - startOffset);
}

int PickListAccessible::characterCount() const
{
    return int(list()->currentText().size());
}

void PickListAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // An empty entry has no selection, which matches selectionCount(); both offsets are then 0.
    const bool selected = selectionIndex == 0 && characterCount() > 0;
    *startOffset = 0;
    *endOffset = selected ? characterCount() : 0;
}

int PickListAccessible::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

// Nothing can be typed into the list, so its selection stays all of it.
void PickListAccessible::addSelection(int, int) {}
void PickListAccessible::removeSelection(int) {}
void PickListAccessible::setSelection(int, int, int) {}

int PickListAccessible::cursorPosition() const
{
    // The cursor is reported after the last character, at the end of the selection.
    return characterCount();
}

void PickListAccessible::setCursorPosition(int) {}

QRect PickListAccessible::textRect() const
{
    QStyleOptionComboBox option;
    // Copies the list's rectangle, direction and state into the option, which the style needs to
    // place the edit field in the list's coordinates.
    option.initFrom(list());
    option.editable = false;
    option.currentText = list()->currentText();
    const QRect field = list()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list());
    // The style draws the entry one pixel in from the field's edges.
    return field.adjusted(1, 0, -1, 0);
}

QRect PickListAccessible::characterRect(int offset) const
{
    const QString current = list()->currentText();
    if (offset < 0 || offset >= current.size())
        return {};
    const QFontMetrics metrics = list()->fontMetrics();
    const QRect field = textRect();
    const int left = metrics.horizontalAdvance(current.left(offset));
    const int width = metrics.horizontalAdvance(current.at(offset));
    // Centres the line vertically: a 14-pixel font in a 20-pixel field starts 3 pixels down.
    const int top = field.top() + (field.height() - metrics.height()) / 2;
    const QRect box(field.left() + left, top, width, metrics.height());
    // Accessibility clients expect screen coordinates, so the box is mapped only after it has been
    // worked out locally.
    return QRect(list()->mapToGlobal(box.topLeft()), box.size());
}

int PickListAccessible::offsetAtPoint(const QPoint &point) const
{
    const QString current = list()->currentText();
    const QPoint local = list()->mapFromGlobal(point);
    const QRect field = textRect();
    if (!field.contains(local))
        return -1;
    const QFontMetrics metrics = list()->fontMetrics();
    // Finds the first character whose right edge lies beyond the point. With characters 6 pixels
    // wide, a point 8 pixels into the field fails against 6 and passes against 12, giving offset
    // 1. A point in the field but past the last character gives -1.
    for (int i = 0; i < current.size(); ++i) {
        if (local.x() < field.left() + metrics.horizontalAdvance(current.left(i + 1)))
            return i;
    }
    return -1;
}

void PickListAccessible::scrollToSubstring(int, int) {}

// Reports the whole entry as a single run without attributes, whatever offset is asked for.
QString PickListAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

PickList *PickListAccessible::list() const
{
    return static_cast<PickList *>(widget());
}

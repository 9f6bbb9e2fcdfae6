// Presents a PickList to assistive technology as a combo box whose current
// entry is its name and also its text, selected as a whole. Screen readers
// read a combo box's value through its text, and speak text that appears in
// the focused control while all of it is selected: PickList reports each entry
// the user moves to in the closed list as such an insertion.
#pragma once

#include <QAccessibleWidget>

class PickList;

class PickListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PickListAccessible(PickList *list);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // The popup list is the one child.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Both open or close the popup.
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;

    // The current entry as read-only text, always wholly selected.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    PickList *list() const;
    // Where the current entry is drawn, in the list's coordinates.
    QRect textRect() const;
};

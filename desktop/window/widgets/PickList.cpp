#include "window/widgets/PickList.h"

#include "window/widgets/PickListDelegate.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QSignalBlocker>

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // activated() comes from the user only (popup, keys, wheel); the
    // currentIndexChanged() family would also fire on clear() and addItem().
    connect(this, &QComboBox::activated, this, &PickList::change);
}

void PickList::showPopup()
{
    // The popup and its rows are set up when it first opens: setting the rows
    // up with the list would build the popup at once, before the first frame.
    if (!m_rowsSet) {
        setItemDelegate(new PickListDelegate(ItemHeight, this));
        m_rowsSet = true;
    }
    QComboBox::showPopup();
    // The popup opens on the list's entry, highlighted for the eye; a screen
    // reader is told of that entry too, or its user learns only how many
    // entries the popup has.
    const QModelIndex current = view()->currentIndex();
    if (view()->isVisible() && current.isValid()) {
        QAccessibleEvent focus(view(), QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    // Typing searches the entries through the closed popup's list, and Qt
    // tells assistive technology that the list's new current item has the
    // focus: a screen reader would follow it into a list nobody sees and stop
    // hearing this one. The popup takes its current item afresh when it opens;
    // highlighted(), which follows that item too, is not used here.
    const QString text = event->text();
    const bool typeAhead = !view()->isVisible() && event->key() != Qt::Key_Space &&
                           !text.isEmpty() && text.front().isPrint();
    const QSignalBlocker quiet(typeAhead ? view()->selectionModel() : nullptr);
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before)
        reportNewEntry();
}

void PickList::wheelEvent(QWheelEvent *event)
{
    const int before = currentIndex();
    QComboBox::wheelEvent(event);
    if (currentIndex() != before)
        reportNewEntry();
}

void PickList::reportNewEntry()
{
    // The list's accessible text is its current entry, wholly selected; a
    // screen reader speaks such a text when it appears in the focused control.
    // An entry chosen in the popup is heard as the focus comes back from it,
    // so only the closed list's own keys and wheel report one.
    const QString entry = currentText();
    if (entry.isEmpty())
        return;
    QAccessibleTextInsertEvent event(this, 0, entry);
    QAccessible::updateAccessibility(&event);
}

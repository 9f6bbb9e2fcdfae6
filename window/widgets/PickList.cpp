#include "window/widgets/PickList.h"

#include "window/widgets/PickListDelegate.h"

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new PickListDelegate(ItemHeight, this));
    // activated() comes from the user only (popup, keys, wheel); the
    // currentIndexChanged() family would also fire on clear() and addItem().
    connect(this, &QComboBox::activated, this, &PickList::change);
}

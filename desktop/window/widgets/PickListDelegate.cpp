/*
 * Overrides only the height of each row's size hint; the width still comes from the standard
 * delegate.
 */
#include "window/widgets/PickListDelegate.h"

PickListDelegate::PickListDelegate(int itemHeight, QObject *parent)
    : QStyledItemDelegate(parent), m_itemHeight(itemHeight)
{}

QSize PickListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_itemHeight};
}

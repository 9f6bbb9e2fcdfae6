// Gives every entry of a pick list's popup the list's fixed entry height.
#pragma once

#include <QStyledItemDelegate>

class PickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PickListDelegate(int itemHeight, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_itemHeight;
};

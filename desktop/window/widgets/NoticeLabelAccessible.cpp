/*
 * Answers a name request with the label's accessible name if one is set, else with its displayed
 * text; the base class handles other kinds.
 */
#include "window/widgets/NoticeLabelAccessible.h"

#include "window/widgets/NoticeLabel.h"

NoticeLabelAccessible::NoticeLabelAccessible(NoticeLabel *label)
    : QAccessibleWidget(label, QAccessible::Notification)
{}

QString NoticeLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<NoticeLabel *>(widget())->text() : name;
    }
    return QAccessibleWidget::text(t);
}

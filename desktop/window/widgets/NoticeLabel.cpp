#include "window/widgets/NoticeLabel.h"

#include <QAccessible>

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent) {}

void NoticeLabel::announce()
{
    // Screen readers speak a notification when it is shown; the label stays
    // on screen, so its showing is told again.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

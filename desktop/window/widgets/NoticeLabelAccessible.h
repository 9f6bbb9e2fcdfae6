// Presents a NoticeLabel to assistive technology as a notification named by
// its text.
#pragma once

#include <QAccessibleWidget>

class NoticeLabel;

class NoticeLabelAccessible : public QAccessibleWidget
{
public:
    explicit NoticeLabelAccessible(NoticeLabel *label);

    QString text(QAccessible::Text t) const override;
};

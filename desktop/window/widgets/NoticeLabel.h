// A label that answers the user's requests: assistive technology presents it
// as a notification, and announce() has a screen reader speak its text at
// once, wherever the keyboard focus is.
#pragma once

#include <QLabel>

class NoticeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget *parent = nullptr);

    // Speaks the current text, even when it is the same as last time.
    void announce();
};

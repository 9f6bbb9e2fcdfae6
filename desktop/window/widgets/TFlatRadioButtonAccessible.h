// Presents a TFlatRadioButton to assistive technology as a radio button.
//
// Written by hand because Qt's own interface for buttons offers a radio
// button only "toggle", which moves the check mark without a click; the
// window acts on clicks, so here "press" runs the button's click, in its
// written order.
#pragma once

#include <QAccessibleWidget>

class TFlatRadioButton;

class TFlatRadioButtonAccessible : public QAccessibleWidget
{
public:
    explicit TFlatRadioButtonAccessible(TFlatRadioButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TFlatRadioButton *button() const;
};

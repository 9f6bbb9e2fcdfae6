// Presents a TFlatRadioButton to assistive technology as a radio button.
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

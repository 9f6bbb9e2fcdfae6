/*
 * Answers from the live button: its name, its check state and a press action that runs the
 * button's own click.
 */
#include "window/widgets/TFlatRadioButtonAccessible.h"

#include "window/widgets/TFlatRadioButton.h"

TFlatRadioButtonAccessible::TFlatRadioButtonAccessible(TFlatRadioButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{}

QString TFlatRadioButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        // An accessible name set on the widget wins; otherwise the caption serves as the name.
        return name.isEmpty() ? button()->text() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TFlatRadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QStringList TFlatRadioButtonAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return {};
    return {pressAction()};
}

void TFlatRadioButtonAccessible::doAction(const QString &actionName)
{
    // No enabled check is needed here: QAbstractButton::click() does nothing on a disabled button.
    if (actionName == pressAction())
        button()->click();
}

TFlatRadioButton *TFlatRadioButtonAccessible::button() const
{
    return static_cast<TFlatRadioButton *>(widget());
}

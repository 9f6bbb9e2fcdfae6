/*
 * Offers a press only while the box is enabled and something listens to its clicks, and carries it
 * out through PictureBox::click().
 */
#include "window/widgets/PictureBoxAccessible.h"

#include "window/widgets/PictureBox.h"

PictureBoxAccessible::PictureBoxAccessible(PictureBox *box)
    : QAccessibleWidget(box, QAccessible::Graphic)
{}

QStringList PictureBoxAccessible::actionNames() const
{
    if (!widget()->isEnabled() || !box()->isClickable())
        return {};
    return {pressAction()};
}

void PictureBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        box()->click();
}

PictureBox *PictureBoxAccessible::box() const
{
    // Holds because the constructor takes only a PictureBox.
    return static_cast<PictureBox *>(widget());
}

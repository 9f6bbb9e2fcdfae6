/*
 * Registers one factory that wraps the window's own widgets in their accessible interfaces. Qt
 * calls it with a class name and an object when it needs an interface, and owns what it gets back.
 */
#include "window/widgets/WidgetAccessibility.h"

#include "window/widgets/NoticeLabel.h"
#include "window/widgets/NoticeLabelAccessible.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PickListAccessible.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/PictureBoxAccessible.h"
#include "window/widgets/TFlatRadioButton.h"
#include "window/widgets/TFlatRadioButtonAccessible.h"

#include <QAccessible>

namespace {

// Qt tries the names of an object's base classes too, so a subclass of these widgets gets the same
// interface.
QAccessibleInterface *widgetAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TFlatRadioButton")) {
        if (auto *button = qobject_cast<TFlatRadioButton *>(object))
            return new TFlatRadioButtonAccessible(button);
    } else if (className == QLatin1String("PictureBox")) {
        if (auto *box = qobject_cast<PictureBox *>(object))
            return new PictureBoxAccessible(box);
    } else if (className == QLatin1String("PickList")) {
        if (auto *list = qobject_cast<PickList *>(object))
            return new PickListAccessible(list);
    } else if (className == QLatin1String("NoticeLabel")) {
        if (auto *label = qobject_cast<NoticeLabel *>(object))
            return new NoticeLabelAccessible(label);
    }
    // Null lets Qt go on looking, so other widgets keep their standard interfaces.
    return nullptr;
}

} // namespace

void installWidgetAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(widgetAccessible);
}

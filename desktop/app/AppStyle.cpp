#include "app/AppStyle.h"

#include "app/DeferredIconEngine.h"

#include <QPointer>
#include <QStyleFactory>

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Fusion draws the arrow by the application's direction alone; the widget
    // is not kept, as it may be gone by the time the arrow is drawn.
    QPointer<QStyle> style(baseStyle());
    return QIcon(new DeferredIconEngine(
        [style, standardIcon] { return style ? style->standardIcon(standardIcon) : QIcon(); }));
}

// Qt's Fusion style as the program uses it, with one difference that no pixel
// shows: the menu bar's overflow arrow, which a menu bar builds at once but
// this fixed-size window never shows, is loaded only if it is ever drawn.
// Loading it at start-up decodes four pictures and loads every image-format
// plugin to ask each one about them.
#pragma once

#include <QProxyStyle>

class AppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    AppStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

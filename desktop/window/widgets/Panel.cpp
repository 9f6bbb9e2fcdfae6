/*
 * Fills the widget with its face colour, then draws up to two nested frames through the static
 * draw of the Bevel widget; setters repaint only on a real change.
 */
#include "window/widgets/Panel.h"

#include "window/widgets/Bevel.h"

#include <QPainter>

Panel::Panel(QWidget *parent) : QWidget(parent) {}

void Panel::setBevelInner(Bevel bevel)
{
    if (m_bevelInner == bevel)
        return;
    m_bevelInner = bevel;
    update();
}

void Panel::setBevelOuter(Bevel bevel)
{
    if (m_bevelOuter == bevel)
        return;
    m_bevelOuter = bevel;
    update();
}

QColor Panel::color() const
{
    return m_color.isValid() ? m_color : palette().color(QPalette::Button);
}

void Panel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), color());

    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    QRect r = rect();
    // Outer comes first, and each frame drawn shrinks r by one pixel a side. None leaves r alone,
    // so an inner bevel without an outer one sits at the widget's edge.
    for (Bevel bevel : {m_bevelOuter, m_bevelInner}) {
        if (bevel == Bevel::None)
            continue;
        if (bevel == Bevel::Raised)
            ::Bevel::draw(painter, r, light, dark);
        else::Bevel::draw(painter, r, dark, light);
        r.adjust(1, 1, -1, -1);
    }
}

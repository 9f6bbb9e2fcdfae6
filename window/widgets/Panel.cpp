/*
 * Paints a filled rectangle with up to two nested bevels at its edge. The setters store a value
 * and ask for a repaint only when it changes.
 */
#include "window/widgets/Panel.h"

#include <QPainter>

namespace {

// Draws a 1-pixel bevel just inside r.
void drawBevel(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    // The first two lines stop one pixel short, which leaves the top-right and bottom-left corners
    // to the second colour.
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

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
    // An invalid colour means "none set"; the palette is then read at each call, so the panel
    // follows palette changes.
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
    // The outer bevel goes first, and each one drawn shrinks r by a pixel per side. With no outer
    // bevel the inner one sits at the very edge.
    for (Bevel bevel : {m_bevelOuter, m_bevelInner}) {
        if (bevel == Bevel::None)
            continue;
        if (bevel == Bevel::Raised)
            drawBevel(painter, r, light, dark);
        else
            drawBevel(painter, r, dark, light);
        r.adjust(1, 1, -1, -1);
    }
}

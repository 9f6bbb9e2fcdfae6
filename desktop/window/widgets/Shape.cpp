/*
 * Paints a rectangle from two stored colours; the setters request a repaint only on a change.
 */
#include "window/widgets/Shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor &color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void Shape::setPenColor(const QColor &color)
{
    if (m_penColor == color)
        return;
    m_penColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_penColor);
    painter.setBrush(m_brushColor);
    // The outline reaches one pixel past the size given, so a width of 100 is drawn as 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

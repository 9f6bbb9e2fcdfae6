/*
 * Paints a rectangular frame as four one-pixel lines in two colours, for this widget and for
 * callers of the static draw.
 */
#include "window/widgets/Bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::draw(QPainter &painter, const QRect &r, const QColor &topLeft,
                 const QColor &bottomRight)
{
    painter.setPen(topLeft);
    // Stopping one pixel short leaves the top-right and bottom-left corners to bottomRight: in a
    // 10-pixel-wide r the top line covers x 0 to 8.
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, rect(), palette().color(QPalette::Dark), palette().color(QPalette::Light));
}

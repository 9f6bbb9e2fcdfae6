/*
 * Multiplies positions, sizes and line widths in points by the scale and hands them to the
 * painter. Fonts are passed on unchanged. Pens, fonts and brushes set here are not restored, so
 * they carry over to later drawing.
 */
#include "chart/PdfCanvas.h"

#include <QPainter>

namespace chart {

void PdfCanvas::text(const QRectF &points, const QString &string, const QFont &font, int flags,
                     const QColor &color) const
{
    m_painter->setFont(font);
    m_painter->setPen(color);
    m_painter->drawText(device(points), flags, string);
}

void PdfCanvas::fill(const QRectF &points, const QColor &color) const
{
    m_painter->fillRect(device(points), color);
}

void PdfCanvas::line(QPointF from, QPointF to, qreal width, const QColor &color) const
{
    m_painter->setPen(QPen(color, width * m_scale));
    m_painter->drawLine(from * m_scale, to * m_scale);
}

void PdfCanvas::frame(const QRectF &points, qreal width, const QColor &color) const
{
    m_painter->setPen(QPen(color, width * m_scale));
    // A brush left from earlier drawing would fill the outline and hide a picture painted inside
    // it.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(device(points));
}

void PdfCanvas::image(const QRectF &points, const QImage &picture) const
{
    if (!picture.isNull())
        m_painter->drawImage(device(points), picture);
}

QRectF PdfCanvas::device(const QRectF &points) const
{
    return {points.topLeft() * m_scale, points.size() * m_scale};
}

} // namespace chart

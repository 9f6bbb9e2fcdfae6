// Painting in points on a PDF page whose device works at another resolution:
// the few drawing steps both printed files are made of, so that the chart and
// the job schedule scale and style their text, rules and pictures one way.
#pragma once

#include <QPointF>
#include <QRectF>

class QColor;
class QFont;
class QImage;
class QPainter;
class QString;

namespace chart {

class PdfCanvas
{
public:
    PdfCanvas() = default;
    // scale: device units per point.
    PdfCanvas(QPainter *painter, qreal scale) : m_painter(painter), m_scale(scale) {}

    QPainter *painter() const { return m_painter; }
    qreal scale() const { return m_scale; }

    void text(const QRectF &points, const QString &text, const QFont &font, int flags,
              const QColor &color) const;
    void fill(const QRectF &points, const QColor &color) const;
    void line(QPointF from, QPointF to, qreal width, const QColor &color) const;
    // The rectangle's outline, nothing inside it.
    void frame(const QRectF &points, qreal width, const QColor &color) const;
    // A null image paints nothing.
    void image(const QRectF &points, const QImage &image) const;
    QRectF device(const QRectF &points) const;

private:
    QPainter *m_painter = nullptr;
    qreal m_scale = 1;
};

} // namespace chart

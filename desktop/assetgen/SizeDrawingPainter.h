// Paints one size drawing: a front view in black and grey lines on a masked
// ground, at the common scale of its list.
#pragma once

#include "SizeDrawingTable.h"

#include "catalogue/catalogue.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

class SizeDrawingPainter
{
public:
    static constexpr int imageWidth =
        catalogue::PictureSizeOf(catalogue::ListContent::SizeDrawings).width;
    static constexpr int imageHeight =
        catalogue::PictureSizeOf(catalogue::ListContent::SizeDrawings).height;

    // The whole drawing as the image list holds it: alpha 0 on the ground, 255 on the drawing.
    // At scale 2 the same drawing on twice as many pixels each way.
    static QImage paint(const SizeDrawingEntry &entry, int scale = 1);

    // Pixels per inch shared by every drawing of the list, so that larger sizes look larger.
    static double listScale(const QString &list);

    // Where the window or door of this drawing lies in the image.
    static QRect drawingArea(const SizeDrawingEntry &entry);

private:
    SizeDrawingPainter(QPainter &painter, const SizeDrawingEntry &entry);

    void paintDesign(const QRectF &outer);

    // Line rectangles run through pixel centres, so edges stay crisp.
    QRectF frame(const QRectF &outer, int thickness);
    QRectF sash(const QRectF &outer);
    void glass(const QRectF &pane);
    void glass(const QRectF &pane, int columns, int rows);
    QRectF doorLeaf(const QRectF &outer);
    void awningLines(const QRectF &pane);
    void casementLines(const QRectF &pane);
    void arrow(const QRectF &pane);
    void handle(const QRectF &leaf, bool onLeftStile);
    void arch(const QRectF &outer);
    void bay(const QRectF &outer);
    void transom(const QRectF &outer);
    void letterE(const QRectF &outer);

    void fillArea(const QRectF &lineRect, const QColor &color);
    void outline(const QRectF &lineRect, const QColor &color);
    void strokePolygon(const QPolygonF &polygon, const QColor &color);
    void line(const QPointF &from, const QPointF &to, const QColor &color);
    int lightsAlong(double pixels) const;
    int pixels(double inches, int least, int most) const;
    QPen linePen(const QColor &color) const;

    QPainter &m_painter;
    const SizeDrawingEntry &m_entry;
    double m_scale;
    double m_lineWidth; // device pixels per drawing pixel
    QColor m_glass;
};

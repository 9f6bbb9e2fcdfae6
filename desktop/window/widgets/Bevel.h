// A sunken 1-pixel box frame. It only decorates: the mouse passes through it.
#pragma once

#include <QWidget>

class QPainter;

class Bevel : public QWidget
{
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

    // A 1-pixel bevel just inside r: the top and left edges in topLeft, the
    // bottom and right edges in bottomRight. The panels draw their frames with it.
    static void draw(QPainter &painter, const QRect &r, const QColor &topLeft,
                     const QColor &bottomRight);

protected:
    void paintEvent(QPaintEvent *event) override;
};

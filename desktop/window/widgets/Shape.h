// A filled rectangle with a 1-pixel outline.
#pragma once

#include <QColor>
#include <QWidget>

class Shape : public QWidget
{
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr);

    void setBrushColor(const QColor &color);
    void setPenColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Both colours start white, so a new shape is a plain white rectangle until one of them is
    // set.
    QColor m_brushColor{Qt::white};
    QColor m_penColor{Qt::white};
};

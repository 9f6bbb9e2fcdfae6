// A container with an outer and an inner 1-pixel bevel around a face of one
// colour (the palette's button colour until one is set).
#pragma once

#include <QColor>
#include <QWidget>

class Panel : public QWidget
{
    Q_OBJECT

public:
    enum class Bevel { None, Lowered, Raised };

    explicit Panel(QWidget *parent = nullptr);

    void setBevelInner(Bevel bevel);
    void setBevelOuter(Bevel bevel);
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_bevelInner = Bevel::None;
    Bevel m_bevelOuter = Bevel::Raised;
    QColor m_color;
};

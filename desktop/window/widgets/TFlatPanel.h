// A container with a 1-pixel frame in two colours that can let its parent's
// face show through instead of painting its own.
#pragma once

#include <QColor>
#include <QWidget>

class TFlatPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TFlatPanel(QWidget *parent = nullptr);

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Top and left edges.
    QColor colorHighLight() const { return m_colorHighLight; }
    void setColorHighLight(const QColor &color);
    // Bottom and right edges.
    QColor colorShadow() const { return m_colorShadow; }
    void setColorShadow(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_transparent = false;
    QColor m_colorHighLight;
    QColor m_colorShadow;
};

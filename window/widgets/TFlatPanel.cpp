/*
 * Paints an optional background and a one-pixel frame in two colours, one for the top and left
 * edges and one for the bottom and right. Both start out the same, which gives a plain flat
 * outline until a setter changes one.
 */
#include "window/widgets/TFlatPanel.h"

#include <QPainter>

namespace {
const QColor DefaultFrameColor(160, 150, 131);
}

TFlatPanel::TFlatPanel(QWidget *parent)
    : QWidget(parent), m_colorHighLight(DefaultFrameColor), m_colorShadow(DefaultFrameColor)
{}

void TFlatPanel::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    update();
}

void TFlatPanel::setColorHighLight(const QColor &color)
{
    if (m_colorHighLight == color)
        return;
    m_colorHighLight = color;
    update();
}

void TFlatPanel::setColorShadow(const QColor &color)
{
    if (m_colorShadow == color)
        return;
    m_colorShadow = color;
    update();
}

void TFlatPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A transparent panel simply leaves its area unpainted: Qt has already
    // drawn whatever the parent shows there.
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Button));

    // The last pixel column and row: a panel 200 wide has its right edge at x = 199.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(m_colorHighLight);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn second, so the shadow colour also takes the top-right and bottom-left corners that
    // both pairs of lines touch.
    painter.setPen(m_colorShadow);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

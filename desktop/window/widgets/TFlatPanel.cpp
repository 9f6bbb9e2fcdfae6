/*
 * Paints an optional face in the palette's button colour, then a two-colour frame. The setters
 * store a value and request a repaint only when it differs from the one held.
 */
#include "window/widgets/TFlatPanel.h"

#include "window/widgets/Bevel.h"

#include <QPainter>

namespace {
const QColor DefaultFrameColor(160, 150, 131);
}

// Both edges start in one colour, so the frame looks flat.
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

    // Drawn after the face, which would otherwise cover the frame.
    Bevel::draw(painter, rect(), m_colorHighLight, m_colorShadow);
}

#include "window/widgets/TFlatRadioButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
const QRect CircleBox(1, 3, 10, 10);
const QRect DotBox(4, 6, 4, 4);
const int CaptionLeft = 16;
const int CaptionTop = 1;
} // namespace

TFlatRadioButton::TFlatRadioButton(QWidget *parent)
    : QAbstractButton(parent), m_color(Qt::white), m_colorBorder(Qt::black), m_colorDot(Qt::black),
      m_colorFocused(Qt::white), m_colorDown(217, 214, 197)
{
    setCheckable(true);
    // The hover face needs a repaint when the pointer comes and goes.
    setAttribute(Qt::WA_Hover);
    checkStateChanged(false);
    connect(this, &QAbstractButton::toggled, this, &TFlatRadioButton::checkStateChanged);
}

void TFlatRadioButton::setGroupIndex(int index)
{
    m_groupIndex = index;
}

void TFlatRadioButton::assignColor(QColor &color, const QColor &value)
{
    if (color == value)
        return;
    color = value;
    update();
}

void TFlatRadioButton::setColor(const QColor &color)
{
    assignColor(m_color, color);
}

void TFlatRadioButton::setColorBorder(const QColor &color)
{
    assignColor(m_colorBorder, color);
}

void TFlatRadioButton::setColorDot(const QColor &color)
{
    assignColor(m_colorDot, color);
}

void TFlatRadioButton::setColorFocused(const QColor &color)
{
    assignColor(m_colorFocused, color);
}

void TFlatRadioButton::setColorDown(const QColor &color)
{
    assignColor(m_colorDown, color);
}

void TFlatRadioButton::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    update();
}

QSize TFlatRadioButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {CaptionLeft + metrics.horizontalAdvance(text()) + 2,
            std::max(CircleBox.bottom() + 2, CaptionTop + metrics.height() + 1)};
}

QSize TFlatRadioButton::minimumSizeHint() const
{
    return {CircleBox.right() + 2, CircleBox.bottom() + 2};
}

void TFlatRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Button));

    QColor face = m_color;
    if (isEnabled()) {
        if (isDown())
            face = m_colorDown;
        else if (underMouse() || hasFocus())
            face = m_colorFocused;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colorBorder, 1));
    painter.setBrush(face);
    // Inset by half a pixel so the 1-pixel ring lies inside the 10-pixel box.
    painter.drawEllipse(QRectF(CircleBox).adjusted(0.5, 0.5, -0.5, -0.5));
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? m_colorDot : buttonShadow());
        painter.drawEllipse(QRectF(DotBox));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect textBox(CaptionLeft, CaptionTop, width() - CaptionLeft, height() - CaptionTop);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
    } else {
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        painter.drawText(textBox.translated(1, 1), flags, text());
        painter.setPen(buttonShadow());
    }
    painter.drawText(textBox, flags, text());
}

// Qt raises clicked() once the marks have moved; the first clicked() here sees
// them as they were, so a handler reading the group runs once per state.
void TFlatRadioButton::nextCheckState()
{
    if (isChecked())
        return;
    emit clicked(false);
    if (isEnabled())
        setChecked(true);
}

// A double click's second release may never come here (a menu opened in
// between takes it), so every press starts afresh.
void TFlatRadioButton::mousePressEvent(QMouseEvent *event)
{
    m_doublePress = false;
    QAbstractButton::mousePressEvent(event);
}

void TFlatRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    QAbstractButton::mouseDoubleClickEvent(event); // presses the button like any press
    m_doublePress = event->button() == Qt::LeftButton && isDown();
}

void TFlatRadioButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_doublePress || event->button() != Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    // Only the second half of a click: an unchecked button is checked and says so.
    m_doublePress = false;
    const bool inside = hitButton(event->position().toPoint());
    setDown(false);
    if (inside && !isChecked()) {
        setChecked(true);
        emit clicked(true);
    }
}

void TFlatRadioButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNeighbour(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNeighbour(1);
        break;
    default:
        // Not Qt's button: Space and Select would click it.
        QWidget::keyPressEvent(event);
    }
}

void TFlatRadioButton::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}

QList<TFlatRadioButton *> TFlatRadioButton::groupSiblings() const
{
    QList<TFlatRadioButton *> siblings;
    if (!parentWidget())
        return siblings;
    const auto children =
        parentWidget()->findChildren<TFlatRadioButton *>(Qt::FindDirectChildrenOnly);
    for (TFlatRadioButton *child : children) {
        if (child != this && child->m_groupIndex == m_groupIndex)
            siblings.append(child);
    }
    return siblings;
}

void TFlatRadioButton::checkStateChanged(bool checked)
{
    // Tab stops only at the checked button of a group; a click still focuses.
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (checked) {
        for (TFlatRadioButton *sibling : groupSiblings())
            sibling->setChecked(false);
    }
}

void TFlatRadioButton::focusNeighbour(int step)
{
    QList<TFlatRadioButton *> ring{this};
    for (TFlatRadioButton *sibling : groupSiblings()) {
        if (sibling->isEnabled() && sibling->isVisibleTo(parentWidget()))
            ring.append(sibling);
    }
    std::sort(ring.begin(), ring.end(), [](const TFlatRadioButton *a, const TFlatRadioButton *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const int count = int(ring.size());
    const int next = (int(ring.indexOf(this)) + step + count) % count;
    ring[next]->setFocus(Qt::OtherFocusReason);
}

QColor TFlatRadioButton::buttonShadow() const
{
    // The shade of an enabled palette: the disabled one may fade it to
    // almost nothing on a light face.
    return palette().color(QPalette::Active, QPalette::Dark);
}

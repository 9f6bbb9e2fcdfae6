/*
 * Draws and runs a radio button whose group is the buttons with the same parent and group index.
 * Mouse releases and click() both lead to finishClick(), which emits clicked() and checks the
 * button through setChecked(); setChecked() itself clears the rest of the group and emits no
 * clicked(). Three flags follow a mouse press until endPress() resets them. Arrow keys move the
 * focus but not the check mark.
 */
#include "window/widgets/TFlatRadioButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// The ring covers x 1 to 10 and y 3 to 12, the dot x 4 to 7 and y 6 to 9, which leaves three
// pixels on every side of the dot.
const QRect CircleBox(1, 3, 10, 10);
const QRect DotBox(4, 6, 4, 4);
const int CaptionLeft = 16;
const int CaptionTop = 1;
} // namespace

TFlatRadioButton::TFlatRadioButton(QWidget *parent)
    : QWidget(parent), m_color(Qt::white), m_colorBorder(Qt::black), m_colorDot(Qt::black),
      m_colorFocused(Qt::white), m_colorDown(217, 214, 197)
{
    updateFocusPolicy();
}

void TFlatRadioButton::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    updateGeometry();
    update();
}

void TFlatRadioButton::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    // Set before the siblings are cleared. Clearing a sibling passes false and so skips the loop
    // below, which keeps the calls from going round the group. Passing false here can leave a
    // group with no button checked.
    m_checked = checked;
    updateFocusPolicy();
    update();
    if (checked) {
        for (TFlatRadioButton *sibling : groupSiblings())
            sibling->setChecked(false);
    }
    // Tells assistive tools that the check state changed. The siblings have sent their own events
    // by now, so the unchecking is reported before the checking.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TFlatRadioButton::setGroupIndex(int index)
{
    // Counts from the next check or arrow key on; existing check marks stay as they are.
    m_groupIndex = index;
}

void TFlatRadioButton::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TFlatRadioButton::setColorBorder(const QColor &color)
{
    if (m_colorBorder == color)
        return;
    m_colorBorder = color;
    update();
}

void TFlatRadioButton::setColorDot(const QColor &color)
{
    if (m_colorDot == color)
        return;
    m_colorDot = color;
    update();
}

void TFlatRadioButton::setColorFocused(const QColor &color)
{
    if (m_colorFocused == color)
        return;
    m_colorFocused = color;
    update();
}

void TFlatRadioButton::setColorDown(const QColor &color)
{
    if (m_colorDown == color)
        return;
    m_colorDown = color;
    update();
}

void TFlatRadioButton::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    update();
}

void TFlatRadioButton::click()
{
    // Acts like a single mouse click: an unchecked button emits clicked() twice, a checked one
    // once.
    if (isEnabled())
        finishClick(true);
}

QSize TFlatRadioButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // QRect::bottom() is the last row inside the box, here 12, so the height is at least 14. A
    // font 15 pixels high gives 1 + 15 + 1 = 17.
    return {CaptionLeft + metrics.horizontalAdvance(m_caption) + 2,
            std::max(CircleBox.bottom() + 2, CaptionTop + metrics.height() + 1)};
}

QSize TFlatRadioButton::minimumSizeHint() const
{
    // Room for the ring alone, 12 by 14 pixels, without the caption.
    return {CircleBox.right() + 2, CircleBox.bottom() + 2};
}

void TFlatRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Button));

    QColor face = m_color;
    if (isEnabled()) {
        // A held press shows the down colour only while the pointer is inside. Dragged off, the
        // button falls back to the focused colour, since the press gave it the focus. A disabled
        // button keeps its plain face.
        if (m_pressed && m_pressInside)
            face = m_colorDown;
        else if (underMouse() || hasFocus())
            face = m_colorFocused;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colorBorder, 1));
    painter.setBrush(face);
    // Inset by half a pixel so the 1-pixel ring lies inside the 10-pixel box.
    painter.drawEllipse(QRectF(CircleBox).adjusted(0.5, 0.5, -0.5, -0.5));
    if (m_checked) {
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
        // A disabled caption is drawn twice, a light copy one pixel down and right and then a dark
        // one over it, for an engraved look.
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        painter.drawText(textBox.translated(1, 1), flags, m_caption);
        painter.setPen(buttonShadow());
    }
    painter.drawText(textBox, flags, m_caption);
}

void TFlatRadioButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // The base class ignores the event, so other buttons go on to the parent.
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_pressed = true;
    m_pressInside = true;
    m_doublePress = false;
    update();
}

void TFlatRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press of a double click. The flag must be set after the
    // call, because mousePressEvent() clears it.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_doublePress = true;
}

void TFlatRadioButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // The pressed widget keeps receiving moves from outside its area, so the press can be dragged
    // off and back on; only crossings repaint.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_pressInside) {
        m_pressInside = inside;
        update();
    }
}

void TFlatRadioButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    // Copied because endPress() clears it. The press ends before any signal goes out, so a handler
    // that disables or repaints the button finds it released.
    const bool doublePress = m_doublePress;
    endPress();
    // The second release of a double click skips the first signal. Double-clicking an unchecked
    // button normally emits twice on the first release and nothing on the second.
    if (inside)
        finishClick(!doublePress);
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
        QWidget::keyPressEvent(event);
    }
}

void TFlatRadioButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    update();
}

void TFlatRadioButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    update();
}

void TFlatRadioButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TFlatRadioButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TFlatRadioButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Disabling the button drops a press in progress, so the release that follows makes no click.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        endPress();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
}

QList<TFlatRadioButton *> TFlatRadioButton::groupSiblings() const
{
    QList<TFlatRadioButton *> siblings;
    if (!parentWidget())
        return siblings;
    const auto children =
        parentWidget()->findChildren<TFlatRadioButton *>(Qt::FindDirectChildrenOnly);
    for (TFlatRadioButton *child : children) {
        // Hidden and disabled buttons count as siblings too, since they must also lose their check
        // mark; focusNeighbour() filters them out for itself.
        if (child != this && child->m_groupIndex == m_groupIndex)
            siblings.append(child);
    }
    return siblings;
}

void TFlatRadioButton::finishClick(bool emitFirst)
{
    // The first signal sees the check marks as they were, the second the new
    // ones: a handler reading the group runs once per state.
    if (emitFirst)
        emit clicked();
    // Tested after the first signal because its handler may have checked or disabled the button,
    // and then nothing more happens.
    if (!m_checked && isEnabled()) {
        setChecked(true);
        emit clicked();
    }
}

void TFlatRadioButton::focusNeighbour(int step)
{
    // This button is always in the ring, so indexOf() below finds it and the ring is never empty.
    QList<TFlatRadioButton *> ring{this};
    for (TFlatRadioButton *sibling : groupSiblings()) {
        if (sibling->isEnabled() && sibling->isVisibleTo(parentWidget()))
            ring.append(sibling);
    }
    std::sort(ring.begin(), ring.end(), [](const TFlatRadioButton *a, const TFlatRadioButton *b) {
        // Reading order: by row from the top, then from the left within a row, whatever the order
        // of creation.
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const int count = int(ring.size());
    // Adding count keeps the sum from going negative: in a ring of three, step -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2, the last button. A lone button gets itself.
    const int next = (int(ring.indexOf(this)) + step + count) % count;
    ring[next]->setFocus(Qt::OtherFocusReason);
}

QColor TFlatRadioButton::buttonShadow() const
{
    // The shade of an enabled palette: the disabled one may fade it to
    // almost nothing on a light face.
    return palette().color(QPalette::Active, QPalette::Dark);
}

void TFlatRadioButton::updateFocusPolicy()
{
    // Tab stops only at the checked button of a group; a click still focuses.
    setFocusPolicy(m_checked ? Qt::StrongFocus : Qt::ClickFocus);
}

void TFlatRadioButton::endPress()
{
    // Without a press there is nothing to reset, which spares a repaint when an idle button is
    // disabled.
    if (!m_pressed)
        return;
    m_pressed = false;
    m_pressInside = false;
    m_doublePress = false;
    update();
}

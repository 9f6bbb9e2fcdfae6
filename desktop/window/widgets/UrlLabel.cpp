/*
 * Changes the label's colour and cursor as the pointer moves over it and leaves, and turns a left
 * press with its release inside the label into leftClicked().
 */
#include "window/widgets/UrlLabel.h"

#include <QMouseEvent>

UrlLabel::UrlLabel(QWidget *parent) : QLabel(parent)
{
    // Until the pointer first comes, the label keeps the system's text colour.
    setMouseTracking(true);
}

void UrlLabel::setLook(const QColor &text, Qt::CursorShape cursor)
{
    QPalette look = palette();
    look.setColor(QPalette::WindowText, text);
    setPalette(look);
    setCursor(cursor);
}

void UrlLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Without the mouse tracking set in the constructor, moves would arrive only while a button is
    // held.
    setLook(QColor(0, 0, 255), Qt::PointingHandCursor);
    QLabel::mouseMoveEvent(event);
}

void UrlLabel::leaveEvent(QEvent *event)
{
    setLook(QColor(0, 0, 0), Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    QLabel::mousePressEvent(event);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    // Cleared before the position test, so a release outside the label also ends the click.
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit leftClicked();
}

// A label that stands for a web address: blue with a pointing hand while the
// pointer moves over it, black with the arrow once it has left, and a left
// click released over it raises leftClicked().
#pragma once

#include <QLabel>

class UrlLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UrlLabel(QWidget *parent = nullptr);

signals:
    void leftClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setLook(const QColor &text, Qt::CursorShape cursor);

    bool m_leftPressed = false;
};

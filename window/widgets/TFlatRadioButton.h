// A flat radio button: a 10-pixel ring with a dot, a word-wrapped caption,
// hover and pressed faces, grouped with the buttons of the same parent that
// share its group index. Only a mouse click checks it; keys move the focus.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class TFlatRadioButton : public QWidget
{
    Q_OBJECT

public:
    explicit TFlatRadioButton(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    bool isChecked() const { return m_checked; }
    // Checking unchecks the group's other buttons; raises no signal.
    void setChecked(bool checked);

    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor colorBorder() const { return m_colorBorder; }
    void setColorBorder(const QColor &color);
    QColor colorDot() const { return m_colorDot; }
    void setColorDot(const QColor &color);
    QColor colorFocused() const { return m_colorFocused; }
    void setColorFocused(const QColor &color);
    QColor colorDown() const { return m_colorDown; }
    void setColorDown(const QColor &color);

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Does what a completed left click does: clicked(), then, if the button
    // was not checked, check it and clicked() again. Nothing when disabled.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<TFlatRadioButton *> groupSiblings() const;
    void finishClick(bool emitFirst);
    void focusNeighbour(int step);
    QColor buttonShadow() const;
    void updateFocusPolicy();
    void endPress();

    QString m_caption;
    bool m_checked = false;
    int m_groupIndex = 0;
    QColor m_color;
    QColor m_colorBorder;
    QColor m_colorDot;
    QColor m_colorFocused;
    QColor m_colorDown;
    bool m_transparent = true;
    bool m_pressed = false;     // left button held since a press on the button
    bool m_pressInside = false; // ... and the pointer is still over it
    bool m_doublePress = false; // the press was a double click's second one
};

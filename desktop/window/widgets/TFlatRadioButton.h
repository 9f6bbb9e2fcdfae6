// A flat radio button: a 10-pixel ring with a dot, a word-wrapped caption,
// hover and pressed faces, grouped with the buttons of the same parent that
// share its group index. Only a mouse click checks it; keys move the focus.
//
// Qt's button does the pressing, the click, the check state and the caption.
// Written here is only what the pack does differently: the look; a click on
// an unchecked button raises clicked() once with the old marks and once with
// the new ones; the second press of a double click raises no first click;
// keys never check; a group is parent and group index, and its checked
// button can be unchecked (so neither autoExclusive nor QButtonGroup, which
// keep one button checked and know no index); and a button is a tab stop
// only while it is checked.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>

class TFlatRadioButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TFlatRadioButton(QWidget *parent = nullptr);

    void setGroupIndex(int index);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor colorBorder() const { return m_colorBorder; }
    void setColorBorder(const QColor &color);
    void setColorDot(const QColor &color);
    void setColorFocused(const QColor &color);
    void setColorDown(const QColor &color);

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QList<TFlatRadioButton *> groupSiblings() const;
    void checkStateChanged(bool checked);
    void focusNeighbour(int step);
    QColor buttonShadow() const;
    void assignColor(QColor &color, const QColor &value);

    int m_groupIndex = 0;
    QColor m_color;
    QColor m_colorBorder;
    QColor m_colorDot;
    QColor m_colorFocused;
    QColor m_colorDown;
    bool m_transparent = true;
    bool m_doublePress = false; // the press held now was a double click's second one
};

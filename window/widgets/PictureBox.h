// Holds a copy of a picture and draws it unscaled from the top-left corner,
// unscaled and centred, or stretched to the box; optionally leaves out the
// colour of the picture's bottom-left pixel. Paints nothing while empty.
#pragma once

#include <QImage>
#include <QWidget>

class ImageList;

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    // A null image empties the box.
    void setPicture(const QImage &picture);
    void clear();
    // Makes the picture a bitmap of the list's picture size (kept when the box
    // already holds one of exactly that size, else a new white one) and draws
    // list picture index into it through the list's mask.
    void drawListPicture(const ImageList &list, int index);

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool center() const { return m_center; }
    void setCenter(bool center);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // True while something listens to clicked().
    bool isClickable() const;
    // Raises clicked() as a left click on the box would (no mouseUp).
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();
    // Every mouse-button release the box receives, after clicked().
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pictureChanged();

    QImage m_picture;
    QImage m_drawn; // m_picture with the colour key cut out when transparent
    bool m_transparent = false;
    bool m_center = false;
    bool m_stretch = false;
    bool m_leftPressed = false;
};

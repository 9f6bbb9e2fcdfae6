// Holds a copy of a picture and draws it unscaled from the top-left corner,
// unscaled and centred, or stretched to the box; optionally leaves out the
// colour of the picture's bottom-left pixel. Paints nothing while empty.
//
// On a high-density display the box also keeps the picture at twice the size,
// when it is handed one, and draws that in device pixels, so pictures stay as
// sharp as the text; without one it draws the picture's own pixels enlarged.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture at its own size, whatever the display.
    QImage picture() const { return m_picture; }
    // A null image empties the box. sharp is the same picture painted at twice
    // the size, with a device pixel ratio of 2; without it, or when it is not
    // twice the size, the box enlarges the pixels of picture.
    void setPicture(const QImage &picture, const QImage &sharp = QImage());
    void clear();
    // Draws picture over the one the box holds, from the top-left corner, and
    // sharp over its twice-size one; their transparent pixels keep what the
    // box held there. The box's picture keeps its size.
    void drawOver(const QImage &picture, const QImage &sharp = QImage());

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    void setCenter(bool center);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // Whether boxes keep pictures at twice the size: only while some display
    // needs them, so a desktop at ratio 1 decodes and stores nothing extra.
    static bool wantsSharpPictures();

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
    void drawImage(QPainter &painter, const QImage &image) const;

    QImage m_picture;
    QImage m_sharp;
    QImage m_drawn;      // m_picture with the colour key cut out when transparent
    QImage m_sharpDrawn; // the same for m_sharp
    bool m_transparent = false;
    bool m_center = false;
    bool m_stretch = false;
    bool m_leftPressed = false;
};

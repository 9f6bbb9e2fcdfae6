/*
 * Keeps the picture as given in m_picture and the form to paint in m_drawn. Every change of
 * picture or transparency ends in pictureChanged(), which rebuilds m_drawn, so painting does no
 * pixel work of its own. A left press and release inside the box become clicked().
 */
#include "window/widgets/PictureBox.h"

#include "assets/ImageList.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture with every pixel of its bottom-left pixel's colour see-through.
QImage cutOutColourKey(const QImage &picture)
{
    // This format holds one QRgb per pixel, which the cast of the scan line relies on, and has the
    // alpha channel that the cut needs. The picture must not be null.
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = cut.pixel(0, cut.height() - 1);
    for (int y = 0; y < cut.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            // Only exact matches are cut; a pixel one shade off stays visible.
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return cut;
}

bool isPaletted(const QImage &image)
{
    // These formats store colour-table indexes, not colours. drawListPicture() converts them first
    // so that the list's colours are not limited to the old table.
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return true;
    default:
        return false;
    }
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    // QImage shares its pixels until written; detach so the box holds a
    // copy of its own whatever the caller does with theirs.
    m_picture = picture.copy();
    pictureChanged();
}

void PictureBox::clear()
{
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    pictureChanged();
}

void PictureBox::drawListPicture(const ImageList &list, int index)
{
    const QSize size = list.imageSize();
    // A picture of the right size keeps its pixels, so the list picture is drawn over what the box
    // already shows.
    if (m_picture.size() != size || m_picture.isNull()) {
        m_picture = QImage(size, QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    } else if (isPaletted(m_picture)) {
        m_picture = m_picture.convertToFormat(QImage::Format_RGB32);
    }
    list.draw(m_picture, index);
    pictureChanged();
}

void PictureBox::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    pictureChanged();
}

void PictureBox::setCenter(bool center)
{
    if (m_center == center)
        return;
    m_center = center;
    update();
}

void PictureBox::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    update();
}

bool PictureBox::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::click()
{
    emit clicked();
}

QSize PictureBox::sizeHint() const
{
    return m_picture.isNull() ? QSize(105, 105) : m_picture.size();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_drawn.isNull())
        return;
    QPainter painter(this);
    // Stretching wins over centring when both are set.
    if (m_stretch) {
        painter.drawImage(rect(), m_drawn);
        return;
    }
    QPoint at(0, 0);
    // A picture larger than the box gets a negative offset and is cropped on both sides: 140
    // pixels in a box of 100 start at -20.
    if (m_center)
        at = QPoint((width() - m_drawn.width()) / 2, (height() - m_drawn.height()) / 2);
    painter.drawImage(at, m_drawn);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // The second press of a double click also arrives here, through QWidget's default handler, so
    // it can make a click too.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Qt sends the release to the pressed widget even when the pointer has left it, hence the
        // position test. The flag is cleared before the signal, so a handler finds no press
        // pending.
        const bool clickedHere = m_leftPressed && rect().contains(pos);
        m_leftPressed = false;
        if (clickedHere)
            emit clicked();
    }
    emit mouseUp(event->button(), event->modifiers(), pos);
}

void PictureBox::pictureChanged()
{
    if (m_picture.isNull())
        m_drawn = QImage();
    else
        m_drawn = m_transparent ? cutOutColourKey(m_picture) : m_picture;
    updateGeometry();
    update();
}

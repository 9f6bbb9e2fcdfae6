#include "window/widgets/PictureBox.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture with every pixel of the key colour see-through. The mask is
// black there and white elsewhere; its two colours are made alpha values
// straight away: left as colours, the mask would become grey levels through a
// colour transform whose tables are built for the first picture. The mask is
// laid on pixel for pixel, whatever the picture's pixel ratio.
QImage cutOutColorKey(const QImage &picture, QRgb key)
{
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = cut.devicePixelRatio();
    cut.setDevicePixelRatio(1);
    QImage mask = cut.createMaskFromColor(key, Qt::MaskOutColor);
    QList<QRgb> alphas = mask.colorTable();
    for (QRgb &color : alphas)
        color = qRgba(0, 0, 0, qGray(color));
    mask.setColorTable(alphas);
    cut.setAlphaChannel(mask.convertToFormat(QImage::Format_Alpha8));
    cut.setDevicePixelRatio(ratio);
    return cut;
}

bool isPaletted(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return true;
    default:
        return false;
    }
}

// Draws picture over target pixel for pixel, whatever their pixel ratios.
// Its alpha is 0 or 255, so source-over copies the opaque pixels exactly and
// leaves the transparent ones as target held them.
void drawPixelsOver(QImage &target, const QImage &picture)
{
    const qreal ratio = target.devicePixelRatio();
    target.setDevicePixelRatio(1);
    {
        QPainter painter(&target);
        QImage pixels = picture;
        pixels.setDevicePixelRatio(1);
        painter.drawImage(0, 0, pixels);
    }
    target.setDevicePixelRatio(ratio);
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

bool PictureBox::wantsSharpPictures()
{
    return qGuiApp->devicePixelRatio() > 1;
}

void PictureBox::setPicture(const QImage &picture, const QImage &sharp)
{
    // QImage shares its pixels until one side writes to them, and the
    // writer gets the copy: the box keeps its picture whatever the caller
    // does with theirs, without copying every picture it is given.
    m_picture = picture;
    m_sharp = QImage();
    if (!picture.isNull() && wantsSharpPictures() && sharp.size() == picture.size() * 2)
        m_sharp = sharp;
    pictureChanged();
}

void PictureBox::clear()
{
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    m_sharp = QImage();
    pictureChanged();
}

void PictureBox::drawOver(const QImage &picture, const QImage &sharp)
{
    if (m_picture.isNull())
        return;
    if (isPaletted(m_picture))
        m_picture = m_picture.convertToFormat(QImage::Format_RGB32);
    if (!m_sharp.isNull() && m_sharp.format() != QImage::Format_RGB32 &&
        m_sharp.format() != QImage::Format_ARGB32)
        m_sharp = m_sharp.convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull())
        drawPixelsOver(m_picture, picture);
    if (!m_sharp.isNull() && !sharp.isNull())
        drawPixelsOver(m_sharp, sharp);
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
    if (devicePixelRatioF() > 1 && !m_sharpDrawn.isNull()) {
        // At ratio 2 this maps pixel to pixel; at other ratios the larger
        // picture is scaled down, which stays sharp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !m_stretch);
        drawImage(painter, m_sharpDrawn);
    } else {
        drawImage(painter, m_drawn);
    }
}

void PictureBox::drawImage(QPainter &painter, const QImage &image) const
{
    if (m_stretch) {
        painter.drawImage(rect(), image);
        return;
    }
    QPoint at(0, 0);
    if (m_center)
        at = QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2);
    painter.drawImage(QRect(at, m_picture.size()), image);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool clickedHere = m_leftPressed && rect().contains(pos);
        m_leftPressed = false;
        if (clickedHere)
            emit clicked();
    }
    emit mouseUp(event->button(), event->modifiers(), pos);
}

void PictureBox::pictureChanged()
{
    m_drawn = QImage();
    m_sharpDrawn = QImage();
    if (!m_picture.isNull()) {
        // The 2x picture leaves out the same colour as the picture itself.
        const QRgb key = m_picture.pixel(0, m_picture.height() - 1);
        m_drawn = m_transparent ? cutOutColorKey(m_picture, key) : m_picture;
        if (!m_sharp.isNull())
            m_sharpDrawn = m_transparent ? cutOutColorKey(m_sharp, key) : m_sharp;
    }
    updateGeometry();
    update();
}

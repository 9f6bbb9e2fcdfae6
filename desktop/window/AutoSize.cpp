/*
 * Resizes a label's box to its text in its current font, so set the font and alignment first.
 */
#include "window/AutoSize.h"

#include <QLabel>

void fitToText(QLabel *label, int rightLimit)
{
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(label->text());
    const int height = std::max(label->height(), metrics.height());
    QRect box = label->geometry();
    // right() is x + width - 1: at x 10, width 50, a 30-wide text gets left 59 + 1 - 30 = 30.
    if (label->alignment() & Qt::AlignRight)
        box.setLeft(box.right() + 1 - width);
    else
        box.setWidth(width);
    if (box.x() + box.width() > rightLimit)
        box.moveRight(rightLimit - 1);
    box.setHeight(height);
    label->setGeometry(box);
}

void setAutoSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    fitToText(label);
}

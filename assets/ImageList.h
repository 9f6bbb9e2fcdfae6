// An ordered, fixed store of equally sized pictures, each with a one-bit
// transparency mask, addressed by a zero-based index.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class ImageList
{
public:
    ImageList(QString name, QSize imageSize, std::vector<QImage> pictures);

    const QString &name() const { return m_name; }
    QSize imageSize() const { return m_imageSize; }
    int count() const { return int(m_pictures.size()); }

    // Picture i as stored: ARGB32 whose alpha is 0 on masked pixels, 255 elsewhere.
    QImage picture(int i) const;
    // Picture i's mask: 1 marks a transparent pixel (QImage::Format_Mono).
    QImage mask(int i) const;

    // Draws picture i at the top-left of target, leaving the masked pixels as
    // target held them. Indexes outside the list draw nothing.
    void draw(QImage &target, int i) const;

private:
    QString m_name;
    QSize m_imageSize;
    std::vector<QImage> m_pictures;
};

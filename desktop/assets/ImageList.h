// An ordered, fixed store of equally sized pictures, each with a one-bit
// transparency mask, addressed by a zero-based index. Each picture also comes
// at twice the size for high-density displays.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class ImageList
{
public:
    // Picture index at scale 1 or 2; a null image, or one of the wrong size,
    // where the list has none. A missing 2x picture is made by doubling the
    // pixels of the 1x one.
    using Loader = std::function<QImage(int index, int scale)>;

    // A list whose pictures are all at hand; the 2x pictures are the doubled ones.
    ImageList(QString name, QSize imageSize, std::vector<QImage> pictures);
    // A list of count pictures, each loaded the first time it is asked for.
    ImageList(QString name, QSize imageSize, int count, Loader load);

    const QString &name() const { return m_name; }
    QSize imageSize() const { return m_imageSize; }
    int count() const { return m_count; }

    // Picture i as stored: ARGB32 whose alpha is 0 on masked pixels, 255
    // elsewhere. At scale 2 it is twice as wide and high, with a device pixel
    // ratio of 2. Any other scale is taken as 1.
    QImage picture(int i, int scale = 1) const;
    // Picture i's mask: 1 marks a transparent pixel (QImage::Format_Mono).
    QImage mask(int i, int scale = 1) const;

    // Draws picture i at the top-left of target, leaving the masked pixels as
    // target held them. A target with a device pixel ratio above 1 gets the 2x
    // picture, pixel for pixel. Indexes outside the list draw nothing.
    void draw(QImage &target, int i) const;
    // Picture i on a white ground: drawn as above onto a fresh white bitmap of
    // the list's picture size, at scale 1 or 2.
    QImage onWhite(int i, int scale = 1) const;

private:
    QImage load(int i, int scale) const;

    QString m_name;
    QSize m_imageSize;
    int m_count;
    Loader m_load;
    // Decoded on first use: [0] the 1x pictures, [1] the 2x ones.
    mutable std::array<std::vector<QImage>, 2> m_pictures;
};

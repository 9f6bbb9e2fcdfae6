/*
 * Lays painted pictures out in rows on one wide sheet and writes a caption under each. It takes
 * two passes: the first paints the pictures and fixes their places, the second draws them, because
 * the sheet's height is known only once the last row is placed. Pictures are painted at scale 1.
 */
#include "ContactSheet.h"

#include "JpegEncoder.h"
#include "fonts/Typefaces.h"

#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 12;
constexpr int LabelHeight = 16;

// "lists/ImageListAw/3.png" -> "ImageListAw 3"; "pictures/HemFir.jpg" -> "HemFir".
QString caption(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString base = QFileInfo(path).completeBaseName();
    if (parts.size() == 3 && parts[0] == QLatin1String("lists"))
        return parts[1] + QLatin1Char(' ') + base;
    return base;
}

// JPEG pictures are shown as they will be decoded, artefacts and all.
QImage asStored(const PictureJob &job)
{
    QImage image = job.paint(1);
    if (job.path.endsWith(QLatin1String(".jpg")))
        image = QImage::fromData(JpegEncoder::encode(image), "JPEG");
    return image;
}

// Repeated as a brush behind each picture, so that transparent pixels show up as magenta and white
// checks.
QImage checkerboard()
{
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(QColor(255, 255, 255));
    QPainter painter(&tile);
    painter.fillRect(0, 0, 8, 8, QColor(255, 0, 255));
    painter.fillRect(8, 8, 8, 8, QColor(255, 0, 255));
    return tile;
}

} // namespace

QImage ContactSheet::paint(const std::vector<PictureJob> &jobs)
{
    struct Placed
    {
        QImage image;
        QString caption;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = Gap, y = Gap, rowHeight = 0;
    QString previousGroup;
    for (const PictureJob &job : jobs) {
        QImage image = asStored(job);
        // Each list and each kind of picture starts a new row.
        const QString group = job.path.section(QLatin1Char('/'), 0, -2);
        // A change of group wraps only if the row already holds a picture, so the first job leaves
        // no empty row. Pictures 116 wide move x on by 128 from 12, so twelve fit: the twelfth
        // starts at 1420, and 1548 + 116 + 12 would pass 1600.
        if ((group != previousGroup && x > Gap) || x + image.width() + Gap > SheetWidth) {
            x = Gap;
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
        }
        previousGroup = group;
        placed.push_back({image, caption(job.path), QPoint(x, y)});
        // A cell is at least 90 wide, which leaves room for the caption under a small icon.
        x += std::max(image.width(), 90) + Gap;
        rowHeight = std::max(rowHeight, image.height());
    }

    QImage sheet(SheetWidth, y + rowHeight + LabelHeight + 2 * Gap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter painter(&sheet);
    painter.setFont(fonts::paintedSans(12));
    painter.setPen(Qt::white);
    const QBrush masked(checkerboard());
    for (const Placed &p : placed) {
        painter.fillRect(QRect(p.at, p.image.size()), masked);
        painter.drawImage(p.at, p.image);
        painter.drawText(QRect(p.at.x(), p.at.y() + p.image.height() + 1, 200, LabelHeight),
                         Qt::AlignLeft | Qt::AlignTop, p.caption);
    }
    return sheet;
}

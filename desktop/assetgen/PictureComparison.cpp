/*
 * Compares a freshly painted picture with its stored file and describes the first mismatch in
 * words. An empty string means they match. Size comes first, then pixels row by row, and the
 * tolerance depends on the file type.
 */
#include "PictureComparison.h"

#include "JpegEncoder.h"

#include <cstdlib>

namespace picturecomparison {
namespace {

int largestChannelGap(QRgb a, QRgb b)
{
    const int gaps[] = {std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                        std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))};
    int largest = 0;
    for (int gap : gaps)
        largest = std::max(largest, gap);
    return largest;
}

// Colours print as eight hex digits in the order alpha, red, green, blue, without the
// premultiplication used in the comparison.
QString describe(int x, int y, QRgb painted, QRgb stored, const char *what)
{
    return QStringLiteral("%1 at %2,%3: painted %4, committed %5")
        .arg(QLatin1String(what))
        .arg(x)
        .arg(y)
        .arg(painted, 8, 16, QLatin1Char('0'))
        .arg(stored, 8, 16, QLatin1Char('0'));
}

} // namespace

QString difference(const QImage &painted, const QImage &stored, int tolerance)
{
    if (painted.isNull() || stored.isNull())
        return QStringLiteral("no picture to compare");
    if (painted.size() != stored.size())
        return QStringLiteral("size %1x%2 painted, %3x%4 committed")
            .arg(painted.width())
            .arg(painted.height())
            .arg(stored.width())
            .arg(stored.height());

    const QImage a = painted.convertToFormat(QImage::Format_ARGB32);
    const QImage b = stored.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = rowA[x], pb = rowB[x];
            // Tolerance does not apply here: alpha 0 against 1 already counts as a different mask.
            if ((qAlpha(pa) == 0) != (qAlpha(pb) == 0))
                return describe(x, y, pa, pb, "mask differs");
            // Fully transparent pixels keep their colour (the title picture's
            // colour key lives there), so their colour is compared as it is.
            const bool clear = qAlpha(pa) == 0;
            // Premultiplying weighs a colour gap by its visibility: at alpha 10, reds of 255 and
            // 155 become 10 and 6, a gap of 4.
            const QRgb ca = clear ? pa : qPremultiply(pa);
            const QRgb cb = clear ? pb : qPremultiply(pb);
            if (largestChannelGap(ca, cb) > tolerance)
                return describe(x, y, pa, pb, "colour differs");
        }
    }
    return {};
}

QString differenceFromFile(const QImage &painted, const QByteArray &stored, const QString &path)
{
    if (stored.isEmpty())
        return QStringLiteral("not committed");
    // The painted picture goes through the encoder and back, so both sides carry JPEG losses.
    // Stored data that cannot be decoded gives a null image, which difference reports.
    if (path.endsWith(QLatin1String(".jpg")))
        return difference(QImage::fromData(JpegEncoder::encode(painted), "JPEG"),
                          QImage::fromData(stored, "JPEG"), JpegTolerance);
    return difference(painted, QImage::fromData(stored, "PNG"), PngTolerance);
}

} // namespace picturecomparison

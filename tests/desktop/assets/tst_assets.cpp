/*
 * Checks the pictures built into the program as the assets functions hand them out: image lists by
 * name and index, holder pictures by name, and the application icon. Sizes and counts of the lists
 * come from the catalogue, those of the holders from rows written here, and the row's tag often
 * doubles as the name to look up. Masks are tested three ways, as alpha in the picture, as a
 * separate one-bit image and by drawing onto a coloured target. The decoder tests read the
 * embedded files directly and compare the result with the holder pictures or with Qt's own reader.
 */
#include "PictureComparison.h"
#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "assets/JpegDecoder.h"
#include "assets/PngDecoder.h"
#include "catalogue/catalogue.h"

#include <QFile>
#include <QTest>
#include <string>

namespace {

// Adds one for each fully transparent pixel. A picture without an alpha channel reads as opaque
// throughout and gives 0.
int maskedCount(const QImage &picture)
{
    int masked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            masked += qAlpha(picture.pixel(x, y)) == 0;
    return masked;
}

// For tests that name a list they cannot do without. qFatal() ends the whole run with the name in
// the message, so callers get a reference that needs no check.
const ImageList &list(const char *name)
{
    const ImageList *found = assets::imageList(name);
    if (!found)
        qFatal("no image list %s", name);
    return *found;
}

// The JPEG holders and their sizes, as rows of a "size" column.
void addJpegHolderRows()
{
    // The caller must have added the "size" column already, since rows can only be filled once
    // their columns exist. holders_data() and jpegsDecodeThroughLibjpeg_data() share these rows,
    // so a new JPEG holder is entered once.
    const QSize board(169, 291);
    QTest::newRow("DouglasFir") << board;
    QTest::newRow("HemFir") << board;
    QTest::newRow("SprucePineFir") << board;
    QTest::newRow("RedCedar") << board;
    QTest::newRow("WhiteOak") << board;
    QTest::newRow("EngelmannSpruce") << QSize(212, 400);
    QTest::newRow("noimage") << QSize(258, 374);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void imageLists_data();
    void imageLists();
    void unknownNames();
    void drawingGroundIsMasked_data();
    void drawingGroundIsMasked();
    void photographMasks_data();
    void photographMasks();
    void maskMatchesAlpha();
    void holders_data();
    void holders();
    void holdersThatShareAPicture();
    void logoGroundIsSilver();
    void drawKeepsMaskedPixels();
    void drawOutsideTheListDrawsNothing();
    void jpegsDecodeThroughLibjpeg_data();
    void jpegsDecodeThroughLibjpeg();
    void brokenJpegGivesNullImage_data();
    void brokenJpegGivesNullImage();
    void pngsDecodeLikeQtsReader_data();
    void pngsDecodeLikeQtsReader();
    void brokenPngGivesNullImage_data();
    void brokenPngGivesNullImage();
    void applicationIcon();
};

void TestAssets::imageLists_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");
    // Inside this loop, "list" is the catalogue entry and hides the list() helper above.
    for (const catalogue::ImageListEntry &list : catalogue::ImageLists()) {
        const catalogue::PictureSize size = catalogue::PictureSizeOf(list.content);
        // The name is copied into a std::string to get a terminated C string. The temporary may go
        // at once, because newRow() copies the tag.
        QTest::newRow(std::string(list.name).c_str())
            << QSize(size.width, size.height) << list.count;
    }
}

void TestAssets::imageLists()
{
    QFETCH(QSize, size);
    QFETCH(int, count);
    // The tag is the list's name, so a list that the catalogue names but the assets lack fails at
    // the next line.
    const ImageList *images = assets::imageList(QTest::currentDataTag());
    QVERIFY(images);
    QCOMPARE(images->name(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(images->imageSize(), size);
    QCOMPARE(images->count(), count);
    QVERIFY(assets::imageListNames().contains(images->name()));
    for (int i = 0; i < count; ++i) {
        const QImage picture = images->picture(i);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.format(), QImage::Format_ARGB32);
        // A one-bit mask: every pixel is either fully masked or fully opaque.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int alpha = qAlpha(picture.pixel(x, y));
                // A plain condition instead of a check for each pixel: the message is only put
                // together when a pixel fails.
                if (alpha != 0 && alpha != 255)
                    QFAIL(qPrintable(QStringLiteral("picture %1 has alpha %2 at %3,%4")
                                         .arg(i)
                                         .arg(alpha)
                                         .arg(x)
                                         .arg(y)));
            }
        // A drawing or photograph: no list picture is a blank.
        QVERIFY2(maskedCount(picture) < picture.width() * picture.height(),
                 qPrintable(QString::number(i)));
    }
    // The two positions just outside the valid range 0 to count - 1. Both must give a null image.
    QVERIFY(images->picture(count).isNull());
    QVERIFY(images->picture(-1).isNull());
}

void TestAssets::unknownNames()
{
    // Together with imageLists(), which finds each catalogue name among these names, the equal
    // number shows that there is no list beyond the catalogue.
    QCOMPARE(assets::imageListNames().size(), qsizetype(catalogue::ImageLists().size()));
    // Names are case-sensitive: the list is called "ImageListAw". An unknown list gives a null
    // pointer, while an unknown holder gives a null image.
    QVERIFY(!assets::imageList("ImageListaw"));
    QVERIFY(!assets::imageList(""));
    QVERIFY(assets::holderPicture("Image1").isNull());
    QVERIFY(assets::holderPicture("douglasfir").isNull());
}

void TestAssets::drawingGroundIsMasked_data()
{
    QTest::addColumn<QString>("name");
    // The lists are chosen by the size of their pictures, 116 by 107, so lists of another size get
    // no row here.
    for (const QString &name : assets::imageListNames())
        if (assets::imageList(name.toStdString())->imageSize() == QSize(116, 107))
            QTest::newRow(qPrintable(name)) << name;
}

void TestAssets::drawingGroundIsMasked()
{
    QFETCH(QString, name);
    const ImageList *images = assets::imageList(name.toStdString());
    for (int i = 0; i < images->count(); ++i) {
        const QImage picture = images->picture(i);
        // The ground around the drawn window shows whatever lies beneath.
        QVERIFY2(qAlpha(picture.pixel(0, 0)) == 0, qPrintable(QString::number(i)));
        // The last pixel of a picture of 116 by 107, opposite the corner checked above.
        QVERIFY2(qAlpha(picture.pixel(115, 106)) == 0, qPrintable(QString::number(i)));
        const int masked = maskedCount(picture);
        // One tenth of the area is 12412 / 10 = 1241, so more than 1241 pixels have to be masked.
        QVERIFY2(masked > picture.width() * picture.height() / 10, qPrintable(QString::number(i)));
    }
}

void TestAssets::photographMasks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("masked");
    // The rows expect exact counts: photographs are opaque except for one pixel in the first
    // picture of this list and, below, 461 pixels in picture 5 of ImageListINTE. Replacing one of
    // these pictures means counting again.
    for (int i = 0; i < 14; ++i)
        QTest::addRow("ImageListAWS %d", i) << "ImageListAWS" << i << (i == 0 ? 1 : 0);
    for (int i = 0; i < 11; ++i)
        QTest::addRow("ImageListINTE %d", i) << "ImageListINTE" << i << (i == 5 ? 461 : 0);
}

void TestAssets::photographMasks()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, masked);
    const QImage picture = assets::imageList(name.toStdString())->picture(index);
    QCOMPARE(maskedCount(picture), masked);
    // The row for this picture expects one masked pixel, so finding the bottom-left one masked
    // shows that no other is.
    if (name == QLatin1String("ImageListAWS") && index == 0)
        QCOMPARE(qAlpha(picture.pixel(0, picture.height() - 1)), 0);
}

void TestAssets::maskMatchesAlpha()
{
    for (const char *name : {"ImageListINTE", "ImageListAw", "ImageListIRT"}) {
        const ImageList &images = list(name);
        for (int i = 0; i < images.count(); ++i) {
            const QImage picture = images.picture(i);
            const QImage mask = images.mask(i);
            QCOMPARE(mask.format(), QImage::Format_Mono);
            QCOMPARE(mask.size(), images.imageSize());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if ((mask.pixelIndex(x, y) == 1) != (qAlpha(picture.pixel(x, y)) == 0))
                        QFAIL(qPrintable(QStringLiteral("%1 %2: mask and alpha differ at %3,%4")
                                             .arg(name)
                                             .arg(i)
                                             .arg(x)
                                             .arg(y)));
        }
    }
    // The loop has shown a proper mask for each index below count(), so a null mask for index 4
    // means that it lies past the end of this list.
    QVERIFY(list("ImageListAw").mask(4).isNull());
}

void TestAssets::holders_data()
{
    QTest::addColumn<QSize>("size");
    addJpegHolderRows();
    QTest::newRow("ImageAddr") << QSize(117, 108);
    QTest::newRow("Image2") << QSize(220, 239);
    QTest::newRow("Image3") << QSize(117, 108);
    QTest::newRow("Image4") << QSize(371, 354);
}

void TestAssets::holders()
{
    QFETCH(QSize, size);
    // This copy is kept until the last check of the test. cacheKey() is equal only for images that
    // share the same data, so a second decoding would give another key even with identical pixels.
    const QImage picture = assets::holderPicture(QTest::currentDataTag());
    QCOMPARE(picture.size(), size);
    // Bitmaps and JPEGs alike are plain colour pictures without a mask.
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QVERIFY(assets::holderNames().contains(QString::fromLatin1(QTest::currentDataTag())));
    // Kept once decoded: asking again hands out the same pixels.
    QCOMPARE(assets::holderPicture(QTest::currentDataTag()).cacheKey(), picture.cacheKey());
}

void TestAssets::holdersThatShareAPicture()
{
    // Seven JPEG holders and the four bitmaps listed in holders_data(). The fixed number catches a
    // holder that is added without a row.
    QCOMPARE(assets::holderNames().size(), 11);
    // Compares the pixels, so it holds whether the two names share one file or have one each.
    QCOMPARE(assets::holderPicture("Image3"), assets::holderPicture("ImageAddr"));

    // The title picture holds the colours of the list's first photograph,
    // its one masked pixel included.
    const QImage title = assets::holderPicture("Image2");
    const QImage first = list("ImageListAWS").picture(0);
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            if (qRgb(qRed(first.pixel(x, y)), qGreen(first.pixel(x, y)),
                     qBlue(first.pixel(x, y))) != title.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("title picture differs at %1,%2").arg(x).arg(y)));
}

void TestAssets::logoGroundIsSilver()
{
    // The logos are shown with the colour of their bottom-left pixel left
    // out, which must be the plain ground.
    const QImage logos = assets::holderPicture("ImageAddr");
    const QRgb silver = qRgb(192, 192, 192);
    QCOMPARE(logos.pixel(0, logos.height() - 1), silver);
    QCOMPARE(logos.pixel(0, 0), silver);
    QCOMPARE(logos.pixel(logos.width() - 1, 0), silver);
    int ground = 0;
    for (int y = 0; y < logos.height(); ++y)
        for (int x = 0; x < logos.width(); ++x)
            ground += logos.pixel(x, y) == silver;
    // Of 117 * 108 = 12636 pixels, more than 6318 and fewer than 11372 must be silver. The lower
    // limit shows that the ground is plain, the upper one that the logos are there.
    QVERIFY(ground > logos.width() * logos.height() / 2);
    QVERIFY(ground < logos.width() * logos.height() * 9 / 10);
}

void TestAssets::drawKeepsMaskedPixels()
{
    const QRgb sentinel = qRgb(12, 200, 34);
    // Covers the photograph with a single masked pixel, the one with 461, and two more lists. The
    // first element spells out std::pair so that the type of the braced list can be deduced from
    // it; the others convert to it.
    for (auto [name, index] : {std::pair{"ImageListAWS", 0},
                               {"ImageListINTE", 5},
                               {"ImageListSH", 12},
                               {"ImageList1", 0}}) {
        const ImageList &images = list(name);
        QImage target(images.imageSize(), QImage::Format_RGB32);
        target.fill(sentinel);
        images.draw(target, index);
        const QImage picture = images.picture(index);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb source = picture.pixel(x, y);
                // Masked pixels must still show the fill colour, and the rest the picture's own.
                // The target has no alpha channel and reads as opaque, hence the forced alpha.
                const QRgb expected = qAlpha(source) == 0 ? sentinel : (source | 0xff000000u);
                if (target.pixel(x, y) != expected)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 %2 at %3,%4").arg(name).arg(index).arg(x).arg(y)));
            }
    }
}

void TestAssets::drawOutsideTheListDrawsNothing()
{
    const ImageList &images = list("ImageListAw");
    QImage target(images.imageSize(), QImage::Format_RGB32);
    target.fill(Qt::white);
    // Shares its data with target until something writes to target, and then keeps the old pixels.
    // It is therefore a true record of the state before the two calls.
    const QImage before = target;
    images.draw(target, images.count());
    images.draw(target, -1);
    QCOMPARE(target, before);

    // A larger target keeps everything outside the picture's own area.
    QImage large(300, 300, QImage::Format_RGB32);
    large.fill(Qt::white);
    images.draw(large, 0);
    // Far from the picture, this pixel would change if the picture were stretched or tiled over
    // the target.
    QCOMPARE(large.pixel(200, 200), qRgb(255, 255, 255));
    // Column 116 is the first one beyond a picture 116 pixels wide, so this catches drawing that
    // spills over by a single column.
    QCOMPARE(large.pixel(116, 0), qRgb(255, 255, 255));
}

void TestAssets::jpegsDecodeThroughLibjpeg_data()
{
    QTest::addColumn<QSize>("size");
    addJpegHolderRows();
}

void TestAssets::jpegsDecodeThroughLibjpeg()
{
    QFETCH(QSize, size);
    QFile file(QStringLiteral(":/assets/pictures/%1.jpg").arg(QTest::currentDataTag()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // JPEG data begins with these two bytes, so the resource really is a JPEG and the decoder
    // below is given what it is meant for.
    QVERIFY(data.startsWith("\xff\xd8"));
    const QImage decoded = JpegDecoder::decode(data);
    QCOMPARE(decoded.size(), size);
    // The holder must have the same pixels as a direct decoding, which shows that nothing is
    // scaled or recoloured on the way to the window.
    QCOMPARE(decoded, assets::holderPicture(QTest::currentDataTag()));
    // Colours come out in the right channels: each texture's red outweighs its blue.
    if (QByteArray(QTest::currentDataTag()) != "noimage") {
        // The placeholder is left out because it is white from the middle down, where red and blue
        // are equal. Swapped channels would turn the brown textures bluish and fail here.
        const QRgb centre = decoded.pixel(size.width() / 2, size.height() / 2);
        QVERIFY(qRed(centre) > qBlue(centre));
    }
}

void TestAssets::brokenJpegGivesNullImage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    // The literal ends in digit characters, not zero bytes; a zero byte would cut the QByteArray
    // short at that point.
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n0000");
    QTest::newRow("start marker only") << QByteArray("\xff\xd8\xff");
}

void TestAssets::brokenJpegGivesNullImage()
{
    QFETCH(QByteArray, data);
    // libjpeg's default error handler ends the process, so coming back with a null image also
    // shows that decode() deals with errors itself.
    QVERIFY(JpegDecoder::decode(data).isNull());
}

void TestAssets::pngsDecodeLikeQtsReader_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("list picture with masked ground") << "lists/ImageListAWS/0.png";
    QTest::newRow("picture without alpha") << "pictures/ImageAddr.png";
    QTest::newRow("picture at twice the size") << "pictures/ImageAddr@2x.png";
    QTest::newRow("icon with soft edges") << "icons/quorvel-48.png";
}

void TestAssets::pngsDecodeLikeQtsReader()
{
    QFETCH(QString, file);
    QFile resource(QStringLiteral(":/assets/") + file);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray data = resource.readAll();
    const QImage decoded = PngDecoder::decode(data);
    // The decoder gives this format for each of the files, also for the one without alpha.
    QCOMPARE(decoded.format(), QImage::Format_ARGB32);
    // Qt's reader picks a format to suit the file, so its image is converted before the two are
    // compared.
    QCOMPARE(decoded, QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32));
}

void TestAssets::brokenPngGivesNullImage_data()
{
    QTest::addColumn<QByteArray>("data");
    // A real picture is loaded so that it can be cut at chosen points. If it cannot be opened, the
    // check fails here and not later with misleading rows.
    QFile resource(QStringLiteral(":/assets/lists/ImageListAWS/0.png"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray whole = resource.readAll();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PNG") << QByteArray("\xff\xd8\xff\xe0");
    // The PNG signature is eight bytes long, so here the first check of a decoder succeeds and
    // nothing follows.
    QTest::newRow("signature only") << whole.left(8);
    QTest::newRow("cut off in the pixels") << whole.left(whole.size() / 2);
}

void TestAssets::brokenPngGivesNullImage()
{
    QFETCH(QByteArray, data);
    // A file cut off halfway must give a null image too, not a picture with its lower part
    // missing.
    QVERIFY(PngDecoder::decode(data).isNull());
}

void TestAssets::applicationIcon()
{
    const QIcon icon = assets::applicationIcon();
    QVERIFY(!icon.isNull());
    for (int side : {48, 32}) {
        // The icon is asked for the exact size of a painted file, so the result can be compared
        // with that file pixel by pixel.
        const QImage image = icon.pixmap(side, side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QFile file(QStringLiteral(":/assets/icons/quorvel-%1.png").arg(side));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The icon engine's premultiplied round trip may round an edge pixel
        // one level differently from the file on some CPUs.
        const QString difference =
            picturecomparison::difference(image, QImage::fromData(file.readAll(), "PNG"));
        // difference() returns a text that is empty when the pictures match closely enough;
        // otherwise the text becomes the failure message.
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    // Larger sizes come painted as well.
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    const QImage large = icon.pixmap(256, 256).toImage();
    // QIcon does not enlarge a smaller picture to the size asked for, so getting 256 by 256 shows
    // that a picture of at least that size is in the icon.
    QCOMPARE(large.size(), QSize(256, 256));
    QVERIFY(qAlpha(large.pixel(128, 128)) == 255);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"

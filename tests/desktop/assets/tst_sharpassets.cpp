// The pictures at twice the size for high-density displays, as the asset
// library hands them out and draws them.
#include "assets/Assets.h"
#include "assets/ImageList.h"

#include <QFile>
#include <QTest>

namespace {

// Compares the 2x pictures with their 1x counterparts in size, pixel ratio and format, and checks
// that drawing on a 2x target leaves masked pixels alone. The data functions supply list and
// holder names, and the tests fetch the pictures by those names. The last test instead builds a
// list of its own with no 2x pictures, to see its pixels doubled.
const ImageList &list(const QString &name)
{
    const ImageList *found = assets::imageList(name.toStdString());
    if (!found)
        qFatal("no image list %s", qPrintable(name));
    return *found;
}

// True when every 2 x 2 block of the picture is one colour, as in a picture
// merely blown up from its 1x pixels.
bool onlyDoubledPixels(const QImage &picture)
{
    // Steps by two and reads one pixel further each way, so both sides must be even. The caller
    // checks first that the size is twice the 1x size.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != p || picture.pixel(x, y + 1) != p ||
                picture.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}

} // namespace

class TestSharpAssets : public QObject
{
    Q_OBJECT

private slots:
    void listPicturesAtTwice_data();
    void listPicturesAtTwice();
    void holdersAtTwice_data();
    void holdersAtTwice();
    void drawOnTwiceTargetKeepsMaskedPixels_data();
    void drawOnTwiceTargetKeepsMaskedPixels();
    void listWithoutTwicePicturesDoublesItsPixels();
};

void TestSharpAssets::listPicturesAtTwice_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : assets::imageListNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSharpAssets::listPicturesAtTwice()
{
    QFETCH(QString, name);
    const ImageList &images = list(name);
    for (int i = 0; i < images.count(); ++i) {
        const QImage single = images.picture(i);
        const QImage twice = images.picture(i, 2);
        QCOMPARE(single.devicePixelRatio(), 1.0);
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.size(), images.imageSize() * 2);
        QCOMPARE(twice.format(), QImage::Format_ARGB32);
        // The painted 2x picture is compiled in, not made up from the 1x one
        // (straight-lined drawings may still look merely doubled).
        const QString file = QStringLiteral(":/assets/lists/%1/%2@2x.png").arg(name).arg(i);
        // Asks the resources directly, because picture(i, 2) also answers for a list that has no
        // 2x pictures.
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(images.mask(i, 2).size(), twice.size());
    }
}

void TestSharpAssets::holdersAtTwice_data()
{
    QTest::addColumn<QString>("holder");
    // Set for the two holders whose bottom-left pixel must have the same colour at both sizes.
    QTest::addColumn<bool>("colorKeyed");
    for (const QString &holder : assets::holderNames())
        QTest::newRow(qPrintable(holder))
            << holder
            << (holder == QLatin1String("ImageAddr") || holder == QLatin1String("Image3"));
}

void TestSharpAssets::holdersAtTwice()
{
    QFETCH(QString, holder);
    QFETCH(bool, colorKeyed);
    const QImage single = assets::holderPicture(holder.toStdString());
    const QImage twice = assets::holderPicture(holder.toStdString(), 2);
    QCOMPARE(single.devicePixelRatio(), 1.0);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.size(), single.size() * 2);
    QCOMPARE(twice.format(), single.format());
    QVERIFY(!onlyDoubledPixels(twice));
    // Shown with its ground keyed out: the 2x ground is the same colour.
    if (colorKeyed)
        QCOMPARE(twice.pixel(0, twice.height() - 1), single.pixel(0, single.height() - 1));
}

void TestSharpAssets::drawOnTwiceTargetKeepsMaskedPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("title picture") << "ImageListAWS" << 0;
    QTest::newRow("sprinkled photograph") << "ImageListINTE" << 5;
    QTest::newRow("drawing with E") << "ImageListSH" << 12;
    QTest::newRow("bay drawing") << "ImageList1" << 0;
}

void TestSharpAssets::drawOnTwiceTargetKeepsMaskedPixels()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const ImageList &images = list(name);
    // Opaque, because pixel() on an RGB32 image reports alpha 255 and the comparison covers all
    // four channels.
    const QRgb sentinel = qRgb(12, 200, 34);
    QImage target(images.imageSize() * 2, QImage::Format_RGB32);
    // The ratio is set on the image itself; the draw() call below passes no scale.
    target.setDevicePixelRatio(2);
    target.fill(sentinel);
    images.draw(target, index);
    QCOMPARE(target.devicePixelRatio(), 2.0);
    const QImage picture = images.picture(index, 2);
    int masked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            masked += qAlpha(source) == 0;
            // Alpha 0 must leave the sentinel, and any other alpha must give the picture's colour
            // made opaque. A half-transparent pixel blended with the ground would fail.
            const QRgb expected = qAlpha(source) == 0 ? sentinel : (source | 0xff000000u);
            if (target.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    // With no masked pixel the loop would say nothing about masking, so such a picture is refused.
    QVERIFY(masked > 0);
}

void TestSharpAssets::listWithoutTwicePicturesDoublesItsPixels()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 255));
    // One transparent corner among blue shows that doubling carries alpha as well as colour.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const ImageList images(QStringLiteral("ImageListTest"), QSize(2, 2), {picture});
    const QImage twice = images.picture(0, 2);
    QCOMPARE(twice.size(), QSize(4, 4));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // Integer division leads back to the source: columns 2 and 3 both come from source column 1,
    // so each pixel fills a 2 x 2 block.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(twice.pixel(x, y), picture.pixel(x / 2, y / 2));
}

QTEST_MAIN(TestSharpAssets)
#include "tst_sharpassets.moc"

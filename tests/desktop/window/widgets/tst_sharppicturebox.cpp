// The picture box on a display of device pixel ratio 2: it draws from
// pictures of twice the size, pixel for pixel, by the same rules as at 1x.
#include "window/widgets/PictureBox.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "window/BoxPictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <memory>

namespace {

const QColor Ground(0, 128, 0);
// In logical pixels; shown() doubles it to find the box in the grab.
const QPoint BoxAt(10, 10);

// What the box should show: the picture's pixels over the ground, in device pixels.
QImage over(const QImage &picture)
{
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(Ground);
    QPainter painter(&expected);
    // The alpha channel lets masked pixels leave the ground visible in the expected image.
    QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    // With a ratio of 2 the painter would draw the picture at half its size, and the comparison is
    // made in device pixels.
    pixels.setDevicePixelRatio(1);
    painter.drawImage(0, 0, pixels);
    return expected;
}

// Returns an empty string when the images are equal. Sizes are compared first, which also keeps
// the pixel loop inside both images; after that the first differing pixel in row order is reported
// with both values in hexadecimal.
QString firstDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// Works on its own copy, so the caller's image stays as it was. The key needs full alpha, as
// qRgb() gives it, because the comparison includes alpha.
QImage withoutColor(QImage picture, QRgb key)
{
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

} // namespace

class TestSharpPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_ground.reset(); }

    void holderPictureIsDrawnFromItsTwiceSizePicture();
    void listPictureOnNewWhiteBitmap();
    void listPictureKeepsTheHeldBitmap();
    void colorKeyLeavesOutTheGround();
    void otherPicturesAreDoubledNotBlurred();

private:
    // The box's area of its parent, grabbed in device pixels.
    QImage shown() const
    {
        const QImage shot = m_ground->grab().toImage();
        // The area comes from the 1x picture, not from the much larger box: a 4 x 4 picture is cut
        // out as 8 x 8 device pixels starting at (20, 20).
        const QSize size = m_box->picture().size() * 2;
        return shot.copy(QRect(BoxAt * 2, size)).convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<QWidget> m_ground;
    PictureBox *m_box = nullptr;
};

void TestSharpPictureBox::init()
{
    // All coordinates below count on this ratio, which main() brings about. If it differs, the
    // check ends init and the test function is skipped.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    m_ground = std::make_unique<QWidget>();
    m_ground->resize(400, 400);
    QPalette palette = m_ground->palette();
    palette.setColor(QPalette::Window, Ground);
    m_ground->setPalette(palette);
    m_ground->setAutoFillBackground(true);
    m_box = new PictureBox(m_ground.get());
    m_box->setGeometry(QRect(BoxAt, QSize(380, 380)));
    m_ground->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ground.get()));
}

void TestSharpPictureBox::holderPictureIsDrawnFromItsTwiceSizePicture()
{
    // The box takes the 1x picture and its double together: picture() has to return the first,
    // while the screen has to show the second.
    m_box->setPicture(assets::holderPicture("Image4"), assets::holderPicture("Image4", 2));
    QCOMPARE(m_box->picture(), assets::holderPicture("Image4"));
    const QString difference = firstDifference(shown(), over(assets::holderPicture("Image4", 2)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestSharpPictureBox::listPictureOnNewWhiteBitmap()
{
    const ImageList &drawings = *assets::imageList("ImageListHL");
    putListPicture(m_box, drawings, 5);
    QCOMPARE(m_box->picture().size(), drawings.imageSize());

    QImage expected(drawings.imageSize() * 2, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    // The white goes in before the list picture is drawn, so masked pixels stay white, as on the
    // new bitmap the box starts.
    expected.fill(Qt::white);
    drawings.draw(expected, 5);
    const QString difference = firstDifference(shown(), over(expected));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestSharpPictureBox::listPictureKeepsTheHeldBitmap()
{
    // The title picture over itself: its one masked pixel keeps the colour
    // the box held there, now a block of two by two.
    const ImageList &photographs = *assets::imageList("ImageListAWS");
    m_box->setPicture(assets::holderPicture("Image2"), assets::holderPicture("Image2", 2));
    putListPicture(m_box, photographs, 1);
    putListPicture(m_box, photographs, 0);

    // Repeats on the double-size picture the steps just made on the box, in the same order: entry
    // 1 first, then entry 0 on top.
    QImage expected = assets::holderPicture("Image2", 2).copy();
    photographs.draw(expected, 1);
    photographs.draw(expected, 0);
    const QImage picture = shown();
    const QString difference = firstDifference(picture, over(expected));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // At 2x the bottom-left picture pixel covers columns 0 and 1 of the last two rows. Column 1 of
    // the upper row therefore still has to show entry 1, while column 2, just outside the block,
    // must not.
    const QRgb keptFromAwning = photographs.picture(1, 2).pixel(1, picture.height() - 2);
    QCOMPARE(picture.pixel(1, picture.height() - 2), keptFromAwning);
    QVERIFY(picture.pixel(2, picture.height() - 2) != keptFromAwning);
}

void TestSharpPictureBox::colorKeyLeavesOutTheGround()
{
    m_box->setTransparent(true);
    m_box->setPicture(assets::holderPicture("ImageAddr"), assets::holderPicture("ImageAddr", 2));
    const QImage twice = assets::holderPicture("ImageAddr", 2);
    const QImage picture = shown();
    // The bottom-left pixel supplies the key colour, so it has to be see-through itself.
    QCOMPARE(QColor(picture.pixel(0, picture.height() - 1)), Ground);
    const QString difference =
        firstDifference(picture, over(withoutColor(twice, qRgb(192, 192, 192))));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestSharpPictureBox::otherPicturesAreDoubledNotBlurred()
{
    // Black and white alternate at every pixel, so any smoothing would mix in greys and fail the
    // exact comparison.
    QImage checks(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // No double-size picture is given, so the box has to enlarge this one itself.
    m_box->setPicture(checks);
    const QImage picture = shown();
    // Each picture pixel has to fill a 2 x 2 block: device pixel (5, 2) comes from (2, 1), where x
    // + y is 3 and the colour white.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(picture.pixel(x, y), checks.pixel(x / 2, y / 2));
}

int main(int argc, char *argv[])
{
    // Qt reads the scale factor while the application object is set up, so it has to be in the
    // environment before that. This is why main() is written out here and QTEST_MAIN is not used.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestSharpPictureBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppicturebox.moc"

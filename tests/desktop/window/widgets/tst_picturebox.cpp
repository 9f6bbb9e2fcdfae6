/*
 * Checks PictureBox by its signals and by the pixels it leaves in a grab of its parent. The parent
 * is filled with one green, so wherever that green shows inside the box, the box has painted
 * nothing. Before each case init builds a new parent and box and connects the mouse signals to a
 * shared text log, which records their order. The box sits at (10, 10), so its pixel (x, y) is
 * found at (x + 10, y + 10) in the grab.
 */
#include "window/widgets/PictureBox.h"

#include "assets/ImageList.h"
#include "window/BoxPictures.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const QColor Ground(0, 128, 0); // what the parent paints beneath the box

// A 4 x 4 picture in four quadrants; the bottom-left one is red, and red
// also appears at the top-right corner pixel.
QImage quadrants()
{
    QImage image(4, 4, QImage::Format_RGB32);
    // The first index is the row and the second the column: pixel (0, 3) takes colors[1][0], which
    // is red.
    const QRgb colors[2][2] = {{qRgb(0, 0, 255), qRgb(255, 255, 0)},
                               {qRgb(255, 0, 0), qRgb(255, 255, 255)}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, colors[y / 2][x / 2]);
    }
    // This pixel lies in the yellow quadrant, so it shares the red of the bottom-left corner
    // without touching the red quadrant.
    image.setPixel(3, 0, qRgb(255, 0, 0));
    return image;
}

// A 2 x 2 list picture with its top-left pixel masked.
ImageList twoByTwoList()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 255));
    // Alpha 0 is the mask here; qRgb above gave the other three pixels full alpha.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return ImageList("ImageListTest", QSize(2, 2), {picture});
}

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Deleting the parent deletes the box as well, so m_box dangles from here until the next init.
    void cleanup() { m_ground.reset(); }

    void clickComesBeforeMouseUp_data();
    void clickComesBeforeMouseUp();
    void emptyBoxPaintsNothing();
    void holdsACopy();
    void placement_data();
    void placement();
    void colorKeyIsTheBottomLeftPixel_data();
    void colorKeyIsTheBottomLeftPixel();
    void listPictureKeepsOrStartsWhite_data();
    void listPictureKeepsOrStartsWhite();

private:
    // Renders the parent together with the box. Grab pixels equal widget coordinates only while
    // the device pixel ratio is 1.
    QImage grabGround() const { return m_ground->grab().toImage(); }

    std::unique_ptr<QWidget> m_ground;
    // Owned by m_ground through the Qt parent link.
    PictureBox *m_box = nullptr;
    QStringList m_log;
};

void TestPictureBox::init()
{
    m_ground = std::make_unique<QWidget>();
    m_ground->resize(60, 60);
    QPalette palette = m_ground->palette();
    palette.setColor(QPalette::Window, Ground);
    m_ground->setPalette(palette);
    m_ground->setAutoFillBackground(true);
    m_box = new PictureBox(m_ground.get());
    m_box->setGeometry(10, 10, 20, 20);
    // The test object outlives the single case, so entries of the previous row have to go.
    m_log.clear();
    connect(m_box, &PictureBox::clicked, this, [this] { m_log << "click"; });
    connect(m_box, &PictureBox::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
                m_log << QString("up %1 %2 %3,%4")
                             .arg(int(button))
                             .arg(int(modifiers))
                             .arg(pos.x())
                             .arg(pos.y());
            });
    m_ground->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ground.get()));
}

// The numbers after "up" are Qt's button values: left 1, right 2, middle 4. The Shift value is
// built from the enum to match what the slot writes. Only a left button released inside the box
// adds "click", and it has to stand before the "up" entry.
void TestPictureBox::clickComesBeforeMouseUp_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QStringList>("log");

    const QString shift = QString::number(int(Qt::ShiftModifier));
    QTest::newRow("left click") << Qt::LeftButton << QPoint(5, 6)
                                << QStringList{"click", "up 1 " + shift + " 5,6"};
    QTest::newRow("right click") << Qt::RightButton << QPoint(5, 6)
                                 << QStringList{"up 2 " + shift + " 5,6"};
    QTest::newRow("middle click") << Qt::MiddleButton << QPoint(5, 6)
                                  << QStringList{"up 4 " + shift + " 5,6"};
    QTest::newRow("left press released outside")
        << Qt::LeftButton << QPoint(35, 6) << QStringList{"up 1 " + shift + " 35,6"};
}

void TestPictureBox::clickComesBeforeMouseUp()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, log);

    // The press is the same in every row; only the release point varies. At x = 35 it lies outside
    // the 20 pixel wide box, yet mouseUp still reports it in the box's coordinates.
    QTest::mousePress(m_box, button, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(m_box, button, Qt::ShiftModifier, releaseAt);
    QCOMPARE(m_log, log);
}

void TestPictureBox::emptyBoxPaintsNothing()
{
    // A picture is set first so that clear() has something to remove. Pixel (12, 12) of the grab
    // is (2, 2) of the box, white in the picture, so finding the ground there proves that the
    // picture is gone.
    m_box->setPicture(quadrants());
    m_box->clear();
    QVERIFY(m_box->picture().isNull());
    QCOMPARE(QColor(grabGround().pixel(12, 12)), Ground);

    // A null image has to empty the box just as clear() does.
    m_box->setPicture(quadrants());
    m_box->setPicture(QImage());
    QVERIFY(m_box->picture().isNull());
    QCOMPARE(QColor(grabGround().pixel(12, 12)), Ground);
}

void TestPictureBox::holdsACopy()
{
    QImage picture = quadrants();
    m_box->setPicture(picture);
    // Blackens the caller's image after handing it over; the box has to go on holding and showing
    // the old pixels.
    picture.fill(Qt::black);
    QCOMPARE(m_box->picture(), quadrants());
    QCOMPARE(QColor(grabGround().pixel(10, 10)), QColor(0, 0, 255));
}

// The blue quadrant is 2 x 2 in a 4 x 4 picture. Centred in the 20 x 20 box it starts at 10 + (20
// - 4) / 2 = 18. Stretched, each picture pixel becomes 5 x 5, so the quadrant grows to 10 x 10.
// The stretched picture covers the whole box, and (-1, -1) stands for having no uncovered pixel to
// test.
void TestPictureBox::placement_data()
{
    QTest::addColumn<bool>("center");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QRect>("blueQuadrant"); // in the parent
    QTest::addColumn<QPoint>("ground");      // a pixel of the box left uncovered

    QTest::newRow("unscaled from the top-left")
        << false << false << QRect(10, 10, 2, 2) << QPoint(15, 15);
    QTest::newRow("unscaled and centred") << true << false << QRect(18, 18, 2, 2) << QPoint(12, 12);
    QTest::newRow("stretched") << false << true << QRect(10, 10, 10, 10) << QPoint(-1, -1);
}

void TestPictureBox::placement()
{
    QFETCH(bool, center);
    QFETCH(bool, stretch);
    QFETCH(QRect, blueQuadrant);
    QFETCH(QPoint, ground);

    m_box->setCenter(center);
    m_box->setStretch(stretch);
    m_box->setPicture(quadrants());
    const QImage shot = grabGround();

    const QColor blue(0, 0, 255);
    QCOMPARE(QColor(shot.pixel(blueQuadrant.topLeft())), blue);
    // QRect::bottomRight() is the last pixel inside: (11, 11) for a 2 x 2 rectangle at (10, 10).
    // One step further along the diagonal, here and at the top left, has to be another colour,
    // which pins down both position and size.
    QCOMPARE(QColor(shot.pixel(blueQuadrant.bottomRight())), blue);
    QVERIFY(QColor(shot.pixel(blueQuadrant.bottomRight() + QPoint(1, 1))) != blue);
    QVERIFY(QColor(shot.pixel(blueQuadrant.topLeft() - QPoint(1, 1))) != blue);
    if (ground != QPoint(-1, -1))
        QCOMPARE(QColor(shot.pixel(ground)), Ground);
}

// The lonely red pixel has its own column because keying goes by colour: it has to vanish too,
// although it isn't joined to the bottom-left corner.
void TestPictureBox::colorKeyIsTheBottomLeftPixel_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("keyed");
    QTest::addColumn<QColor>("lonelyKeyed");

    QTest::newRow("opaque") << false << QColor(255, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("transparent") << true << Ground << Ground;
}

void TestPictureBox::colorKeyIsTheBottomLeftPixel()
{
    QFETCH(bool, transparent);
    QFETCH(QColor, keyed);
    QFETCH(QColor, lonelyKeyed);

    m_box->setTransparent(transparent);
    m_box->setPicture(quadrants());
    const QImage shot = grabGround();

    QCOMPARE(QColor(shot.pixel(10, 13)), keyed);       // bottom-left quadrant
    QCOMPARE(QColor(shot.pixel(13, 10)), lonelyKeyed); // the red top-right pixel
    QCOMPARE(QColor(shot.pixel(12, 10)), QColor(255, 255, 0));
    QCOMPARE(QColor(shot.pixel(13, 13)), QColor(255, 255, 255));
    // The box's own picture is untouched by the see-through drawing.
    QCOMPARE(m_box->picture(), quadrants());
}

// The masked pixel of the list picture shows what lay beneath it: black if the held bitmap was
// drawn on, white if a new one was started.
void TestPictureBox::listPictureKeepsOrStartsWhite_data()
{
    QTest::addColumn<QSize>("heldSize");
    QTest::addColumn<QColor>("maskedPixel");

    QTest::newRow("empty box: new white bitmap") << QSize() << QColor(Qt::white);
    QTest::newRow("same size: pixels kept") << QSize(2, 2) << QColor(Qt::black);
    QTest::newRow("other size: new white bitmap") << QSize(3, 3) << QColor(Qt::white);
}

void TestPictureBox::listPictureKeepsOrStartsWhite()
{
    QFETCH(QSize, heldSize);
    QFETCH(QColor, maskedPixel);

    // An invalid size, as QSize() gives, leaves the box empty. Otherwise it first holds a black
    // bitmap, black being neither the white of a new bitmap nor the blue of the list picture.
    if (heldSize.isValid()) {
        QImage held(heldSize, QImage::Format_RGB32);
        held.fill(Qt::black);
        m_box->setPicture(held);
    }
    const ImageList list = twoByTwoList();
    putListPicture(m_box, list, 0);

    const QImage picture = m_box->picture();
    QCOMPARE(picture.size(), QSize(2, 2));
    QCOMPARE(QColor(picture.pixel(0, 0)), maskedPixel);
    QCOMPARE(QColor(picture.pixel(1, 0)), QColor(0, 0, 255));
    QCOMPARE(QColor(picture.pixel(1, 1)), QColor(0, 0, 255));
    QCOMPARE(QColor(grabGround().pixel(10, 10)), maskedPixel);
    QCOMPARE(list.picture(0).pixel(0, 0), qRgba(0, 0, 0, 0)); // the list keeps its own
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"

// The wood backgrounds as seen on the grabbed window: where the texture shows
// (around the controls, inside the unit box, through the logos' ground) and
// where it does not (lists, result box, notes box), "None", and a texture
// chosen while the about panel covers the screen.
#include "ScreenProbe.h"
#include "WindowDriver.h"

#include "window/widgets/PictureBox.h"

#include <QTest>

using namespace probe;

namespace {

const QStringList Woods = {"Douglas Fir", "Hem Fir",   "Spruce Pine Fir",
                           "Red Cedar",   "White Oak", "EngelmannSpruce"};

void chooseBackground(const WindowDriver &driver, const QString &item)
{
    driver.chooseMenu({"Option", "Background", item});
}

// Places where nothing opaque covers the window (client-area positions).
const QList<QPoint> OpenPlaces = {
    {2, 2},     // the margin left of the title picture
    {232, 120}, // between the title picture and the lists
    {284, 306}, // inside the unit box, above the buttons
    {372, 305}, // inside the unit box, in its top-right corner
    {300, 334}, // under the unit box
    {20, 330},  // left of the web label
};
// Places that paint a face of their own.
const QList<QPoint> CoveredPlaces = {
    {240, 252}, // the result box
    {300, 140}, // COMPANY list
    {300, 212}, // SIZE list
    {150, 300}, // the notes box
    {250, 290}, // the Enter button
};

} // namespace

class TestBackgrounds : public QObject
{
    Q_OBJECT

private slots:
    void textureShowsWhereNothingCovers_data();
    void textureShowsWhereNothingCovers();
    void textureShowsThroughLogos();
    void noneRestoresPlainColor();
    void noneAtStartChangesNothing();
    void textureReplacesTexture();
    void textureChosenUnderAboutPanel();
};

void TestBackgrounds::textureShowsWhereNothingCovers_data()
{
    QTest::addColumn<QString>("wood");
    QTest::addColumn<bool>("catalogue");
    for (const QString &wood : Woods)
        QTest::newRow(qPrintable(wood)) << wood << false;
    QTest::newRow("Red Cedar on the catalogue screen") << QStringLiteral("Red Cedar") << true;
}

void TestBackgrounds::textureShowsWhereNothingCovers()
{
    QFETCH(QString, wood);
    QFETCH(bool, catalogue);

    WindowDriver driver;
    if (catalogue)
        driver.clickTitlePicture();
    const QImage plain = driver.grab();
    chooseBackground(driver, wood);
    const QImage textured = driver.grab();
    WindowDriver::keep(textured, QTest::currentDataTag());
    QWidget *client = driver.clientArea();

    // The background box stretches its own copy of the texture over 513 x 486.
    auto *background = driver.control<PictureBox>("Image1");
    QVERIFY(background->isVisible());
    QVERIFY(background->stretch());
    QCOMPARE(background->size(), QSize(513, 486));
    QVERIFY(!background->picture().isNull());
    const QImage texture = background->grab().toImage();

    for (const QPoint &place : OpenPlaces) {
        const QColor seen = WindowDriver::pixelAt(textured, place, client);
        QCOMPARE(seen, WindowDriver::pixelOf(texture, place));
        QVERIFY2(seen != WindowDriver::pixelAt(plain, place, client),
                 qPrintable(QStringLiteral("%1,%2").arg(place.x()).arg(place.y())));
    }
    for (const QPoint &place : CoveredPlaces)
        QCOMPARE(WindowDriver::pixelAt(textured, place, client),
                 WindowDriver::pixelAt(plain, place, client));
}

void TestBackgrounds::textureShowsThroughLogos()
{
    WindowDriver driver;
    chooseBackground(driver, QStringLiteral("White Oak"));
    const QImage textured = driver.grab();
    auto *background = driver.control<PictureBox>("Image1");
    const QImage texture = background->grab().toImage();
    // The logos' silver ground, just inside the size picture's frame.
    const QPoint ground(246, 10);
    QCOMPARE(WindowDriver::pixelAt(textured, ground, driver.clientArea()),
             WindowDriver::pixelOf(texture, ground));

    // On the catalogue screen the white backdrop stands there instead.
    driver.clickTitlePicture();
    QCOMPARE(WindowDriver::pixelAt(driver.grab(), ground, driver.clientArea()), QColor(Qt::white));
}

void TestBackgrounds::noneRestoresPlainColor()
{
    WindowDriver driver;
    const QImage plain = driver.grab();
    chooseBackground(driver, QStringLiteral("Douglas Fir"));
    QVERIFY(driver.grab() != plain);
    chooseBackground(driver, QStringLiteral("None"));
    QCOMPARE(driver.grab(), plain);
    QVERIFY(driver.widget("Image1")->isHidden());

    // The same texture again shows again.
    chooseBackground(driver, QStringLiteral("Douglas Fir"));
    const QImage again = driver.grab();
    QVERIFY(again != plain);
    QCOMPARE(WindowDriver::pixelAt(again, {2, 2}, driver.clientArea()),
             WindowDriver::pixelOf(driver.widget("Image1")->grab().toImage(), {2, 2}));
}

void TestBackgrounds::noneAtStartChangesNothing()
{
    WindowDriver driver;
    const QImage plain = driver.grab();
    chooseBackground(driver, QStringLiteral("None"));
    QCOMPARE(driver.grab(), plain);
}

void TestBackgrounds::textureReplacesTexture()
{
    WindowDriver direct;
    chooseBackground(direct, QStringLiteral("Hem Fir"));
    const QImage hemFir = direct.grab();

    WindowDriver driver;
    chooseBackground(driver, QStringLiteral("Red Cedar"));
    const QImage redCedar = driver.grab();
    chooseBackground(driver, QStringLiteral("Hem Fir"));
    QVERIFY(redCedar != hemFir);
    QCOMPARE(driver.grab(), hemFir);
}

void TestBackgrounds::textureChosenUnderAboutPanel()
{
    WindowDriver reference;
    chooseBackground(reference, QStringLiteral("Spruce Pine Fir"));
    const QImage expected = reference.grab();

    WindowDriver driver;
    driver.chooseMenu({"Help", "About.."});
    const QImage about = driver.grab();
    chooseBackground(driver, QStringLiteral("Spruce Pine Fir"));
    QCOMPARE(driver.grab(), about);
    driver.clickAboutPicture();
    QCOMPARE(driver.grab(), expected);
}

QTEST_MAIN(TestBackgrounds)
#include "tst_backgrounds.moc"

// What a person sees on the grabbed window, at any scale factor: the clipped
// "mm" button, the money-green result box, the size picture's see-through
// ground on the start screen and its white backdrop on the catalogue screen,
// and the about panel's strip beside its picture.
//
// Set QUORVEL_GRAB_DIR to keep the grabbed screens as PNG files.
#include "ScreenProbe.h"
#include "WindowDriver.h"

#include <QTest>

using namespace probe;

namespace {

const QColor MoneyGreen(192, 220, 192);
const QColor UnitFrame(160, 150, 131);

} // namespace

class TestWindowPixels : public QObject
{
    Q_OBJECT

private slots:
    void startScreen();
    void catalogueScreen();
    void aboutPanel();
    void scaledWithTheScreen();
};

void TestWindowPixels::startScreen()
{
    WindowDriver driver;
    const QImage shot = driver.grab();
    WindowDriver::keep(shot, QStringLiteral("start-screen"));
    QWidget *client = driver.clientArea();
    const QColor face = client->palette().color(QPalette::Window);

    // Only the left 37 of the 49 pixels of "mm" show: the unit box ends at
    // x 373 with its frame, and what lies right of it is the window again.
    QCOMPARE(driver.widget("rbmm")->visibleRegion().boundingRect(), QRect(0, 0, 37, 17));
    QCOMPARE(WindowDriver::pixelAt(shot, {373, 315}, client), UnitFrame);
    QCOMPARE(WindowDriver::pixelAt(shot, {375, 315}, client), face);

    // The result box is money green even while it is empty.
    QCOMPARE(WindowDriver::pixelAt(shot, {240, 252}, client), MoneyGreen);
    QCOMPARE(WindowDriver::pixelAt(shot, {300, 262}, client), MoneyGreen);

    // The logos' silver ground is left out, so the window colour shows
    // around them inside the picture's frame.
    QVERIFY(transparent(driver, "Image3"));
    const QImage logo = picture(driver, "Image3");
    if (!logo.isNull()) {
        QCOMPARE(logo.pixelColor(0, logo.height() - 1), QColor(192, 192, 192));
        QCOMPARE(WindowDriver::pixelAt(shot, {246, 10}, client), face);
    }
    QCOMPARE(WindowDriver::pixelAt(shot, {240, 8}, client), face);
}

void TestWindowPixels::catalogueScreen()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    driver.click("rbmm");
    const QImage shot = driver.grab();
    WindowDriver::keep(shot, QStringLiteral("catalogue-screen"));
    QWidget *client = driver.clientArea();

    // The white backdrop stands behind the size drawing, and the drawing's
    // own ground is white as well.
    QCOMPARE(WindowDriver::pixelAt(shot, {240, 8}, client), QColor(Qt::white));
    QCOMPARE(WindowDriver::pixelAt(shot, {247, 10}, client), QColor(Qt::white));
    QCOMPARE(WindowDriver::pixelAt(shot, {366, 113}, client), QColor(Qt::white));
    // Around the result text the box stays money green.
    QCOMPARE(WindowDriver::pixelAt(shot, {238, 252}, client), MoneyGreen);
    QCOMPARE(WindowDriver::pixelAt(shot, {240, 260}, client), MoneyGreen);
}

void TestWindowPixels::aboutPanel()
{
    WindowDriver driver;
    driver.chooseMenu({"Help", "About.."});
    const QImage shot = driver.grab();
    WindowDriver::keep(shot, QStringLiteral("about-panel"));
    QWidget *client = driver.clientArea();
    const QColor face = client->palette().color(QPalette::Button);

    // The 371-pixel picture leaves a 4-pixel strip of panel colour at the
    // right of the panel's inside.
    const QImage about = picture(driver, "Image4");
    QCOMPARE(about.width(), 371);
    QCOMPARE(WindowDriver::pixelAt(shot, {373, 150}, client), face);
    QCOMPARE(WindowDriver::pixelAt(shot, {100, 100}, client), about.pixelColor(99, 99));
}

void TestWindowPixels::scaledWithTheScreen()
{
    WindowDriver driver;
    const QImage shot = driver.grab();
    const qreal ratio = shot.devicePixelRatio();
    // The whole window grows in proportion; its layout stays in logical pixels.
    QCOMPARE(shot.size(), driver.window().size() * ratio);
    QCOMPARE(driver.clientArea()->size(), QSize(377, 337));
    QCOMPARE(driver.windowRect(driver.widget("rbmm")), QRect(337, 307, 49, 17));
}

QTEST_MAIN(TestWindowPixels)
#include "tst_windowpixels.moc"

// The Link menu and the web label: each asks the desktop's opener for exactly
// one page; without an opener the window keeps working. The label's hover look.
#include "RecordingLauncher.h"
#include "ScreenProbe.h"
#include "WindowDriver.h"

#include "catalogue/vendor.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace probe;

namespace {

// Whether any pixel of the label's text is drawn in this colour.
bool labelDrawnIn(const WindowDriver &driver, const QColor &color)
{
    QWidget *label = driver.widget("Label8");
    const QImage shot = label->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void eachLinkOpensOnePage_data();
    void eachLinkOpensOnePage();
    void missingBrowserLeavesWindowWorking();
    void labelHoverLook();
};

void TestLinks::eachLinkOpensOnePage_data()
{
    QTest::addColumn<QStringList>("menuPath"); // empty: click the web label
    QTest::addColumn<QString>("address");

    const QString home = QStringLiteral("http://") + QString::fromUtf8(catalogue::vendor::HomeHost);
    QTest::newRow("HomePage1") << QStringList{"Link", QString::fromUtf8(catalogue::vendor::HomeHost)} << home;
    QTest::newRow("IntegritySite1")
        << QStringList{"Link", QString::fromUtf8(catalogue::vendor::IntegrityHost)}
        << QStringLiteral("http://") + QString::fromUtf8(catalogue::vendor::IntegrityHost);
    QTest::newRow("WeatherSealSite1")
        << QStringList{"Link", QString::fromUtf8(catalogue::vendor::WeatherSealHost)}
        << QStringLiteral("http://") + QString::fromUtf8(catalogue::vendor::WeatherSealHost);
    QTest::newRow("Label8") << QStringList{} << home;
}

void TestLinks::eachLinkOpensOnePage()
{
    QFETCH(QStringList, menuPath);
    QFETCH(QString, address);

    RecordingLauncher launcher;
    WindowDriver driver;
    if (menuPath.isEmpty())
        driver.click("Label8");
    else
        driver.chooseMenu(menuPath);

    QCOMPARE(launcher.pages(), QStringList{address});
}

void TestLinks::missingBrowserLeavesWindowWorking()
{
    // A PATH on which no browser program can be found. The offscreen platform
    // has no opener at all; either way opening fails, and Qt says so. The real
    // program without an opener is run by links_without_browser.sh.
    QTemporaryDir emptyDir;
    QVERIFY(emptyDir.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", emptyDir.path().toLocal8Bit());

    WindowDriver driver; // with the desktop's real opener
    // The opener is asked once per link and fails.
    const QRegularExpression noBrowser(QStringLiteral("openUrl|web browser"));
    QTest::ignoreMessage(QtWarningMsg, noBrowser);
    QTest::ignoreMessage(QtWarningMsg, noBrowser);
    QElapsedTimer clock;
    clock.start();
    driver.click("Label8");
    driver.chooseMenu({"Link", QString::fromUtf8(catalogue::vendor::IntegrityHost)});
    const qint64 elapsed = clock.elapsed();
    qputenv("PATH", path);

    // Nothing waited for the missing program, and nothing was shown.
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!(window->isVisible() && window->inherits("QDialog")));
    driver.clickTitlePicture();
    QCOMPARE(startScreenActive(), StartScreenFlag::CatalogueBegun);
}

void TestLinks::labelHoverLook()
{
    WindowDriver driver;
    auto *label = driver.control<QLabel>("Label8");
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!labelDrawnIn(driver, blue));

    QTest::mouseMove(label, label->rect().center());
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), blue);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(labelDrawnIn(driver, blue));

    QTest::mouseMove(driver.widget("Image2"), QPoint(10, 10));
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), black);
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!labelDrawnIn(driver, blue));
    QVERIFY(labelDrawnIn(driver, black));

    QTest::mouseMove(label, label->rect().center() + QPoint(3, 0));
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), blue);
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"

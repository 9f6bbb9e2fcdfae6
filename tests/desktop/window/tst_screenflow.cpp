// The three screens and how a person moves between them: the title picture,
// Enter, the unit buttons, the about panel and Exit, with the picture's cursor
// and the keys that still act beneath the about panel.
#include "ScreenProbe.h"
#include "WindowDriver.h"

#include "window/widgets/TFlatRadioButton.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace probe;

namespace {

// QCOMPARE matches these texts character by character. The last two are one opening in both units:
// 2'-0" is 24 inches or 609.6 mm and 1'-6" is 18 inches or 457.2 mm, and the fractions are dropped
// to give 609 x 457.
const QString WeatherSeal = QStringLiteral("WEATHER SEAL");
const QString Integrity = QStringLiteral("INTEGRITY");
const QString Feet2016 = QStringLiteral("2'-0\" x 1'-6\"");
const QString Mm2016 = QStringLiteral("609 x 457");

// The data tables carry these values as plain ints, so a row casts them with int() to match its
// int columns, and the helpers below switch on the int again.
enum Setup { AtLaunch, Catalogue, CatalogueWithResult, AboutPanel, AfterAbout };
enum Action { ClickPicture, ClickFeet, ClickMm, ClickEnter, OpenAbout, ClickAboutPicture, Exit };
enum Screen { StartScreen, CatalogueScreen, AboutScreen, Closed };

// Brings a newly launched window to the starting point of a row through the same clicks and menu
// choices a person would use. It checks nothing itself, so a setup that goes wrong shows up later
// in verifyScreen().
void prepare(const WindowDriver &driver, int setup)
{
    switch (setup) {
    case AtLaunch:
        break;
    case Catalogue:
        driver.clickTitlePicture();
        break;
    case CatalogueWithResult:
        driver.clickTitlePicture();
        driver.click("Button1");
        break;
    case AboutPanel:
        driver.chooseMenu({"Help", "About.."});
        break;
    // The lookup before the About round trip matters: it leaves 2'-0" x 1'-6" in lbResult, so
    // later checks can tell a result that was kept from one that was cleared.
    case AfterAbout:
        driver.clickTitlePicture();
        driver.click("Button1");
        driver.chooseMenu({"Help", "About.."});
        driver.clickAboutPicture();
        break;
    }
}

// Performs the one step under test. Clicks are sent even where the button is disabled, as with
// ClickEnter at launch, because the rows also cover steps that must change nothing.
void act(const WindowDriver &driver, int action)
{
    switch (action) {
    case ClickPicture:
        driver.clickTitlePicture();
        break;
    case ClickFeet:
        driver.click("rbFeet");
        break;
    case ClickMm:
        driver.click("rbmm");
        break;
    case ClickEnter:
        driver.click("Button1");
        break;
    case OpenAbout:
        driver.chooseMenu({"Help", "About.."});
        break;
    case ClickAboutPicture:
        driver.clickAboutPicture();
        break;
    case Exit:
        driver.chooseMenu({"File", "Exit"});
        break;
    }
}

// The catalogue screen as it comes up: WEATHER SEAL, AWNING and 2016.
void verifyFreshCatalogue(const WindowDriver &driver)
{
    QCOMPARE(driver.entries("cboCompany"), (QStringList{WeatherSeal, Integrity}));
    QCOMPARE(driver.control<QComboBox>("cboCompany")->currentText(), WeatherSeal);
    QCOMPARE(driver.control<QComboBox>("cboType")->currentText(), QStringLiteral("AWNING"));
    QCOMPARE(driver.control<QComboBox>("cboSize")->currentText(), QStringLiteral("2016"));
    // Entry 1 of ImageListAWS belongs to AWNING; the start screen shows entry 0 of the same list,
    // so the index tells the two screens apart.
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 1));
    QVERIFY(samePicture(picture(driver, "Image3"), listPicture("ImageListAw", 0)));
    QVERIFY(!transparent(driver, "Image3"));
    QCOMPARE(driver.text("desc1"), QStringLiteral("1. Low-E glass사용"));
}

// Checks what marks out a screen, whichever way it was reached. A failed QCOMPARE or QVERIFY
// returns from this helper alone, so the calling test records the failure and still runs its next
// lines.
void verifyScreen(const WindowDriver &driver, int screen)
{
    // Closed comes first because the checks below need a visible window. QTRY_VERIFY keeps
    // processing events until the window has gone or its timeout runs out, so the close need not
    // be finished when act() returns.
    if (screen == Closed) {
        QTRY_VERIFY(!driver.window().isVisible());
        return;
    }
    QVERIFY(driver.window().isVisible());
    QWidget *panel = driver.widget("panelHelp");
    // Compared for every open screen, so a panel left showing over the start or catalogue screen
    // fails as well as one that is missing.
    QCOMPARE(panel->isVisible(), screen == AboutScreen);
    if (screen == AboutScreen) {
        QCOMPARE(panel->geometry(), driver.clientArea()->rect());
        QCOMPARE(driver.windowRect(driver.widget("Image4")), QRect(1, 1, 375, 335));
        // Opening the panel arms the start screen even when it is opened from the catalogue, where
        // the flag was 0 just before.
        QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
        return;
    }
    // The flag is left out of the checks from here on, because the start screen can also show
    // while the flag says CatalogueBegun, as spaceOnEnterBeneathAboutPanel() demonstrates. Callers
    // compare the flag themselves where it matters.
    const bool start = screen == StartScreen;
    QCOMPARE(driver.widget("Shape1")->isVisible(), !start);
    if (start) {
        QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 0));
        QVERIFY(samePicture(picture(driver, "Image3"), holderPicture("ImageAddr")));
        QVERIFY(transparent(driver, "Image3"));
        QCOMPARE(notes(driver), startNotes());
    } else {
        // These checks hold for whatever company, type and size is selected;
        // verifyFreshCatalogue() adds the default selection. An index of 0 or more rules out the
        // deselected lists that closing the about panel leaves behind.
        QVERIFY(driver.widget("Button1")->isEnabled());
        QCOMPARE(driver.entries("cboCompany"), (QStringList{WeatherSeal, Integrity}));
        QVERIFY(driver.control<QComboBox>("cboCompany")->currentIndex() >= 0);
        QVERIFY(!transparent(driver, "Image3"));
    }
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data to build the table for
// the slot of the same name. Each test, and each row of a table, creates its own WindowDriver and
// so begins at the launch state.
class TestScreenFlow : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void unitClickOnStartScreen_data();
    void unitClickOnStartScreen();
    void unitClickOnCatalogueScreen_data();
    void unitClickOnCatalogueScreen();
    void unitPressReleasedAwayDoesNothing();
    void unitClickAfterDoubleClickCutShortByMenu();
    void secondClickOnPictureKeepsCatalogue();
    void imageCursor_data();
    void imageCursor();
    void afterAboutListsKeepEntries();
    void afterAboutIntegrityIsLostOnNextStart();
    void afterAboutTypeChoiceShowsPlaceholder();
    void afterAboutSizeChoiceEmptiesDrawing();
    void emptyCompanyEntryAtLaunch();
    void emptySizeEntryAtLaunch();
    void arrowKeysActBeneathAboutPanel();
    void spaceOnEnterBeneathAboutPanel();
    void aboutPanelFromItself();
};

// In the flag column 1 stands for Armed and 0 for CatalogueBegun. An empty QString in the result
// column means that lbResult must be blank, since QString compares null and empty text as equal.
void TestScreenFlow::transitions_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("result");

    QTest::newRow("launch, picture")
        << int(AtLaunch) << int(ClickPicture) << int(CatalogueScreen) << 0 << QString();
    QTest::newRow("launch, Feet") << int(AtLaunch) << int(ClickFeet) << int(CatalogueScreen) << 0
                                  << QString();
    QTest::newRow("launch, mm") << int(AtLaunch) << int(ClickMm) << int(CatalogueScreen) << 0
                                << Mm2016;
    // Enter is disabled at launch but enabled after an About round trip, so the same click leaves
    // the start screen here and begins the catalogue in "after about, Enter".
    QTest::newRow("launch, Enter is disabled")
        << int(AtLaunch) << int(ClickEnter) << int(StartScreen) << 1 << QString();
    QTest::newRow("launch, About")
        << int(AtLaunch) << int(OpenAbout) << int(AboutScreen) << 1 << QString();
    // Closing leaves the flag as it was: 1 from launch, 0 from the catalogue and 1 again after an
    // About round trip, as the three Exit rows show.
    QTest::newRow("launch, Exit") << int(AtLaunch) << int(Exit) << int(Closed) << 1 << QString();
    // With the flag already at 0 the picture does not begin the catalogue again, so the looked-up
    // result must survive the click.
    QTest::newRow("catalogue, picture")
        << int(CatalogueWithResult) << int(ClickPicture) << int(CatalogueScreen) << 0 << Feet2016;
    QTest::newRow("catalogue, Enter")
        << int(Catalogue) << int(ClickEnter) << int(CatalogueScreen) << 0 << Feet2016;
    QTest::newRow("catalogue, Feet")
        << int(Catalogue) << int(ClickFeet) << int(CatalogueScreen) << 0 << Feet2016;
    QTest::newRow("catalogue, mm")
        << int(Catalogue) << int(ClickMm) << int(CatalogueScreen) << 0 << Mm2016;
    QTest::newRow("catalogue, About")
        << int(CatalogueWithResult) << int(OpenAbout) << int(AboutScreen) << 1 << Feet2016;
    QTest::newRow("catalogue, Exit")
        << int(Catalogue) << int(Exit) << int(Closed) << 0 << QString();
    // The setup closes nothing, so this click is the one that takes the panel away. It leads to
    // the start screen with the flag still armed.
    QTest::newRow("about, about picture")
        << int(AboutPanel) << int(ClickAboutPicture) << int(StartScreen) << 1 << QString();
    QTest::newRow("about, About again")
        << int(AboutPanel) << int(OpenAbout) << int(AboutScreen) << 1 << QString();
    QTest::newRow("after about, result stays")
        << int(AfterAbout) << int(OpenAbout) << int(AboutScreen) << 1 << Feet2016;
    // The setup leaves 2'-0" x 1'-6" in the label; beginning the catalogue again has to clear it.
    // The Enter row below expects the same, as that click begins the screen without looking
    // anything up.
    QTest::newRow("after about, picture")
        << int(AfterAbout) << int(ClickPicture) << int(CatalogueScreen) << 0 << QString();
    QTest::newRow("after about, Enter")
        << int(AfterAbout) << int(ClickEnter) << int(CatalogueScreen) << 0 << QString();
    // Feet is still the checked unit after the round trip, so a click on mm both begins the
    // catalogue and looks up, replacing the old feet text with 609 x 457.
    QTest::newRow("after about, mm")
        << int(AfterAbout) << int(ClickMm) << int(CatalogueScreen) << 0 << Mm2016;
    QTest::newRow("after about, Exit")
        << int(AfterAbout) << int(Exit) << int(Closed) << 1 << Feet2016;
}

// Runs one row as setup, action and checks. The label is read even when the window is closed or
// the panel covers it, which is how the rows see that a result stays underneath.
void TestScreenFlow::transitions()
{
    QFETCH(int, setup);
    QFETCH(int, action);
    QFETCH(int, screen);
    QFETCH(int, flag);
    QFETCH(QString, result);

    WindowDriver driver;
    prepare(driver, setup);
    act(driver, action);
    verifyScreen(driver, screen);
    QCOMPARE(startScreenActive(), StartScreenFlag(flag));
    QCOMPARE(driver.text("lbResult"), result);
    // Rows starting from Catalogue are included although their setup began the screen, because
    // Enter and the unit buttons must leave the default selection alone.
    if (screen == CatalogueScreen && setup != CatalogueWithResult)
        verifyFreshCatalogue(driver);
}

void TestScreenFlow::unitClickOnStartScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("feetChecked");

    // The checked button only begins the catalogue screen; the unchecked one
    // goes on to a second run that looks up in its unit.
    QTest::newRow("Feet") << "rbFeet" << false << QString() << true;
    QTest::newRow("mm") << "rbmm" << false << Mm2016 << false;
    // The second press of a double click clicks nothing.
    QTest::newRow("Feet, double click") << "rbFeet" << true << QString() << true;
    QTest::newRow("mm, double click") << "rbmm" << true << Mm2016 << false;
}

void TestScreenFlow::unitClickOnStartScreen()
{
    QFETCH(QString, button);
    QFETCH(bool, doubleClick);
    QFETCH(QString, result);
    QFETCH(bool, feetChecked);

    WindowDriver driver;
    // The temporary QByteArray lives until the end of the full expression, so the pointer from
    // constData() is valid during the call. Storing that pointer for later use would leave it
    // dangling.
    QWidget *unit = driver.widget(button.toLatin1().constData());
    QTest::mouseClick(unit, Qt::LeftButton, {}, unit->rect().center());
    if (doubleClick) {
        // The second press of a double click, as the platform reports it:
        // a press, then the double-click event, then the release.
        QTest::mousePress(unit, Qt::LeftButton, {}, unit->rect().center());
        QTest::mouseDClick(unit, Qt::LeftButton, {}, unit->rect().center());
        QTest::mouseRelease(unit, Qt::LeftButton, {}, unit->rect().center());
    }

    verifyScreen(driver, CatalogueScreen);
    verifyFreshCatalogue(driver);
    QCOMPARE(driver.text("lbResult"), result);
    QCOMPARE(driver.control<TFlatRadioButton>("rbFeet")->isChecked(), feetChecked);
    // Comparing against the negation makes sure that exactly one of the two units is checked after
    // the click.
    QCOMPARE(driver.control<TFlatRadioButton>("rbmm")->isChecked(), !feetChecked);
    QCOMPARE(QApplication::focusWidget(), unit);
}

void TestScreenFlow::unitClickOnCatalogueScreen_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("result");

    // Feet is already checked here, yet the click must still write the result. On the start screen
    // the same click on a checked button writes none.
    QTest::newRow("Feet again") << QStringList{"rbFeet"} << Feet2016;
    QTest::newRow("to mm") << QStringList{"rbmm"} << Mm2016;
    QTest::newRow("mm again") << QStringList{"rbmm", "rbmm"} << Mm2016;
    QTest::newRow("back to Feet") << QStringList{"rbmm", "rbFeet"} << Feet2016;
    // The mm click writes 609 x 457, the TYPE choice before the next click empties the label, and
    // the disabled Inch button writes nothing, so the label ends blank.
    QTest::newRow("Inch is disabled") << QStringList{"rbmm", "rbInch"} << QString();
}

void TestScreenFlow::unitClickOnCatalogueScreen()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, result);

    WindowDriver driver;
    driver.clickTitlePicture();
    for (const QString &button : clicks) {
        // A TYPE choice empties the result, so each click has to write it anew.
        driver.chooseEntry("cboType", 0);
        // Without this check the final comparison could pass on text left over from the click
        // before, for example in the "mm again" row.
        QCOMPARE(driver.text("lbResult"), QString());
        driver.click(button.toLatin1().constData());
    }
    QCOMPARE(driver.text("lbResult"), result);
    QVERIFY(!driver.control<TFlatRadioButton>("rbInch")->isChecked());
}

// A double click on Feet during which Alt+H opens the Help menu, which takes
// the second release; after an About round trip one click on Feet begins the
// catalogue screen again.
void TestScreenFlow::unitClickAfterDoubleClickCutShortByMenu()
{
    WindowDriver driver;
    QWindow *window = driver.window().windowHandle();
    QWidget *feet = driver.widget("rbFeet");
    // The events go to the top-level window, so the centre of the button has to be expressed in
    // window coordinates.
    const QPoint at = feet->mapTo(&driver.window(), feet->rect().center());
    // A filter is used because the key must arrive in the middle of the double click, between the
    // second press and its release, and QTest::mouseDClick() sends that sequence in one call.
    struct AltHOnDoubleClick : QObject
    {
        QWindow *window;
        explicit AltHOnDoubleClick(QWindow *window) : window(window) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick)
                QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
            // Returning false lets the double-click event go on to the button after the key press,
            // so the button sees the press whose release the menu then takes.
            return false;
        }
    } altH(window);
    feet->installEventFilter(&altH);
    // Through the window, as the platform delivers them: press, release,
    // press (a double click), release.
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    // Taken off before the later click, so that no further double-click event can open the menu
    // again.
    feet->removeEventFilter(&altH);
    auto *help = driver.control<QMenu>("Help1");
    // Proves that the menu opened and is still up when the double click is over; otherwise the
    // test would pass without having met the interrupted case.
    QVERIFY(help->isVisible());
    // An open popup menu grabs the mouse, so it has to go before the menu choice and the clicks
    // that follow.
    help->close();
    verifyScreen(driver, CatalogueScreen);

    driver.chooseMenu({"Help", "About.."});
    driver.clickAboutPicture();
    // Checked on both sides of the click: Armed here and CatalogueBegun after it shows that this
    // single click did the work and was not swallowed as the rest of the interrupted double click.
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCOMPARE(startScreenActive(), StartScreenFlag::CatalogueBegun);
    verifyScreen(driver, CatalogueScreen);
}

// A unit button acts on a release inside it, so a press on mm that ends elsewhere must leave Feet
// checked, the flag armed and the start screen in place.
void TestScreenFlow::unitPressReleasedAwayDoesNothing()
{
    WindowDriver driver;
    driver.pressAndReleaseOutside("rbmm");
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
    QVERIFY(driver.control<TFlatRadioButton>("rbFeet")->isChecked());
    verifyScreen(driver, StartScreen);
}

void TestScreenFlow::secondClickOnPictureKeepsCatalogue()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    // The selection is moved away from the defaults on purpose. A catalogue begun afresh would
    // show WEATHER SEAL, AWNING and an empty result, so a restart by the second click could not go
    // unnoticed.
    driver.chooseEntry("cboCompany", Integrity);
    driver.chooseEntry("cboType", QStringLiteral("CASEMENT"));
    driver.click("rbmm");
    const QString result = driver.text("lbResult");
    const QImage typePicture = picture(driver, "Image2");
    // Guards the comparison below, which would also hold between two empty texts.
    QVERIFY(!result.isEmpty());

    driver.clickTitlePicture();
    QCOMPARE(driver.control<QComboBox>("cboCompany")->currentText(), Integrity);
    QCOMPARE(driver.control<QComboBox>("cboType")->currentText(), QStringLiteral("CASEMENT"));
    QCOMPARE(driver.text("lbResult"), result);
    QVERIFY(samePicture(picture(driver, "Image2"), typePicture));
    QVERIFY(driver.widget("Shape1")->isVisible());
}

// The rows pin down that the cursor changes on mouse use of the picture, not when the screen
// changes. Such use gives the hand while the start screen is armed and the arrow once the
// catalogue has begun.
void TestScreenFlow::imageCursor_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("cursor");

    const int hand = Qt::PointingHandCursor;
    const int arrow = Qt::ArrowCursor;
    QTest::newRow("at launch") << QStringList{} << hand;
    QTest::newRow("right click at launch") << QStringList{"right"} << hand;
    QTest::newRow("left click") << QStringList{"left"} << arrow;
    QTest::newRow("left click twice") << QStringList{"left", "left"} << arrow;
    QTest::newRow("right click on catalogue") << QStringList{"left", "right"} << arrow;
    // The start screen is armed again, but the arrow from the earlier left click stays until the
    // mouse is next used on the picture.
    QTest::newRow("after about") << QStringList{"left", "about", "close"} << arrow;
    QTest::newRow("after about, right click")
        << QStringList{"left", "about", "close", "right"} << hand;
    QTest::newRow("after about, middle click")
        << QStringList{"left", "about", "close", "middle"} << hand;
    QTest::newRow("after about, left released away")
        << QStringList{"left", "about", "close", "away"} << hand;
    // The right click comes first to bring the hand back. Without it the cursor would be an arrow
    // both before and after the left click, and the row would show nothing.
    QTest::newRow("after about, left click")
        << QStringList{"left", "about", "close", "right", "left"} << arrow;
    // The catalogue is begun without touching the picture, so the hand from launch remains; the
    // next row's right click then turns it into the arrow.
    QTest::newRow("catalogue begun by mm") << QStringList{"mm"} << hand;
    QTest::newRow("catalogue begun by mm, then right click") << QStringList{"mm", "right"} << arrow;
}

void TestScreenFlow::imageCursor()
{
    QFETCH(QStringList, steps);
    QFETCH(int, cursor);

    WindowDriver driver;
    // Steps run in order and are matched by word. A word without a branch is passed over silently,
    // so a new step in the table needs its branch here too.
    for (const QString &step : steps) {
        if (step == QLatin1String("left"))
            driver.click("Image2");
        else if (step == QLatin1String("right"))
            driver.click("Image2", Qt::RightButton);
        else if (step == QLatin1String("middle"))
            driver.click("Image2", Qt::MiddleButton);
        else if (step == QLatin1String("away"))
            driver.pressAndReleaseOutside("Image2");
        else if (step == QLatin1String("about"))
            driver.chooseMenu({"Help", "About.."});
        else if (step == QLatin1String("close"))
            driver.clickAboutPicture();
        else if (step == QLatin1String("mm"))
            driver.click("rbmm");
    }
    QCOMPARE(int(driver.widget("Image2")->cursor().shape()), cursor);
}

void TestScreenFlow::afterAboutListsKeepEntries()
{
    WindowDriver driver;
    prepare(driver, AfterAbout);
    QCOMPARE(driver.entries("cboCompany"), (QStringList{WeatherSeal, Integrity}));
    QCOMPARE(driver.entries("cboSize"), (QStringList{"2016", "2020", "2416", "2420"}));
    QCOMPARE(driver.entries("cboType").size(), 10);
    for (const char *list : {"cboCompany", "cboType", "cboSize"}) {
        // Index -1 means that no entry is selected. The text alone could not tell this from a
        // selected empty entry, which would have an index of 0 or more.
        QCOMPARE(driver.control<QComboBox>(list)->currentIndex(), -1);
        QCOMPARE(driver.control<QComboBox>(list)->currentText(), QString());
    }
    QCOMPARE(driver.text("lbResult"), Feet2016);
    QVERIFY(driver.widget("Button1")->isEnabled());
}

void TestScreenFlow::afterAboutIntegrityIsLostOnNextStart()
{
    WindowDriver driver;
    prepare(driver, AfterAbout);
    driver.chooseEntry("cboCompany", Integrity);
    // The INTEGRITY cascade runs, but the start screen stays armed.
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
    QVERIFY(!driver.widget("Shape1")->isVisible());
    QCOMPARE(driver.control<QComboBox>("cboSize")->currentText(), QStringLiteral("IAWN2519"));
    QCOMPARE(driver.text("desc4"), QStringLiteral("4. ULTREX소재 사용"));
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListINTE", 0));

    // Enter finds the flag armed, so it begins the catalogue instead of looking up: the company
    // returns to WEATHER SEAL, and the 2'-0" x 1'-6" kept from before the panel is cleared.
    driver.click("Button1");
    verifyScreen(driver, CatalogueScreen);
    verifyFreshCatalogue(driver);
    QCOMPARE(driver.text("lbResult"), QString());
}

void TestScreenFlow::afterAboutTypeChoiceShowsPlaceholder()
{
    WindowDriver driver;
    prepare(driver, AfterAbout);
    // The type is chosen while cboCompany is at -1, and the outcome is the placeholder, blank
    // notes and no sizes. With a company selected, BAY has ten sizes, as
    // arrowKeysActBeneathAboutPanel() shows.
    driver.chooseEntry("cboType", QStringLiteral("BAY"));
    QVERIFY(samePicture(picture(driver, "Image2"), holderPicture("noimage")));
    QCOMPARE(notes(driver), (QStringList{"", "", "", ""}));
    QCOMPARE(driver.entries("cboSize"), QStringList{});
    QCOMPARE(driver.control<QComboBox>("cboType")->currentText(), QStringLiteral("BAY"));
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);

    driver.clickTitlePicture();
    verifyScreen(driver, CatalogueScreen);
    verifyFreshCatalogue(driver);
}

void TestScreenFlow::afterAboutSizeChoiceEmptiesDrawing()
{
    WindowDriver driver;
    prepare(driver, AfterAbout);
    driver.chooseEntry("cboSize", QStringLiteral("2020"));
    // The drawing becomes a null image, not the noimage placeholder that a type choice brings up
    // in Image2.
    QVERIFY(picture(driver, "Image3").isNull());
    QVERIFY(!transparent(driver, "Image3"));
    // The rest of the start screen stays.
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 0));
    QCOMPARE(notes(driver), startNotes());
    QCOMPARE(driver.text("lbResult"), Feet2016);
}

void TestScreenFlow::emptyCompanyEntryAtLaunch()
{
    WindowDriver driver;
    // At launch entry 0 of this list is an empty text. Choosing it empties the two dependent
    // lists, yet leaves the start screen armed, so the picture can still begin a full catalogue.
    driver.chooseEntry("cboCompany", 0);
    QCOMPARE(driver.entries("cboType"), QStringList{});
    QCOMPARE(driver.entries("cboSize"), QStringList{});
    QVERIFY(samePicture(picture(driver, "Image2"), holderPicture("noimage")));
    QVERIFY(picture(driver, "Image3").isNull());
    QCOMPARE(notes(driver), (QStringList{"", "", "", ""}));
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);

    driver.clickTitlePicture();
    verifyScreen(driver, CatalogueScreen);
    verifyFreshCatalogue(driver);
}

void TestScreenFlow::emptySizeEntryAtLaunch()
{
    WindowDriver driver;
    driver.chooseEntry("cboSize", 0);
    QVERIFY(picture(driver, "Image3").isNull());
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 0));
    QCOMPARE(notes(driver), startNotes());
    // This is a list holding one empty text, the state at launch, and not a list without entries
    // as after an empty company choice. It shows that a size choice does not reach back to the
    // types.
    QCOMPARE(driver.entries("cboType"), QStringList{QString()});
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
}

void TestScreenFlow::arrowKeysActBeneathAboutPanel()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    driver.chooseEntry("cboType", QStringLiteral("AWNING"));
    // Choosing an entry gives the list the focus, and the check after the menu choice shows that
    // the panel does not take it over. That is why keys still reach the list underneath.
    QCOMPARE(QApplication::focusWidget(), driver.widget("cboType"));
    driver.chooseMenu({"Help", "About.."});
    QCOMPARE(QApplication::focusWidget(), driver.widget("cboType"));

    // AWNING is entry 0, so one Down reaches BAY at entry 1. From a deselected list it would land
    // on AWNING instead, which shows that the selection is dropped when the panel closes, not when
    // it opens.
    driver.keyOnList("cboType", Qt::Key_Down);
    QCOMPARE(driver.control<QComboBox>("cboType")->currentText(), QStringLiteral("BAY"));
    QCOMPARE(driver.entries("cboSize").size(), 10);
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 2));
    QVERIFY(driver.widget("panelHelp")->isVisible());
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);

    driver.clickAboutPicture();
    verifyScreen(driver, StartScreen);
}

void TestScreenFlow::spaceOnEnterBeneathAboutPanel()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    driver.click("Button1");
    QCOMPARE(QApplication::focusWidget(), driver.widget("Button1"));
    driver.chooseMenu({"Help", "About.."});

    // The key is sent straight to the button, as the panel covers it. Opening the panel armed the
    // start screen, so this press begins the catalogue and clears the earlier result.
    QTest::keyClick(driver.widget("Button1"), Qt::Key_Space);
    // The catalogue screen began afresh beneath the panel.
    QCOMPARE(startScreenActive(), StartScreenFlag::CatalogueBegun);
    QVERIFY(driver.widget("panelHelp")->isVisible());
    QCOMPARE(driver.text("lbResult"), QString());

    driver.clickAboutPicture();
    verifyScreen(driver, StartScreen);
    // Closing the panel brings back the look of the start screen but does not arm it; arming
    // happens on opening. Screen and flag therefore disagree from here on.
    QCOMPARE(startScreenActive(), StartScreenFlag::CatalogueBegun);

    // With the flag at 0, the picture only shows the backdrop...
    driver.clickTitlePicture();
    QVERIFY(driver.widget("Shape1")->isVisible());
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 0));
    QCOMPARE(driver.control<QComboBox>("cboCompany")->currentIndex(), -1);
    // ...and Enter looks up lists without a selection: nothing.
    driver.click("Button1");
    QCOMPARE(driver.text("lbResult"), QString());
    QVERIFY(showsListPicture(picture(driver, "Image2"), "ImageListAWS", 0));
}

void TestScreenFlow::aboutPanelFromItself()
{
    WindowDriver driver;
    driver.chooseMenu({"Help", "About.."});
    driver.chooseMenu({"Help", "About.."});
    verifyScreen(driver, AboutScreen);
    // One click is enough after two About choices, so opening the panel a second time does not
    // stack another one.
    driver.clickAboutPicture();
    verifyScreen(driver, StartScreen);
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
}

// Supplies main() with an application object. The .moc file has to be included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestScreenFlow)
#include "tst_screenflow.moc"

// The main window as created and first shown: frame, controls in their
// places, painting order, fonts, menu, initial state and what assistive
// technology reads from it.
#include "WindowDriver.h"

#include "catalogue/vendor.h"
#include "window/widgets/TFlatRadioButton.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// A widget without an accessible interface gives an empty string, so the caller's comparison fails
// with a readable message instead of the test crashing on a null pointer.
QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QString();
}

} // namespace

// QtTest calls the private slots one by one and runs a test once per row of the slot named after
// it with _data appended; QFETCH reads the row's values back by column name. Each test function
// creates a WindowDriver of its own, so changes it makes to the controls do not carry over into
// the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so the interfaces that accessibility() queries
    // are in place before a window is created.
    void initTestCase() { installWidgetAccessibility(); }

    void frameIsFixedAndCaptioned();
    void controlGeometry_data();
    void controlGeometry();
    void autoSizedLabelsKeepTheirAnchor_data();
    void autoSizedLabelsKeepTheirAnchor();
    void paintingOrder_data();
    void paintingOrder();
    void fonts_data();
    void fonts();
    void stateAsCreated();
    void stateWhenFirstShown();
    void startScreenNotesFitTheNotesBox();
    void menuItems_data();
    void menuItems();
    void mnemonicsAreUniquePerMenu();
    void accessibility();
};

void TestMainWindow::frameIsFixedAndCaptioned()
{
    WindowDriver driver;
    THeaderForm &window = driver.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tevrin"));
    QCOMPARE(driver.clientArea()->size(), QSize(377, 337));
    // The client area begins directly below the menu bar; positions in the tables below count from
    // its top-left corner, not from the window's.
    QCOMPARE(driver.clientArea()->y(), window.menuBar()->height());
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Centred on the screen when first shown.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // The distance is the horizontal plus the vertical offset. One pixel off in both directions
    // gives 2 and passes, which leaves room for rounding when odd sizes are halved; two across and
    // one down gives 3 and fails.
    QVERIFY2(
        (window.frameGeometry().center() - screenCentre).manhattanLength() <= 2,
        qPrintable(QStringLiteral("window centre %1,%2")
                       .arg(window.frameGeometry().center().x())
                       .arg(window.frameGeometry().center().y()) +
                   QStringLiteral(" screen %1,%2").arg(screenCentre.x()).arg(screenCentre.y())));

    // The user cannot make it bigger or smaller.
    window.resize(600, 500);
    // Lets events queued by the resize run first, so a late layout change would still be caught.
    QTest::qWait(0);
    QCOMPARE(driver.clientArea()->size(), QSize(377, 337));
}

// Rows may reach beyond the 377 x 337 client area: Image1 is 513 x 486, flatpnWindow starts at
// -8,-3, and panelHelp starts at x 379, past the right edge. The rectangles record placement, not
// what can be seen.
void TestMainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    // Window positions: relative to the client area.
    const struct
    {
        const char *name;
        int x, y, w, h;
    } rows[] = {
        {"Image1", 0, 0, 513, 486},        {"flatpnWindow", -8, -3, 425, 505},
        {"Bevel1", 6, 4, 223, 241},        {"Image2", 7, 5, 220, 239},
        {"Bevel2", 236, 5, 136, 114},      {"Shape1", 238, 6, 132, 111},
        {"Image3", 237, 6, 134, 113},      {"cboCompany", 236, 133, 141, 22},
        {"cboType", 236, 169, 141, 22},    {"cboSize", 236, 206, 141, 22},
        {"Panel1", 235, 249, 140, 23},     {"Panel2", 6, 251, 222, 63},
        {"FlatPanel1", 235, 304, 139, 21}, {"Button1", 234, 276, 142, 24},
        {"lbResult", 236, 254, 137, 13},   {"desc3", 8, 278, 216, 12},
        {"desc2", 124, 257, 101, 16},      {"desc4", 8, 292, 217, 12},
        {"rbInch", 288, 307, 51, 17},      {"rbFeet", 240, 307, 42, 17},
        {"rbmm", 337, 307, 49, 17},        {"panelHelp", 379, 115, 370, 351},
        {"Image4", 380, 116, 368, 349},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << QRect(row.x, row.y, row.w, row.h);
}

void TestMainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    WindowDriver driver;
    // The byte array made by toLatin1() lives until the end of this statement, long enough for the
    // lookup; keeping its constData() pointer for a later line would leave it dangling.
    QWidget *control = driver.widget(name.toLatin1().constData());
    QVERIFY(control);
    QCOMPARE(driver.windowRect(control), rect);
}

void TestMainWindow::autoSizedLabelsKeepTheirAnchor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<int>("anchorX"); // left edge, or where right-aligned ones end
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rightLimit"); // a left-anchored label never ends past it; 0: none

    // The values must follow the order of the columns above. A plain literal is stored as a
    // QString, which is what the name and text columns expect.
    QTest::newRow("lbCompany") << "lbCompany" << true << 375 << 119 << "COMPANY" << 0;
    QTest::newRow("lbType") << "lbType" << true << 375 << 156 << "TYPE" << 0;
    QTest::newRow("lbSize") << "lbSize" << true << 375 << 192 << "SIZE" << 0;
    // The limit matters here: from 262 to 375 there are 113 pixels. A text 120 pixels wide has to
    // start at 255 instead, while one of 100 stays at 262.
    QTest::newRow("Label1") << "Label1" << false << 262 << 231 << "ROUGH OPENING SIZE" << 375;
    QTest::newRow("Label8") << "Label8" << false << 63 << 317 << QString::fromUtf8(catalogue::vendor::HomeHost)
                            << 0;
    QTest::newRow("desc1") << "desc1" << false << 8 << 260
                           << QString(6, QLatin1Char(' ')) +
                                  QString::fromUtf8(catalogue::vendor::PostalAddress)
                           << 0;
}

void TestMainWindow::autoSizedLabelsKeepTheirAnchor()
{
    QFETCH(QString, name);
    QFETCH(bool, rightAligned);
    QFETCH(int, anchorX);
    QFETCH(int, y);
    QFETCH(QString, text);
    QFETCH(int, rightLimit);

    WindowDriver driver;
    auto *label = driver.control<QLabel>(name.toLatin1().constData());
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const QRect rect = driver.windowRect(label);
    QCOMPARE(rect.y(), y);
    // Sized to the text: all of it shows, and no more.
    const QFontMetrics metrics(label->font());
    // x plus width is the first column past the label; QRect::right() would be one less and miss
    // the anchor of 375.
    if (rightAligned)
        QCOMPARE(rect.x() + rect.width(), anchorX);
    else if (rightLimit > 0)
        QCOMPARE(rect.left(), std::min(anchorX, rightLimit - metrics.horizontalAdvance(text)));
    else
        QCOMPARE(rect.left(), anchorX);
    QCOMPARE(rect.width(), metrics.horizontalAdvance(text));
    QVERIFY(rect.height() >= metrics.height());
}

void TestMainWindow::paintingOrder_data()
{
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    QTest::newRow("background under everything") << "Image1"
                                                 << "flatpnWindow";
    QTest::newRow("about panel over the screen") << "flatpnWindow"
                                                 << "panelHelp";
    QTest::newRow("labels under pictures") << "Label8"
                                           << "Image2";
    QTest::newRow("frame under its picture") << "Bevel1"
                                             << "Image2";
    QTest::newRow("backdrop under the size picture") << "Shape1"
                                                     << "Image3";
    QTest::newRow("pictures under lists") << "Image3"
                                          << "cboCompany";
    QTest::newRow("captions under lists") << "lbCompany"
                                          << "cboCompany";
    QTest::newRow("address over the second note") << "desc2"
                                                  << "desc1";
    QTest::newRow("fax over the telephone line") << "desc3"
                                                 << "desc4";
}

void TestMainWindow::paintingOrder()
{
    QFETCH(QString, below);
    QFETCH(QString, above);
    WindowDriver driver(false);
    QWidget *lower = driver.widget(below.toLatin1().constData());
    QWidget *upper = driver.widget(above.toLatin1().constData());
    QVERIFY(lower && upper);
    // Positions in a child list compare only within one parent. Qt paints overlapping siblings in
    // list order, so the higher index lies on top; a raise() or lower() in the window's code would
    // change it.
    QCOMPARE(lower->parentWidget(), upper->parentWidget());
    const QObjectList &siblings = lower->parentWidget()->children();
    QVERIFY(siblings.indexOf(lower) < siblings.indexOf(upper));
}

void TestMainWindow::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");

    QTest::newRow("caption") << "lbCompany" << 11 << true << false;
    QTest::newRow("rough opening caption") << "Label1" << 11 << true << false;
    QTest::newRow("web label") << "Label8" << 15 << false << true;
    QTest::newRow("list") << "cboType" << 11 << false << false;
    QTest::newRow("result") << "lbResult" << 12 << true << false;
    QTest::newRow("note") << "desc1" << 11 << false << false;
    QTest::newRow("button") << "Button1" << 12 << true << false;
    QTest::newRow("unit button") << "rbmm" << 11 << false << false;
    QTest::newRow("window") << "HeaderForm" << 11 << false << false;
}

void TestMainWindow::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);

    WindowDriver driver(false);
    // findChild() searches descendants and would not return the window itself, so that row takes
    // the window directly.
    QWidget *control = name == QLatin1String("HeaderForm")
                           ? &driver.window()
                           : driver.widget(name.toLatin1().constData());
    QVERIFY(control);
    const QFont font = control->font();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // The pinned faces are the ones actually drawn, Hangul included.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(font.families().contains(QStringLiteral("NanumGothic")));
    // QFont keeps the families that were asked for, while QFontInfo reports the one matched.
    // Asking for NanumGothic alone, without another face ahead of it, shows whether it is
    // available; otherwise a substitute's name comes back.
    QFont korean = font;
    korean.setFamilies({QStringLiteral("NanumGothic")});
    QCOMPARE(QFontInfo(korean).family(), QStringLiteral("NanumGothic"));
}

// Checks the window between construction and its first showing; stateWhenFirstShown() covers what
// showing changes: the flag goes from CatalogueBegun to Armed and Shape1 is no longer to be seen.
void TestMainWindow::stateAsCreated()
{
    WindowDriver driver(false);
    QCOMPARE(startScreenActive(), StartScreenFlag::CatalogueBegun);
    // isHidden() is used because isVisible() is false for every child while the window itself is
    // not on screen.
    QVERIFY(!driver.widget("Shape1")->isHidden());
    QVERIFY(driver.widget("panelHelp")->isHidden());
    QVERIFY(!driver.widget("Image1")->isHidden());
}

void TestMainWindow::stateWhenFirstShown()
{
    WindowDriver driver;
    QCOMPARE(startScreenActive(), StartScreenFlag::Armed);
    QVERIFY(!driver.widget("Shape1")->isVisible());
    QVERIFY(!driver.widget("panelHelp")->isVisible());
    // Focus starts on rbmm although rbFeet is the checked button, so focus and choice are separate
    // here.
    QCOMPARE(QApplication::focusWidget(), driver.widget("rbmm"));

    for (const char *list : {"cboCompany", "cboType", "cboSize"}) {
        auto *box = driver.control<QComboBox>(list);
        // The list is not empty: it holds one blank entry, and the current index of -1 means that
        // not even this one is selected.
        QCOMPARE(driver.entries(list), QStringList{QString()});
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->isEditable(), false);
    }
    QCOMPARE(driver.text("lbResult"), QString());
    QCOMPARE(driver.text("desc1"),
             QString(6, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::PostalAddress));
    QCOMPARE(driver.text("desc2"), QString());
    QCOMPARE(driver.text("desc3"),
             QString(15, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::TelephoneLine));
    QCOMPARE(driver.text("desc4"),
             QString(15, QLatin1Char(' ')) + QString::fromUtf8(catalogue::vendor::FaxLine));

    auto *enter = driver.control<QPushButton>("Button1");
    QCOMPARE(enter->text(), QStringLiteral("Enter"));
    QVERIFY(!enter->isEnabled());
    QVERIFY(!enter->isDefault());

    auto *feet = driver.control<TFlatRadioButton>("rbFeet");
    auto *inch = driver.control<TFlatRadioButton>("rbInch");
    auto *mm = driver.control<TFlatRadioButton>("rbmm");
    QVERIFY(feet->isChecked() && feet->isEnabled());
    QVERIFY(!inch->isChecked() && !inch->isEnabled());
    QVERIFY(!mm->isChecked() && mm->isEnabled());
    QCOMPARE(inch->color(), QColor(192, 192, 192));
    QCOMPARE(inch->colorBorder(), QColor(128, 128, 128));
    QCOMPARE(driver.widget("Image2")->cursor().shape(), Qt::PointingHandCursor);
}

// Each note's text ends inside the notes box's bevel, so no line is cut off
// at the box's edge; a note's label may be wider than its text.
void TestMainWindow::startScreenNotesFitTheNotesBox()
{
    WindowDriver driver;
    QWidget *box = driver.widget("Panel2");
    // The box's right bevel is its last pixel column; keep one pixel clear of it.
    const int limit = box->width() - 2;
    for (const char *name : {"desc1", "desc2", "desc3", "desc4"}) {
        auto *note = driver.control<QLabel>(name);
        // x() counts from the note's parent, so the sum compares with the box's width only while
        // the notes are children of the box.
        const int end = note->x() + note->fontMetrics().horizontalAdvance(note->text());
        QVERIFY2(end <= limit, qPrintable(QStringLiteral("%1 ends at %2, past %3")
                                              .arg(QLatin1String(name))
                                              .arg(end)
                                              .arg(limit)));
    }
}

// Captions are listed without their ampersands and in menu order; the empty one in File stands for
// the separator.
void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("menu bar") << "MainMenu1" << QStringList{"File", "Option", "Link", "Help"}
                              << QStringList{};
    QTest::newRow("File") << "File1" << QStringList{"Print", "", "Exit"} << QStringList{"Print"};
    QTest::newRow("Option") << "Option1" << QStringList{"Background"} << QStringList{};
    QTest::newRow("Background") << "s1" << QStringList{"None",           "Douglas Fir",
                                                       "Hem Fir",        "Spruce Pine Fir",
                                                       "Red Cedar",      "White Oak",
                                                       "EngelmannSpruce"}
                                << QStringList{};
    QTest::newRow("Link") << "Link1"
                          << QStringList{QString::fromUtf8(catalogue::vendor::HomeHost),
                                         QString::fromUtf8(catalogue::vendor::IntegrityHost),
                                         QString::fromUtf8(catalogue::vendor::WeatherSealHost)}
                          << QStringList{};
    QTest::newRow("Help") << "Help1" << QStringList{"About.."} << QStringList{};
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, disabled);

    WindowDriver driver(false);
    // The menu bar is not a QMenu, so the object-name lookup cannot find it; the cast gives both
    // branches the common type QWidget, whose actions() is all that is needed.
    QWidget *holder = menu == QLatin1String("MainMenu1")
                          ? static_cast<QWidget *>(driver.window().menuBar())
                          : driver.window().findChild<QMenu *>(menu);
    QVERIFY(holder);
    QStringList shown;
    for (QAction *action : holder->actions()) {
        QString caption = action->text();
        caption.remove(QLatin1Char('&'));
        shown << caption;
        // The separator takes part too: its empty caption is not in the disabled list, so it must
        // report itself enabled.
        QCOMPARE(action->isEnabled(), !disabled.contains(caption));
        QVERIFY(!action->isCheckable());
        QVERIFY(action->icon().isNull());
        QVERIFY(action->shortcut().isEmpty());
        // File's items carry no mnemonic; every other item has one.
        if (!action->isSeparator())
            QCOMPARE(action->text().contains(QLatin1Char('&')), menu != QLatin1String("File1"));
    }
    QCOMPARE(shown, captions);
}

void TestMainWindow::mnemonicsAreUniquePerMenu()
{
    WindowDriver driver(false);
    QList<QWidget *> menus{driver.window().menuBar()};
    // findChildren() searches recursively, so the Background submenu is checked as well as the
    // menus on the bar.
    for (QMenu *menu : driver.window().findChildren<QMenu *>())
        menus << menu;
    for (QWidget *menu : menus) {
        // A fresh set for each menu: the same letter may serve in two menus, but not twice in one.
        QSet<QChar> letters;
        for (QAction *action : menu->actions()) {
            const qsizetype at = action->text().indexOf(QLatin1Char('&'));
            if (at < 0)
                continue;
            // In "&File" the ampersand is at 0 and the letter at 1 is F. Upper case makes f and F
            // clash, as they are the same key. An ampersand ending a caption would put at + 1 out
            // of range.
            const QChar letter = action->text().at(at + 1).toUpper();
            QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
            letters.insert(letter);
        }
    }
}

void TestMainWindow::accessibility()
{
    WindowDriver driver;
    // Order matters: the click on the title picture leaves the start screen, where the lists are
    // blank and there is no result, and the click on rbmm then selects millimetres. The values
    // below hold only after both.
    driver.clickTitlePicture();
    driver.click("rbmm");

    QCOMPARE(accessibleText(driver.widget("lbResult"), QAccessible::Name),
             QStringLiteral("609 x 457"));
    QCOMPARE(accessibleText(driver.widget("lbCompany"), QAccessible::Name),
             QStringLiteral("COMPANY"));
    QCOMPARE(accessibleText(driver.widget("cboCompany"), QAccessible::Value),
             QStringLiteral("WEATHER SEAL"));
    QCOMPARE(accessibleText(driver.widget("cboSize"), QAccessible::Value), QStringLiteral("2016"));
    QCOMPARE(accessibleText(driver.widget("Button1"), QAccessible::Name), QStringLiteral("Enter"));

    QAccessibleInterface *mm = QAccessible::queryAccessibleInterface(driver.widget("rbmm"));
    QVERIFY(mm);
    QCOMPARE(mm->role(), QAccessible::RadioButton);
    QCOMPARE(mm->text(QAccessible::Name), QStringLiteral("mm"));
    QVERIFY(mm->state().checked);
    // rbFeet was checked when the window was first shown, so this proves that choosing mm released
    // it.
    QAccessibleInterface *feet = QAccessible::queryAccessibleInterface(driver.widget("rbFeet"));
    QVERIFY(!feet->state().checked);

    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(driver.widget("Image2"));
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    // The wording of the picture's name is left open; it only has to exist, since a picture has no
    // text of its own to read out.
    QVERIFY(!picture->text(QAccessible::Name).isEmpty());
}

// Supplies main() with a QApplication. The class uses Q_OBJECT inside a .cpp file, so the moc
// output must be included after it, or linking fails for want of its meta-object code.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Tests how TFlatRadioButton raises clicks, moves focus, groups its check marks and colours its
 * face, mostly on a small box of three buttons. Each click is logged as caption, colon and the
 * check marks at that moment, so one string shows both the order of signals and the state a slot
 * would see. A new box is built and shown before each case, with Feet checked and an empty log.
 * Some tests send events straight to a button, others go through the window where Qt's own routing
 * of the pointer matters.
 */
#include "window/widgets/TFlatRadioButton.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The unit box of the window: Inch (disabled), Feet (checked) and mm in one
// group. Every clicked() is logged with the check marks seen at that moment.
class UnitBox : public QWidget
{
public:
    UnitBox()
    {
        resize(160, 40);
        inch = addButton("Inch", {53, 3, 51, 17});
        feet = addButton("Feet", {5, 3, 42, 17});
        mm = addButton("mm", {102, 3, 49, 17});
        inch->setEnabled(false);
        // The log is already connected here, so the tests that expect it to be empty also rely on
        // setChecked() raising no click.
        feet->setChecked(true);
    }

    // A button added later by a test is logged too, but checkMarks() and byCaption() look only at
    // the three members.
    TFlatRadioButton *addButton(const QString &caption, const QRect &geometry)
    {
        auto *button = new TFlatRadioButton(this);
        button->setText(caption);
        button->setGeometry(geometry);
        // The marks are read while the signal is being delivered, so the entry holds the state a
        // slot sees and not the final one.
        connect(button, &TFlatRadioButton::clicked, this,
                [this, caption] { log << caption + ":" + checkMarks(); });
        return button;
    }

    // One digit per button in the order Inch, Feet, mm: "010" means that Feet alone is checked.
    // All three pointers are read, so the constructor has to have set them.
    QString checkMarks() const
    {
        QString marks;
        for (const TFlatRadioButton *button : {inch, feet, mm})
            marks += button->isChecked() ? '1' : '0';
        return marks;
    }

    // Returns null when none of the three has the caption; the data rows use only "Feet" and "mm".
    TFlatRadioButton *byCaption(const QString &caption) const
    {
        for (TFlatRadioButton *button : {inch, feet, mm}) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    // The buttons are children of the box, which deletes them.
    TFlatRadioButton *inch = nullptr;
    TFlatRadioButton *feet = nullptr;
    TFlatRadioButton *mm = nullptr;
    QStringList log;
};

class TestTFlatRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_box.reset(); }

    void clickOrder_data();
    void clickOrder();
    void doubleClickRaisesNoSecondClick_data();
    void doubleClickRaisesNoSecondClick();
    void clickAfterADoubleClickCutShortByAPopup();
    void releaseAwayDoesNothing();
    void disabledButtonReactsToNothing();
    void keysMoveFocusButNeverCheck();
    void tabStopsOnlyAtTheCheckedButton();
    void groupIsParentAndGroupIndex();
    void faceFollowsPointerAndButton();
    void checkedDotTurnsShadowWhenDisabled();

private:
    // Grabs the button alone, so (5, 7) is in its own coordinates, wherever it stands in the box.
    static QRgb circleCentre(QWidget *button) { return button->grab().toImage().pixel(5, 7); }

    std::unique_ptr<UnitBox> m_box;
};

// The window is shown but not activated here; the tests that depend on keyboard focus do that
// themselves.
void TestTFlatRadioButton::init()
{
    m_box = std::make_unique<UnitBox>();
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

// A click on an unchecked button raises clicked() twice, before and after the mark moves: "mm:010"
// still shows Feet checked, "mm:001" shows mm. A button already checked has no mark to move and
// raises it once.
void TestTFlatRadioButton::clickOrder_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("marksAfter");

    // Check marks are Inch, Feet, mm.
    QTest::newRow("checked button: one click") << "Feet" << QStringList{"Feet:010"} << "010";
    QTest::newRow("unchecked button: old marks, then new")
        << "mm" << QStringList{"mm:010", "mm:001"} << "001";
}

void TestTFlatRadioButton::clickOrder()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, log);
    QFETCH(QString, marksAfter);

    TFlatRadioButton *button = m_box->byCaption(caption);
    QSignalSpy spy(button, &TFlatRadioButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 8));

    QCOMPARE(m_box->log, log);
    // A second receiver has to count as many signals as the log has entries.
    QCOMPARE(spy.count(), log.size());
    QCOMPARE(m_box->checkMarks(), marksAfter);
    QVERIFY(button->hasFocus());
}

// The expected logs are those of one single click, so the second press and release must add
// nothing.
void TestTFlatRadioButton::doubleClickRaisesNoSecondClick_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("checked button") << "Feet" << QStringList{"Feet:010"};
    QTest::newRow("unchecked button") << "mm" << QStringList{"mm:010", "mm:001"};
}

void TestTFlatRadioButton::doubleClickRaisesNoSecondClick()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, log);

    TFlatRadioButton *button = m_box->byCaption(caption);
    const QPoint at(20, 8);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    // Sent to a widget, mouseDClick delivers just the double-click event. The first click and the
    // last release are therefore sent on their own.
    QTest::mouseDClick(button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);

    QCOMPARE(m_box->log, log);
}

// The second press of a double click whose release goes to a menu that opened
// in between (Alt+H while the button is held): the next click is a click.
void TestTFlatRadioButton::clickAfterADoubleClickCutShortByAPopup()
{
    QWindow *window = m_box->windowHandle();
    TFlatRadioButton *feet = m_box->feet;
    // The events go to the window, so the point inside Feet has to be turned into window
    // coordinates.
    const QPoint at = feet->mapTo(m_box.get(), QPoint(20, 8));
    QMenu menu;
    menu.addAction(QStringLiteral("About.."));
    struct PopupOnDoubleClick : QObject
    {
        QMenu *menu;
        explicit PopupOnDoubleClick(QMenu *menu) : menu(menu) {}
        // Opens the menu before the button sees the double click. Returning false passes the event
        // on, so the button still handles the press but misses the release. popup() returns at
        // once, which lets the event sequence go on.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick)
                menu->popup(QPoint(0, 0));
            return false;
        }
    } popupOnDoubleClick(&menu);
    feet->installEventFilter(&popupOnDoubleClick);

    // Through the window, as the platform delivers them: press, release,
    // press (a double click), release, the last one going to the menu.
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    QVERIFY(menu.isVisible());
    feet->removeEventFilter(&popupOnDoubleClick);
    // An open menu would take the next click in place of the button.
    menu.close();
    QCOMPARE(m_box->log, QStringList{"Feet:010"});

    // Feet is already checked, so this click has to add exactly one entry. A button still waiting
    // for the release of the double click would swallow it.
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCOMPARE(m_box->log, QStringList({"Feet:010", "Feet:010"}));
}

void TestTFlatRadioButton::releaseAwayDoesNothing()
{
    // The press alone already takes the focus, while clicks and check marks wait for a release
    // over the button. At y = 40 the release falls below the 17 pixel high button.
    QTest::mousePress(m_box->mm, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(m_box->mm->hasFocus());
    QTest::mouseMove(m_box->mm, QPoint(20, 40));
    QTest::mouseRelease(m_box->mm, Qt::LeftButton, {}, QPoint(20, 40));

    QVERIFY(m_box->log.isEmpty());
    QCOMPARE(m_box->checkMarks(), "010");
}

void TestTFlatRadioButton::disabledButtonReactsToNothing()
{
    // With the focus placed on Feet first, the test can tell if the disabled button took it.
    m_box->feet->setFocus();
    QTest::mouseClick(m_box->inch, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseDClick(m_box->inch, Qt::LeftButton, {}, QPoint(20, 8));

    QVERIFY(m_box->log.isEmpty());
    QCOMPARE(m_box->checkMarks(), "010");
    QVERIFY(m_box->feet->hasFocus());
}

void TestTFlatRadioButton::keysMoveFocusButNeverCheck()
{
    m_box->activateWindow();
    m_box->feet->setFocus();
    QTRY_VERIFY(m_box->feet->hasFocus());

    // Inch between them is disabled, so the arrows skip it.
    QTest::keyClick(m_box->feet, Qt::Key_Right);
    QVERIFY(m_box->mm->hasFocus());
    // None of these keys may check mm, nor may the first letter of its caption.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_M})
        QTest::keyClick(m_box->mm, key);
    // Feet and mm are the only enabled buttons, so Down from mm has to come round to Feet, and Up
    // from Feet to mm.
    QTest::keyClick(m_box->mm, Qt::Key_Down);
    QVERIFY(m_box->feet->hasFocus());
    QTest::keyClick(m_box->feet, Qt::Key_Up);
    QVERIFY(m_box->mm->hasFocus());

    QVERIFY(m_box->log.isEmpty());
    QCOMPARE(m_box->checkMarks(), "010");
}

void TestTFlatRadioButton::tabStopsOnlyAtTheCheckedButton()
{
    auto *before = new QLineEdit(m_box.get());
    auto *after = new QLineEdit(m_box.get());
    // Children added to a window that is already visible stay hidden until shown, and hidden
    // widgets get no tab focus.
    before->show();
    after->show();
    // Chains the widgets pair by pair from front to back, giving before, Inch, Feet, mm, after.
    // From before, Tab thus has to pass Inch, and from Feet it has to pass mm.
    QWidget::setTabOrder(before, m_box->inch);
    QWidget::setTabOrder(m_box->inch, m_box->feet);
    QWidget::setTabOrder(m_box->feet, m_box->mm);
    QWidget::setTabOrder(m_box->mm, after);
    m_box->activateWindow();

    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(m_box->feet->hasFocus());
    QTest::keyClick(m_box->feet, Qt::Key_Tab);
    QVERIFY(after->hasFocus());

    // The click moves the check mark to mm, and the single tab stop has to move with it. Backtab
    // from mm then passes both Feet and Inch.
    QTest::mouseClick(m_box->mm, Qt::LeftButton, {}, QPoint(20, 8));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(m_box->mm->hasFocus());
    QTest::keyClick(m_box->mm, Qt::Key_Backtab);
    QVERIFY(before->hasFocus());
}

void TestTFlatRadioButton::groupIsParentAndGroupIndex()
{
    auto *otherIndex = m_box->addButton("Other index", {5, 22, 60, 17});
    // Same parent but another index, so this button forms a group of its own and can be checked
    // along with Feet.
    otherIndex->setGroupIndex(1);
    otherIndex->setChecked(true);
    QWidget otherParent;
    auto *elsewhere = new TFlatRadioButton(&otherParent);
    elsewhere->setChecked(true);

    // Checking mm from code has to clear Feet and leave the other two groups alone, without
    // raising clicked().
    m_box->mm->setChecked(true);

    QCOMPARE(m_box->checkMarks(), "001");
    QVERIFY(otherIndex->isChecked());
    QVERIFY(elsewhere->isChecked());
    QVERIFY(m_box->log.isEmpty());

    // Code may leave a group with no button checked; no other button takes over the mark.
    m_box->mm->setChecked(false);
    QCOMPARE(m_box->checkMarks(), "000");
}

void TestTFlatRadioButton::faceFollowsPointerAndButton()
{
    TFlatRadioButton *mm = m_box->mm;
    // Three different colours, so that the pixel read tells which state the button painted.
    const QColor face(10, 20, 30), focused(40, 200, 60), down(200, 50, 50);
    mm->setColor(face);
    mm->setColorFocused(focused);
    mm->setColorDown(down);
    // Moves through the window, so that Qt tells the buttons of enter and leave.
    const auto moveTo = [this](QWidget *widget, QPoint pos) {
        QTest::mouseMove(m_box->windowHandle(), widget->mapTo(m_box.get(), pos));
    };
    const QPoint onMm(20, 8), belowMm(20, 40);

    // The point lies below the buttons, which end at y = 20, so the pointer starts off all of
    // them.
    moveTo(m_box.get(), QPoint(2, 30));
    QCOMPARE(QColor(circleCentre(mm)), face);
    moveTo(mm, onMm);
    // Enter and leave events may arrive late, so the colour is polled. The press below goes
    // straight to the button and can be checked at once.
    QTRY_COMPARE(QColor(circleCentre(mm)), focused);
    QTest::mousePress(mm, Qt::LeftButton, {}, onMm);
    QCOMPARE(QColor(circleCentre(mm)), down);
    QTest::mouseMove(mm, belowMm);
    QCOMPARE(QColor(circleCentre(mm)), focused); // focused by the press
    QTest::mouseRelease(mm, Qt::LeftButton, {}, belowMm);
    // With the focus still on mm its face would keep the focused colour even after the pointer has
    // left.
    m_box->feet->setFocus();
    moveTo(m_box.get(), QPoint(2, 30));
    QTRY_COMPARE(QColor(circleCentre(mm)), face);
}

void TestTFlatRadioButton::checkedDotTurnsShadowWhenDisabled()
{
    TFlatRadioButton *feet = m_box->feet;
    feet->setColorDot(QColor(0, 0, 255));
    const QPoint dotCentre(6, 8);
    QCOMPARE(QColor(feet->grab().toImage().pixel(dotCentre)), QColor(0, 0, 255));
    feet->setEnabled(false);
    // Read from the active colour group although the button is disabled. Going through rgb() gives
    // a plain 8-bit colour that can equal one read from a pixel.
    const QColor shadow = feet->palette().color(QPalette::Active, QPalette::Dark).rgb();
    QCOMPARE(QColor(feet->grab().toImage().pixel(dotCentre)), shadow);
    // The same pixel of the unchecked mm shows the white face, so the colours above do come from
    // the dot.
    QCOMPARE(QColor(m_box->mm->grab().toImage().pixel(dotCentre)), QColor(Qt::white));
}

QTEST_MAIN(TestTFlatRadioButton)
#include "tst_tflatradiobutton.moc"

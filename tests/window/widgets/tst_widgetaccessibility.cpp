/*
 * Checks what assistive technology is told about the flat radio button and the picture box,
 * through Qt's accessibility interfaces. Each test gets a fresh window with two radio buttons, the
 * first one checked, and a picture box. The tests change a widget or press it through its
 * interface, then compare role, name, state and actions with the widget itself.
 */
#include "window/widgets/PictureBox.h"
#include "window/widgets/TFlatRadioButton.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestWidgetAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first window is made, so the interfaces are in place when a test first
    // asks for one.
    void initTestCase() { installWidgetAccessibility(); }
    void init();
    void cleanup() { m_window.reset(); }

    void radioButtonIsARadioButton();
    void radioButtonStateFollowsTheButton();
    void pressingARadioButtonClicksIt();
    void pictureBoxIsAGraphic();

private:
    // Owns the three widgets below as its children. Resetting it deletes them, so their pointers
    // are valid only between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    TFlatRadioButton *m_feet = nullptr;
    TFlatRadioButton *m_mm = nullptr;
    PictureBox *m_box = nullptr;
};

void TestWidgetAccessibility::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_feet = new TFlatRadioButton(m_window.get());
    m_feet->setCaption("Feet");
    m_feet->setGeometry(5, 3, 42, 17);
    m_feet->setChecked(true);
    m_mm = new TFlatRadioButton(m_window.get());
    m_mm->setCaption("mm");
    m_mm->setGeometry(102, 3, 49, 17);
    m_box = new PictureBox(m_window.get());
    m_box->setGeometry(10, 30, 50, 50);
    m_window->show();
    // A click gives the button focus only in a window that is really shown, so init waits for
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWidgetAccessibility::radioButtonIsARadioButton()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_mm);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), "mm");
    m_mm->setCaption("millimetres");
    // The interface obtained before the change must give the new caption, so the name may not be
    // stored in it.
    QCOMPARE(iface->text(QAccessible::Name), "millimetres");
}

void TestWidgetAccessibility::radioButtonStateFollowsTheButton()
{
    QAccessibleInterface *feet = QAccessible::queryAccessibleInterface(m_feet);
    QAccessibleInterface *mm = QAccessible::queryAccessibleInterface(m_mm);
    QVERIFY(feet->state().checkable);
    QVERIFY(feet->state().checked);
    QVERIFY(!mm->state().checked);
    QVERIFY(mm->state().focusable);

    // The point is relative to the button, which is 49 by 17, so it falls inside. Checking one
    // button must uncheck its sibling.
    QTest::mouseClick(m_mm, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(!feet->state().checked);
    QVERIFY(mm->state().checked);
    QVERIFY(mm->state().focused);

    m_mm->setEnabled(false);
    QVERIFY(mm->state().disabled);
    // A disabled button offers no press action, so a client cannot press what a user could not
    // click.
    QVERIFY(mm->actionInterface()->actionNames().isEmpty());
}

void TestWidgetAccessibility::pressingARadioButtonClicksIt()
{
    QSignalSpy spy(m_mm, &TFlatRadioButton::clicked);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(m_mm)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 2); // unchecked: old marks, then new
    QVERIFY(m_mm->isChecked());
    QVERIFY(!m_feet->isChecked());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The button is already checked, so this press adds one signal to the earlier two.
    QCOMPARE(spy.count(), 3);
}

void TestWidgetAccessibility::pictureBoxIsAGraphic()
{
    m_box->setAccessibleName("Title picture");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), "Title picture");
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().isEmpty()); // nobody listens yet

    // The spy connects to clicked, and this alone makes the press action appear. The same actions
    // pointer is asked again, so the list has to be worked out on each call.
    QSignalSpy spy(m_box, &PictureBox::clicked);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestWidgetAccessibility)
#include "tst_widgetaccessibility.moc"

/*
 * Checks what assistive technology is told about the radio button, picture box, pick list and
 * notice label, by asking Qt's accessibility layer for each widget's interface and comparing the
 * answers with the widget. The accessibility support is installed once, then a fresh window with
 * the same widgets is built and shown before each test and destroyed after it, so no test sees
 * another's clicks or texts. Tests usually keep one interface, change the widget through its own
 * methods, keys or mouse, and read the interface again, which shows that answers are worked out
 * live.
 */
#include "window/widgets/NoticeLabel.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/TFlatRadioButton.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestWidgetAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the support is in place before any test queries an
    // interface.
    void initTestCase() { installWidgetAccessibility(); }
    void init();
    // Deleting the window deletes its child widgets too, so the raw pointers below dangle until
    // the next init() sets them again.
    void cleanup() { m_window.reset(); }

    void radioButtonIsARadioButton();
    void radioButtonStateFollowsTheButton();
    void pressingARadioButtonClicksIt();
    void pictureBoxIsAGraphic();
    void pickListIsAComboBoxWithItsEntryAsText();
    void pickListTextFollowsKeys();
    void pickListOpensItsPopup();
    void noticeLabelIsANotificationNamedByItsText();

private:
    // Sole owner of the widget tree; the pointers that follow are children of this window and must
    // not be deleted separately.
    std::unique_ptr<QWidget> m_window;
    TFlatRadioButton *m_feet = nullptr;
    TFlatRadioButton *m_mm = nullptr;
    PictureBox *m_box = nullptr;
    QLabel *m_caption = nullptr;
    PickList *m_list = nullptr;
    NoticeLabel *m_notice = nullptr;
};

void TestWidgetAccessibility::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_feet = new TFlatRadioButton(m_window.get());
    m_feet->setText("Feet");
    m_feet->setGeometry(5, 3, 42, 17);
    // Gives the radio tests a known start: Feet is marked, so choosing mm must also take a mark
    // away.
    m_feet->setChecked(true);
    m_mm = new TFlatRadioButton(m_window.get());
    m_mm->setText("mm");
    m_mm->setGeometry(102, 3, 49, 17);
    m_box = new PictureBox(m_window.get());
    m_box->setGeometry(10, 30, 50, 50);
    m_caption = new QLabel("TYPE", m_window.get());
    m_caption->setGeometry(70, 30, 40, 14);
    m_list = new PickList(m_window.get());
    m_list->setGeometry(110, 30, 85, 22);
    m_list->addItems({"AWNING", "BAY", "CASEMENT"});
    // The buddy link is what the pick list test later finds as its Label relation.
    m_caption->setBuddy(m_list);
    m_notice = new NoticeLabel(m_window.get());
    m_notice->setGeometry(70, 60, 120, 14);
    m_window->show();
    // Mouse clicks and screen rectangles need a window that is really shown. If this fails, Qt
    // Test skips the test function that would follow.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWidgetAccessibility::radioButtonIsARadioButton()
{
    // Qt keeps and owns the interface, so the tests never delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_mm);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), "mm");
    m_mm->setText("millimetres");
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

    // The point is in the button's own coordinates and lies inside its 49 x 17 area.
    QTest::mouseClick(m_mm, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(!feet->state().checked);
    QVERIFY(mm->state().checked);
    QVERIFY(mm->state().focused);

    m_mm->setEnabled(false);
    QVERIFY(mm->state().disabled);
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
    // The button is already marked now, so this press adds one signal to the two before: 2 + 1 =
    // 3.
    actions->doAction(QAccessibleActionInterface::pressAction());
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

    // The spy's connection is itself the listener that makes the press action appear, so it must
    // come after the check for an empty list and before the next one.
    QSignalSpy spy(m_box, &PictureBox::clicked);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);
}

void TestWidgetAccessibility::pickListIsAComboBoxWithItsEntryAsText()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    // The name is the current entry; the caption "TYPE" is reached through the Label relation
    // instead.
    QCOMPARE(iface->text(QAccessible::Name), "AWNING");
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), m_caption);

    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), m_list->view());
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);

    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, 6), "AWNING");
    // The end offset is exclusive: 1 to 3 takes the characters at 1 and 2, W and N.
    QCOMPARE(text->text(1, 3), "WN");
    // An end past the 6 characters gives an empty text, not the part that exists.
    QCOMPARE(text->text(4, 9), QString());
    // Wholly selected: screen readers speak such a text when it comes.
    QCOMPARE(text->selectionCount(), 1);
    // Neither -1 is a valid answer, so offsets left unwritten would fail the comparisons.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 6);

    // The characters lie on the list, left to right, and are found again there.
    const QRect list(m_list->mapToGlobal(QPoint(0, 0)), m_list->size());
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    QVERIFY(list.contains(first));
    QVERIFY(list.contains(second));
    // QRect::right() is left + width - 1, so the + 1 demands that the characters touch: with left
    // 10 and width 8, right is 17 and the next starts at 18.
    QCOMPARE(second.left(), first.right() + 1);
    QCOMPARE(text->offsetAtPoint(second.center()), 1);
    // Offset 6 is one past the last character of "AWNING" and has no rectangle.
    QVERIFY(text->characterRect(6).isNull());
}

void TestWidgetAccessibility::pickListTextFollowsKeys()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_list);
    QAccessibleTextInterface *text = iface->textInterface();
    m_list->setFocus();
    // Moves from the first entry to the second; the interfaces fetched before the key must report
    // the new entry.
    QTest::keyClick(m_list, Qt::Key_Down);
    QCOMPARE(iface->text(QAccessible::Name), "BAY");
    QCOMPARE(text->text(0, text->characterCount()), "BAY");
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(end, 3);
    // Type-ahead still chooses, though the popup's list no longer tells of it.
    QTest::keyClick(m_list, Qt::Key_C);
    QCOMPARE(m_list->currentText(), "CASEMENT");
    QCOMPARE(text->characterCount(), 8);

    // With no current entry the text is empty, and an empty text reports no selection rather than
    // one of zero length.
    m_list->setCurrentIndex(-1);
    QCOMPARE(text->characterCount(), 0);
    QCOMPARE(text->selectionCount(), 0);
}

void TestWidgetAccessibility::pickListOpensItsPopup()
{
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(m_list)->actionInterface();
    QVERIFY(actions);
    // The lists are compared in order, so showing the menu must come first.
    QCOMPARE(actions->actionNames(), QStringList({QAccessibleActionInterface::showMenuAction(),
                                                  QAccessibleActionInterface::pressAction()}));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    // Polls with a time limit, since the popup need not be visible as soon as the action returns.
    QTRY_VERIFY(m_list->view()->isVisible());
    // With the popup open, the press action closes it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!m_list->view()->isVisible());
    m_list->setEnabled(false);
    QVERIFY(actions->actionNames().isEmpty());
}

void TestWidgetAccessibility::noticeLabelIsANotificationNamedByItsText()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_notice);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QString());
    m_notice->setText("775 x 1,226");
    QCOMPARE(iface->text(QAccessible::Name), "775 x 1,226");
    // An explicit accessible name takes precedence over the label's text, which is still set.
    m_notice->setAccessibleName("Result");
    QCOMPARE(iface->text(QAccessible::Name), "Result");
}

// Supplies main() with the QApplication that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWidgetAccessibility)
#include "tst_widgetaccessibility.moc"

/*
 * Drives a PickList with synthetic keys and mouse clicks and counts its change signal, which has
 * to come once for a choice by the user and not at all for changes made by code. Qt Test runs init
 * before each test function and data row, so each case starts from a new, shown and focused list
 * of four entries. The tests of user input set the start index before creating their spy, so that
 * the count covers the user's action alone.
 */
#include "window/widgets/PickList.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestPickList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_list.reset(); }

    void programChangesRaiseNothing();
    void keysOnTheClosedListChoose_data();
    void keysOnTheClosedListChoose();
    void popupChoiceChooses_data();
    void popupChoiceChooses();
    void lettersChooseButNeverType();

private:
    std::unique_ptr<PickList> m_list;
};

void TestPickList::init()
{
    m_list = std::make_unique<PickList>();
    m_list->resize(141, 22);
    m_list->addItems({"WEATHER SEAL", "INTEGRITY", "AWNING", "CASEMENT"});
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    m_list->activateWindow();
    m_list->setFocus();
    // Focus comes with window activation, which the window system may deliver later, so this
    // polls. If a check in init fails, Qt Test skips the test function.
    QTRY_VERIFY(m_list->hasFocus());
}

void TestPickList::programChangesRaiseNothing()
{
    QSignalSpy spy(m_list.get(), &PickList::change);
    m_list->clear();
    m_list->addItem("");
    m_list->setCurrentIndex(-1);
    m_list->addItem("WEATHER SEAL");
    m_list->addItem("INTEGRITY");
    m_list->setCurrentIndex(1);
    m_list->setCurrentIndex(0);
    // Takes out the empty entry while it is current. WEATHER SEAL and INTEGRITY then stand at 0
    // and 1, so the text set next names an existing entry.
    m_list->removeItem(0);
    m_list->setCurrentText("INTEGRITY");
    QCOMPARE(spy.count(), 0);
}

// Each start index leaves room for the key to move: End from 0 has to reach 3, the last of the
// four entries.
void TestPickList::keysOnTheClosedListChoose_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("chosen");

    QTest::newRow("down") << 0 << Qt::Key_Down << 1;
    QTest::newRow("up") << 2 << Qt::Key_Up << 1;
    QTest::newRow("end") << 0 << Qt::Key_End << 3;
    QTest::newRow("home") << 3 << Qt::Key_Home << 0;
    // Qt steps a closed list by one entry on page keys.
    QTest::newRow("page down") << 0 << Qt::Key_PageDown << 1;
    QTest::newRow("page up") << 3 << Qt::Key_PageUp << 2;
}

void TestPickList::keysOnTheClosedListChoose()
{
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, chosen);

    m_list->setCurrentIndex(start);
    QSignalSpy spy(m_list.get(), &PickList::change);
    QTest::keyClick(m_list.get(), key);
    QCOMPARE(m_list->currentIndex(), chosen);
    QCOMPARE(spy.count(), 1);
    // The key has to choose directly, without dropping the popup down.
    QVERIFY(!m_list->view()->isVisible());
}

void TestPickList::popupChoiceChooses_data()
{
    // The popup is built lazily; however it first comes to exist, it opens
    // with rows of the list's own height.
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<bool>("byMouse");

    QTest::newRow("mouse") << QString() << true;
    QTest::newRow("F4") << QString() << false;
    QTest::newRow("F4 after typing") << QStringLiteral("w") << false;
}

void TestPickList::popupChoiceChooses()
{
    QFETCH(QString, typedFirst);
    QFETCH(bool, byMouse);

    m_list->setCurrentIndex(0);
    // Typed before the spy exists, so nothing it raises is counted. Only WEATHER SEAL begins with
    // "w" and it is already current, so picking row 2 later is still a change.
    if (!typedFirst.isEmpty())
        QTest::keyClicks(m_list.get(), typedFirst);
    QSignalSpy spy(m_list.get(), &PickList::change);
    if (byMouse)
        QTest::mouseClick(m_list.get(), Qt::LeftButton);
    else
        QTest::keyClick(m_list.get(), Qt::Key_F4);
    QAbstractItemView *view = m_list->view();
    QTRY_VERIFY(view->isVisible());

    const QModelIndex entry = m_list->model()->index(2, 0);
    QCOMPARE(view->visualRect(entry).height(), PickList::ItemHeight);
    // Moving onto the entry first, as a hand on the mouse does: a release too
    // soon after the press that opened the popup is not taken as a choice.
    QTest::mouseMove(view->viewport(), view->visualRect(entry).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());

    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(m_list->currentText(), "AWNING");
    QCOMPARE(spy.count(), 1);
}

// Only CASEMENT begins with C, so the letter has one possible target. The count of 4 shows that
// the key added no entry.
void TestPickList::lettersChooseButNeverType()
{
    QVERIFY(!m_list->isEditable());
    m_list->setCurrentIndex(0);
    QSignalSpy spy(m_list.get(), &PickList::change);
    QTest::keyClick(m_list.get(), Qt::Key_C);
    QCOMPARE(m_list->currentText(), "CASEMENT");
    QCOMPARE(m_list->count(), 4);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestPickList)
#include "tst_picklist.moc"

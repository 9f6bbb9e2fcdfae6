// The web label: which presses and releases make a click, and its look as the
// pointer comes and goes.
#include "window/widgets/UrlLabel.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestUrlLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_ground.reset(); }

    void click_data();
    void click();
    void lookFollowsPointer();

private:
    std::unique_ptr<QWidget> m_ground;
    // Belongs to m_ground, which deletes it in cleanup.
    UrlLabel *m_label = nullptr;
};

void TestUrlLabel::init()
{
    m_ground = std::make_unique<QWidget>();
    m_ground->resize(200, 60);
    m_label = new UrlLabel(m_ground.get());
    m_label->setText(QStringLiteral("www.tevrin.example"));
    m_label->setGeometry(10, 10, 120, 17);
    m_ground->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ground.get()));
}

void TestUrlLabel::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("pressOnLabel");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    // In label coordinates: the label is 17 pixels high, so y = 40 lies below it.
    const QPoint inside(20, 8), outside(20, 40);
    QTest::newRow("left click") << Qt::LeftButton << true << inside << 1;
    QTest::newRow("right click") << Qt::RightButton << true << inside << 0;
    QTest::newRow("left press released away") << Qt::LeftButton << true << outside << 0;
    // Without a press on the label first, a release over it must not count as a click.
    QTest::newRow("release without a press") << Qt::LeftButton << false << inside << 0;
}

void TestUrlLabel::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, pressOnLabel);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    QSignalSpy spy(m_label, &UrlLabel::leftClicked);
    if (pressOnLabel)
        QTest::mousePress(m_label, button, {}, QPoint(20, 8));
    // The release goes to the label even when its point is outside, so the label itself has to
    // judge the position.
    QTest::mouseRelease(m_label, button, {}, releaseAt);
    QCOMPARE(spy.count(), clicks);
}

void TestUrlLabel::lookFollowsPointer()
{
    const QColor resting = m_label->palette().color(QPalette::WindowText);
    QCOMPARE(m_label->cursor().shape(), Qt::ArrowCursor);
    // Moves through the window, so that Qt tells the label of enter and leave.
    QWindow *window = m_ground->windowHandle();
    // Puts the pointer outside first, so that the next move really enters the label.
    QTest::mouseMove(window, QPoint(5, 50));
    QCOMPARE(m_label->palette().color(QPalette::WindowText), resting);

    // Window point (30, 18) is (20, 8) in the label, which stands at (10, 10).
    QTest::mouseMove(window, QPoint(30, 18));
    // The enter event may arrive late, so the colour is polled; the cursor is checked once the
    // colour has changed.
    QTRY_COMPARE(m_label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(m_label->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseMove(window, QPoint(5, 50));
    // After the pointer leaves, the text has to be black, a fixed colour and not the resting one
    // read at the start.
    QTRY_COMPARE(m_label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(m_label->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestUrlLabel)
#include "tst_urllabel.moc"

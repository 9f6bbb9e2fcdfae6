// The frames, bevels and faces of the flat panel, bevel, shape and panel,
// probed pixel by pixel on a grab of the parent they lie on.
#include "window/widgets/Bevel.h"
#include "window/widgets/Panel.h"
#include "window/widgets/Shape.h"
#include "window/widgets/TFlatPanel.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
const QColor Ground(0, 128, 0); // what the parent paints beneath
// Given to the parent as its palette's Button colour and unlike Ground, so a probe can tell a
// painted button face from the parent showing through.
const QColor FaceColor(1, 2, 3);
} // namespace

// Every test puts a widget on m_ground and reads colours back through at(), whose coordinates are
// the parent's, not the widget's. A widget placed at (10, 10) therefore has its own pixel (0, 0)
// at at(10, 10).
class TestFramedWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no widget or
    // colour carries over from one case to the next.
    void init();
    // Deleting the parent also deletes the widgets the tests made with plain new, which is why no
    // test deletes its own.
    void cleanup() { m_ground.reset(); }

    void flatPanelFrame_data();
    void flatPanelFrame();
    void flatPanelChildrenLieOnIt();
    void bevelIsSunkenAndLetsClicksThrough();
    void shapeFillsAndOutlines();
    void panelBevels_data();
    void panelBevels();

private:
    // Each call grabs the parent afresh, so a probe sees changes made since the last one. The
    // position indexes the image's own pixels, which match widget coordinates only at a device
    // pixel ratio of 1.
    QColor at(int x, int y) const { return m_ground->grab().toImage().pixelColor(x, y); }
    // As plain RGB: the palette may hold its shades in another colour model.
    QColor dark() const { return m_ground->palette().color(QPalette::Dark).rgb(); }
    QColor light() const { return m_ground->palette().color(QPalette::Light).rgb(); }

    std::unique_ptr<QWidget> m_ground;
};

void TestFramedWidgets::init()
{
    m_ground = std::make_unique<QWidget>();
    m_ground->resize(60, 60);
    QPalette palette = m_ground->palette();
    palette.setColor(QPalette::Window, Ground);
    palette.setColor(QPalette::Button, FaceColor);
    m_ground->setPalette(palette);
    m_ground->setAutoFillBackground(true);
    m_ground->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ground.get()));
}

void TestFramedWidgets::flatPanelFrame_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("inside");

    QTest::newRow("transparent: the parent shows") << true << Ground;
    QTest::newRow("opaque: button face") << false << FaceColor;
}

void TestFramedWidgets::flatPanelFrame()
{
    QFETCH(bool, transparent);
    QFETCH(QColor, inside);

    // A child added to a parent that is already visible stays hidden until it is shown, hence the
    // show() before the probes.
    auto *panel = new TFlatPanel(m_ground.get());
    QCOMPARE(panel->colorHighLight(), QColor(160, 150, 131));
    QCOMPARE(panel->colorShadow(), QColor(160, 150, 131));
    // Both defaults are the same colour; two different ones are needed to tell which edges each
    // setter paints.
    const QColor highLight(255, 0, 0), shadow(0, 0, 255);
    // Covers x 10 to 29 and y 10 to 19, so (29, 19) is the last pixel inside and x 30 the first
    // outside.
    panel->setGeometry(10, 10, 20, 10);
    panel->setTransparent(transparent);
    panel->setColorHighLight(highLight);
    panel->setColorShadow(shadow);
    panel->show();

    QCOMPARE(at(10, 10), highLight); // top-left corner
    QCOMPARE(at(20, 10), highLight); // top edge
    QCOMPARE(at(10, 15), highLight); // left edge
    QCOMPARE(at(29, 15), shadow);    // right edge
    QCOMPARE(at(20, 19), shadow);    // bottom edge
    QCOMPARE(at(29, 19), shadow);    // bottom-right corner
    QCOMPARE(at(15, 15), inside);
    QCOMPARE(at(30, 15), Ground);
}

void TestFramedWidgets::flatPanelChildrenLieOnIt()
{
    auto *panel = new TFlatPanel(m_ground.get());
    panel->setTransparent(true);
    panel->setGeometry(10, 10, 30, 30);
    // Created before the panel is shown, so it appears together with it. At (5, 5) in the panel it
    // covers 15 to 18 on the parent, and 25 to 28 after the move.
    auto *shape = new Shape(panel);
    shape->setGeometry(5, 5, 4, 4);
    panel->show();
    QCOMPARE(at(16, 16), QColor(Qt::white));
    panel->move(20, 20);
    QCOMPARE(at(16, 16), Ground);
    QCOMPARE(at(26, 26), QColor(Qt::white));
}

void TestFramedWidgets::bevelIsSunkenAndLetsClicksThrough()
{
    auto *bevel = new Bevel(m_ground.get());
    bevel->setGeometry(10, 10, 20, 10);
    bevel->show();

    QCOMPARE(at(10, 10), dark());
    QCOMPARE(at(20, 10), dark());
    QCOMPARE(at(10, 15), dark());
    QCOMPARE(at(29, 15), light());
    QCOMPARE(at(20, 19), light());
    QCOMPARE(at(15, 15), Ground); // no fill

    QVERIFY(bevel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The point lies inside the bevel, yet childAt() passes over widgets that are transparent for
    // mouse events and finds no other child there.
    QCOMPARE(m_ground->childAt(15, 15), nullptr);
}

void TestFramedWidgets::shapeFillsAndOutlines()
{
    auto *shape = new Shape(m_ground.get());
    shape->setGeometry(10, 10, 10, 10);
    shape->show();
    QCOMPARE(at(10, 10), QColor(Qt::white));
    QCOMPARE(at(15, 15), QColor(Qt::white));

    shape->setBrushColor(QColor(255, 0, 0));
    shape->setPenColor(QColor(0, 0, 255));
    // The outline is one pixel wide and lies inside the geometry: 10 and 19 take the pen colour,
    // 11 and 18 already the brush colour.
    QCOMPARE(at(10, 10), QColor(0, 0, 255));
    QCOMPARE(at(19, 19), QColor(0, 0, 255));
    QCOMPARE(at(11, 11), QColor(255, 0, 0));
    QCOMPARE(at(18, 18), QColor(255, 0, 0));
    QCOMPARE(at(20, 20), Ground);
}

void TestFramedWidgets::panelBevels_data()
{
    QTest::addColumn<Panel::Bevel>("outer");
    QTest::addColumn<Panel::Bevel>("inner");
    QTest::addColumn<QString>("edges"); // top-left, bottom-right; outer ring, then inner
    QTest::addColumn<int>("faceFrom");  // first pixel of plain face

    // d: dark, l: light, f: face
    QTest::newRow("raised outer only")
        << Panel::Bevel::Raised << Panel::Bevel::None << "ld ff" << 1;
    // With no outer bevel the inner one moves out to the edge, so its colours are expected in the
    // first ring and the face starts at pixel 1.
    QTest::newRow("lowered inner only")
        << Panel::Bevel::None << Panel::Bevel::Lowered << "dl ff" << 1;
    QTest::newRow("raised outside, lowered inside")
        << Panel::Bevel::Raised << Panel::Bevel::Lowered << "ld dl" << 2;
    QTest::newRow("none") << Panel::Bevel::None << Panel::Bevel::None << "ff ff" << 0;
}

void TestFramedWidgets::panelBevels()
{
    QFETCH(Panel::Bevel, outer);
    QFETCH(Panel::Bevel, inner);
    QFETCH(QString, edges);
    QFETCH(int, faceFrom);

    const QColor money(192, 220, 192);
    auto *panel = new Panel(m_ground.get());
    panel->setGeometry(10, 10, 20, 20);
    panel->setBevelOuter(outer);
    panel->setBevelInner(inner);
    // Differs from the palette's button colour, so a face that ignored setColor() would fail.
    panel->setColor(money);
    panel->show();

    const auto colorOf = [&](QChar c) { return c == 'd' ? dark() : c == 'l' ? light() : money; };
    QCOMPARE(at(10, 15), colorOf(edges[0]));
    QCOMPARE(at(29, 15), colorOf(edges[1]));
    // Index 2 of the string is the space between the rings, so the inner pair is at 3 and 4.
    QCOMPARE(at(11, 15), colorOf(edges[3]));
    QCOMPARE(at(28, 15), colorOf(edges[4]));
    // Steps in diagonally from the top-left corner: with two bevels faceFrom is 2 and the probe is
    // (12, 12); with none it is the corner itself.
    QCOMPARE(at(10 + faceFrom, 10 + faceFrom), money);
}

QTEST_MAIN(TestFramedWidgets)
#include "tst_framedwidgets.moc"

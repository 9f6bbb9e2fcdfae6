// The single pictures: what each must show where the window relies on it.
#include "fonts/Typefaces.h"
#include "Painters.h"
#include "SinglePictures.h"

#include <QXmlStreamReader>
#include <QTest>

#include <map>

namespace {

// Inclusive first and last row of the matching pixels, with their number. With no match, top stays
// INT_MAX and bottom -1, so a check such as "top > 290" would pass on an empty picture; the tests
// therefore check count before they rely on the rows.
struct Extent
{
    int count = 0;
    int top = INT_MAX;
    int bottom = -1;
};

// Where the pixels that pass the test lie, as rows.
template <typename Test> Extent extentOf(const QImage &image, const QRect &area, Test test)
{
    Extent extent;
    // QRect::bottom() and right() are inclusive, hence the "<=". QRect(0, 335, 371, 19) is walked
    // as rows 335 to 353. The area must lie inside the image, because pixel() is not meant for
    // positions outside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(QColor::fromRgba(image.pixel(x, y)))) {
                ++extent.count;
                extent.top = std::min(extent.top, y);
                extent.bottom = std::max(extent.bottom, y);
            }
    return extent;
}

// Green has to lead red by more than 40 and blue by more than 20, so greys and the beige ground of
// the about picture (236, 233, 216) do not count. Alpha is not looked at.
bool isGreen(const QColor &c)
{
    return c.green() > c.red() + 40 && c.green() > c.blue() + 20;
}

// value() is the largest channel, which is blue here, so the last condition keeps blue itself
// below 160 and shuts out bright blues.
bool isDarkBlue(const QColor &c)
{
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 20 && c.value() < 160;
}

} // namespace

// initTestCase() paints all the pictures once, and the tests then look them up in m_pictures. The
// data functions use the picture's path as the row's tag, so the tag is the key of that lookup.
class TestSinglePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizesAndFormats_data();
    void sizesAndFormats();
    void logosStandOnPlainSilver();
    void aboutPictureKeepsItsNoteInView();
    void placeholderHasOneLineInTheUpperHalf();
    void woodLooksLikeItsSpecies_data();
    void woodLooksLikeItsSpecies();
    void iconsShowTheBrandInTwoColoredLines_data();
    void iconsShowTheBrandInTwoColoredLines();
    void scalableIconIsWellFormed();

private:
    // Painted pictures by job path. operator[] adds a null image for an unknown path, which would
    // also upset the count of 16, so a new test should check that the path is there first.
    std::map<QString, QImage> m_pictures;
};

void TestSinglePictures::initTestCase()
{
    // An empty string means that the fonts were registered. This comes before any painting, since
    // text painted without them would fall back to other typefaces. When initTestCase() fails, Qt
    // Test runs none of the tests.
    QCOMPARE(fonts::registerFiles(fonts::PainterFontFiles), QString());
    for (const PictureJob &job : singlePictureJobs()) {
        // Checked before storing: a second job with the same path would silently replace the first
        // picture.
        QVERIFY2(!m_pictures.count(job.path), qPrintable(job.path));
        m_pictures[job.path] = job.paint(1);
    }
}

void TestSinglePictures::sizesAndFormats_data()
{
    QTest::addColumn<QSize>("size");
    const QSize board(169, 291);
    QTest::newRow("pictures/ImageAddr.png") << QSize(117, 108);
    QTest::newRow("pictures/Image4.png") << QSize(371, 354);
    QTest::newRow("pictures/DouglasFir.jpg") << board;
    QTest::newRow("pictures/HemFir.jpg") << board;
    QTest::newRow("pictures/SprucePineFir.jpg") << board;
    QTest::newRow("pictures/RedCedar.jpg") << board;
    QTest::newRow("pictures/WhiteOak.jpg") << board;
    QTest::newRow("pictures/EngelmannSpruce.jpg") << QSize(212, 400);
    QTest::newRow("pictures/noimage.jpg") << QSize(258, 374);
    QTest::newRow("icons/quorvel-48.png") << QSize(48, 48);
    QTest::newRow("icons/quorvel-32.png") << QSize(32, 32);
    QTest::newRow("icons/quorvel-64.png") << QSize(64, 64);
    QTest::newRow("icons/quorvel-128.png") << QSize(128, 128);
    QTest::newRow("icons/quorvel-256.png") << QSize(256, 256);
    QTest::newRow("icons/quorvel-192.png") << QSize(192, 192);
    QTest::newRow("icons/quorvel-512.png") << QSize(512, 512);
}

void TestSinglePictures::sizesAndFormats()
{
    QFETCH(QSize, size);
    const QString path = QString::fromLatin1(QTest::currentDataTag());
    // Must come before the operator[] below, which would otherwise insert an empty picture and
    // hide the missing job behind a wrong size.
    QVERIFY2(m_pictures.count(path), "no job paints this picture");
    const QImage &picture = m_pictures[path];
    QCOMPARE(picture.size(), size);
    // Bitmaps and JPEGs hold no transparency; only the icons have their own.
    if (path.startsWith(QLatin1String("pictures/")))
        QVERIFY(!picture.hasAlphaChannel());
    // The table has nine pictures and seven icons. Each row proves that its own path exists, so a
    // total of 16 also proves that no job paints something the table leaves out. A new job needs a
    // new row and a new total.
    QCOMPARE(int(m_pictures.size()), 16);
}

void TestSinglePictures::logosStandOnPlainSilver()
{
    const QImage &logos = m_pictures[QStringLiteral("pictures/ImageAddr.png")];
    const QRgb silver = qRgb(192, 192, 192);
    // The window leaves out the colour of the bottom-left pixel, so the whole
    // frame of the picture must be that colour exactly.
    for (int x = 0; x < logos.width(); ++x) {
        QCOMPARE(logos.pixel(x, 0), silver);
        QCOMPARE(logos.pixel(x, logos.height() - 1), silver);
    }
    for (int y = 0; y < logos.height(); ++y) {
        QCOMPARE(logos.pixel(0, y), silver);
        QCOMPARE(logos.pixel(logos.width() - 1, y), silver);
    }
    // One logo above the other: each half carries a mark of its own.
    auto marked = [](const QColor &c) { return c.saturation() > 80 || c.value() < 110; };
    // Rows 0 to 51 and 56 to 107 of the 108 are searched; the four rows between them belong to
    // neither half. The silver ground has saturation 0 and value 192, so it fails both conditions
    // of the mark.
    const Extent upper = extentOf(logos, QRect(0, 0, 117, 52), marked);
    const Extent lower = extentOf(logos, QRect(0, 56, 117, 52), marked);
    QVERIFY(upper.count > 300);
    QVERIFY(lower.count > 300);
}

void TestSinglePictures::aboutPictureKeepsItsNoteInView()
{
    const QImage &about = m_pictures[QStringLiteral("pictures/Image4.png")];
    const QRgb ground = qRgb(236, 233, 216);
    QCOMPARE(about.pixel(0, 0), ground);
    QCOMPARE(about.pixel(370, 353), ground);

    // The about panel cuts off the bottom 19 rows: nothing may be drawn there.
    const Extent cutOff =
        extentOf(about, QRect(0, 335, 371, 19), [&](const QColor &c) { return c.rgb() != ground; });
    // The comparison is with the exact ground colour, so even the faintest smoothed edge in rows
    // 335 to 353 fails.
    QCOMPARE(cutOff.count, 0);

    // The green note is one line near the bottom edge.
    const Extent note = extentOf(about, QRect(0, 260, 371, 75), isGreen);
    // The count comes first because an empty extent would satisfy the two row checks below. A
    // bottom less than 20 below the top allows a line at most 20 rows high.
    QVERIFY(note.count > 200);
    QVERIFY(note.top > 290);
    QVERIFY(note.bottom - note.top < 20);

    // The brand word sits in the middle, above the telephone and fax lines.
    const Extent brand = extentOf(about, QRect(60, 100, 251, 80), isDarkBlue);
    QVERIFY(brand.count > 500);
    const Extent lines =
        extentOf(about, QRect(0, 195, 371, 60), [](const QColor &c) { return c.value() < 100; });
    // Without this check, an empty extent with top at INT_MAX would pass as lying below the brand
    // word.
    QVERIFY(lines.count > 200);
    QVERIFY(lines.top > brand.bottom);
}

void TestSinglePictures::placeholderHasOneLineInTheUpperHalf()
{
    const QImage &placeholder = m_pictures[QStringLiteral("pictures/noimage.jpg")];
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(placeholder.pixel(0, 0), white);
    auto dark = [](const QColor &c) { return c.value() < 100; };
    const Extent text = extentOf(placeholder, placeholder.rect(), dark);
    QVERIFY(text.count > 200);
    // Half of 374 is 187, so the last dark row may be 186 at most.
    QVERIFY(text.bottom < placeholder.height() / 2);
    QVERIFY(text.bottom - text.top < 24);
    // Rows 187 to 373. The dark test above finds only the strokes of the text; this one demands
    // exact white and so also catches pale traces.
    const Extent lowerHalf = extentOf(placeholder, QRect(0, 187, 258, 187),
                                      [&](const QColor &c) { return c.rgb() != white; });
    QCOMPARE(lowerHalf.count, 0);
}

void TestSinglePictures::woodLooksLikeItsSpecies_data()
{
    // The mean colour each board must come close to.
    QTest::addColumn<QColor>("mean");
    QTest::newRow("pictures/DouglasFir.jpg") << QColor(210, 145, 90);       // orange-tan
    QTest::newRow("pictures/HemFir.jpg") << QColor(226, 195, 175);          // pinkish beige
    QTest::newRow("pictures/SprucePineFir.jpg") << QColor(232, 212, 152);   // pale yellow
    QTest::newRow("pictures/RedCedar.jpg") << QColor(155, 80, 52);          // reddish brown
    QTest::newRow("pictures/WhiteOak.jpg") << QColor(205, 175, 128);        // light tan
    QTest::newRow("pictures/EngelmannSpruce.jpg") << QColor(238, 226, 200); // pale cream
}

void TestSinglePictures::woodLooksLikeItsSpecies()
{
    QFETCH(QColor, mean);
    const QImage &wood = m_pictures[QString::fromLatin1(QTest::currentDataTag())];
    double r = 0, g = 0, b = 0, across = 0, along = 0;
    // Both loops stop one short of the edge because each pixel is compared with its right and its
    // lower neighbour.
    for (int y = 0; y + 1 < wood.height(); ++y)
        for (int x = 0; x + 1 < wood.width(); ++x) {
            const QRgb here = wood.pixel(x, y);
            r += qRed(here);
            g += qGreen(here);
            b += qBlue(here);
            // Grain that runs down the board makes a pixel differ from its right neighbour far
            // more than from the one below. Absolute steps are summed, so light and dark changes
            // do not cancel out.
            across += std::abs(qGray(wood.pixel(x + 1, y)) - qGray(here));
            along += std::abs(qGray(wood.pixel(x, y + 1)) - qGray(here));
        }
    // The number of pixels visited, not of the whole picture: a board of 169 by 291 gives 168 *
    // 290 = 48720.
    const double n = double(wood.width() - 1) * (wood.height() - 1);
    // Each channel may be off by less than 18. For Douglas fir, with a red of 210, a mean between
    // 192 and 228 passes.
    QVERIFY2(std::abs(r / n - mean.red()) < 18, qPrintable(QString::number(r / n)));
    QVERIFY2(std::abs(g / n - mean.green()) < 18, qPrintable(QString::number(g / n)));
    QVERIFY2(std::abs(b / n - mean.blue()) < 18, qPrintable(QString::number(b / n)));
    // The grain runs from top to bottom: colour changes far more across it.
    QVERIFY2(along < across * 0.6, qPrintable(QStringLiteral("%1 vs %2").arg(along).arg(across)));
    // Wood, not a plain colour.
    QVERIFY(across / n > 1.0);
}

void TestSinglePictures::iconsShowTheBrandInTwoColoredLines_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("icons/quorvel-48.png") << 48;
    QTest::newRow("icons/quorvel-32.png") << 32;
    QTest::newRow("icons/quorvel-64.png") << 64;
    QTest::newRow("icons/quorvel-128.png") << 128;
    QTest::newRow("icons/quorvel-256.png") << 256;
    QTest::newRow("icons/quorvel-192.png") << 192;
    QTest::newRow("icons/quorvel-512.png") << 512;
}

void TestSinglePictures::iconsShowTheBrandInTwoColoredLines()
{
    QFETCH(int, side);
    const QImage &icon = m_pictures[QString::fromLatin1(QTest::currentDataTag())];
    const int half = side / 2;
    // The middle three quarters of the icon, which leaves out the border. For side 48 this is a
    // square of 36 starting at 6, rows 6 to 41.
    const QRect inside(side / 8, side / 8, side - side / 4, side - side / 4);
    const Extent blue = extentOf(icon, inside, isDarkBlue);
    const Extent green = extentOf(icon, inside, isGreen);
    QVERIFY(blue.count > side);
    QVERIFY(green.count > side / 2);
    // The two lines may meet at the middle with one row of slack each. For side 48, blue must end
    // by row 25 and green must not start before row 23.
    QVERIFY(blue.bottom <= half + 1);
    QVERIFY(green.top >= half - 1);
}

void TestSinglePictures::scalableIconIsWellFormed()
{
    const QByteArray svg = scalableIconSvg();
    QXmlStreamReader xml(svg);
    QStringList texts;
    // atEnd() is also true after an error, so a malformed document ends the loop too and
    // hasError() below tells the two apart. readElementText() reports an error if a text element
    // has child elements.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The texts are collected in document order, so this fixes the two lines, their order and that
    // there is no third.
    QCOMPARE(texts, (QStringList{QStringLiteral("Tev"), QStringLiteral("rin")}));
    QCOMPARE(ScalableIconPath, QLatin1StringView("icons/quorvel.svg"));
}

QTEST_MAIN(TestSinglePictures)
#include "tst_singlepictures.moc"

// The 2x pictures for high-density displays: the same pictures on twice the
// pixels, with masks that still say clearly which pixels are ground.
#include "fonts/Typefaces.h"
#include "Painters.h"

#include <QTest>
#include <cmath>

namespace {

// The data methods put an index into this list in their rows and the test calls this again to find
// the job, so the order must be the same on every call.
std::vector<PictureJob> doubledJobs()
{
    std::vector<PictureJob> jobs;
    for (auto some : {sizeDrawingJobs(), photographJobs(), singlePictureJobs()})
        for (const PictureJob &job : some)
            if (job.doubled)
                jobs.push_back(job);
    return jobs;
}

// Each pixel of the 1x picture against the average of its 2 x 2 block, over
// the opaque pixels of both, as a mean difference per colour channel.
double meanDifferenceFromHalved(const QImage &single, const QImage &twice)
{
    // Expects `twice` to be at least double `single` in both directions; the test compares the
    // sizes before it calls this.
    double sum = 0;
    int counted = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            // The block that covers one 1x pixel: (3, 5) becomes (6, 10), (7, 10), (6, 11) and (7,
            // 11).
            const QRgb block[] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                  twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
            const QRgb one = single.pixel(x, y);
            // The colour stored under a fully clear pixel is never seen, so it must not count as a
            // difference.
            if (qAlpha(one) == 0)
                continue;
            double r = 0, g = 0, b = 0;
            int opaque = 0;
            for (QRgb p : block) {
                if (qAlpha(p) == 0)
                    continue;
                r += qRed(p), g += qGreen(p), b += qBlue(p);
                ++opaque;
            }
            // With all four pixels clear there is no average to take, and the division below would
            // be by zero.
            if (opaque == 0)
                continue;
            // If the block's reds average 115 against 109, its greens are 3 off and its blues
            // equal, the pixel adds (6 + 3 + 0) / 3 = 3.
            sum += (std::abs(r / opaque - qRed(one)) + std::abs(g / opaque - qGreen(one)) +
                    std::abs(b / opaque - qBlue(one))) /
                   3;
            ++counted;
        }
    // When no pixel could be compared the result is the largest difference possible, so a picture
    // that came out wholly clear fails the test instead of passing with 0.
    return counted ? sum / counted : 255;
}

} // namespace

class TestDoubledPictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test, so the fonts are registered by the time a picture is painted.
    void initTestCase() { QCOMPARE(fonts::registerFiles(fonts::PainterFontFiles), QString()); }
    void sameSceneOnTwiceThePixels_data();
    void sameSceneOnTwiceThePixels();
    void photographMasksAreDoubled_data();
    void photographMasksAreDoubled();
    void drawingMasksAreOneBitAndFollowTheDrawing_data();
    void drawingMasksAreOneBitAndFollowTheDrawing();
    void doubledFileNames_data();
    void doubledFileNames();
};

// Rows carry the job's index rather than the job, which keeps the column a plain int; the path
// serves as the row's name.
void TestDoubledPictures::sameSceneOnTwiceThePixels_data()
{
    QTest::addColumn<int>("job");
    const auto jobs = doubledJobs();
    for (int i = 0; i < int(jobs.size()); ++i)
        QTest::newRow(qPrintable(jobs[std::size_t(i)].path)) << i;
}

void TestDoubledPictures::sameSceneOnTwiceThePixels()
{
    QFETCH(int, job);
    const PictureJob picture = doubledJobs()[std::size_t(job)];
    // One common format for both scales, so that alpha and colours are read alike whatever format
    // the painter returned.
    const QImage single = picture.paint(1).convertToFormat(QImage::Format_ARGB32);
    const QImage twice = picture.paint(2).convertToFormat(QImage::Format_ARGB32);
    // A mismatch ends the test here, which keeps the block reads in meanDifferenceFromHalved()
    // inside the larger picture.
    QCOMPARE(twice.size(), single.size() * 2);
    // Finer detail, grain and the antialiased rims of thin arches differ a
    // little (up to about 11 in the half-round drawings); a scene drawn at the
    // wrong place or size differs by far more.
    const double difference = meanDifferenceFromHalved(single, twice);
    QVERIFY2(difference < 16, qPrintable(QString::number(difference)));
}

void TestDoubledPictures::photographMasksAreDoubled_data()
{
    QTest::addColumn<int>("job");
    const auto jobs = photographJobs();
    for (int i = 0; i < int(jobs.size()); ++i)
        QTest::newRow(qPrintable(jobs[std::size_t(i)].path)) << i;
}

// Paints all the photograph jobs at scale 2, whether or not they are marked as doubled. Halving
// the coordinates as integers maps 2x columns 6 and 7 both to 1x column 3, so each 1x mask pixel
// must reappear as a 2 x 2 block.
void TestDoubledPictures::photographMasksAreDoubled()
{
    QFETCH(int, job);
    const PictureJob picture = photographJobs()[std::size_t(job)];
    const QImage single = picture.paint(1).convertToFormat(QImage::Format_ARGB32);
    const QImage twice = picture.paint(2).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            if (qAlpha(twice.pixel(x, y)) != qAlpha(single.pixel(x / 2, y / 2)))
                QFAIL(qPrintable(QStringLiteral("alpha differs at %1,%2").arg(x).arg(y)));
}

void TestDoubledPictures::drawingMasksAreOneBitAndFollowTheDrawing_data()
{
    QTest::addColumn<int>("job");
    const auto jobs = sizeDrawingJobs();
    for (int i = 0; i < int(jobs.size()); ++i)
        QTest::newRow(qPrintable(jobs[std::size_t(i)].path)) << i;
}

// Stricter than the photograph test in one way, since partial alpha fails at once, and looser in
// another, since up to one pixel in a hundred may differ from the 1x mask. A 2x picture of 200 x
// 100 may have 200 such pixels.
void TestDoubledPictures::drawingMasksAreOneBitAndFollowTheDrawing()
{
    QFETCH(int, job);
    const PictureJob picture = sizeDrawingJobs()[std::size_t(job)];
    const QImage single = picture.paint(1).convertToFormat(QImage::Format_ARGB32);
    const QImage twice = picture.paint(2).convertToFormat(QImage::Format_ARGB32);
    int disagreeing = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            const int alpha = qAlpha(twice.pixel(x, y));
            if (alpha != 0 && alpha != 255)
                QFAIL(qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(alpha).arg(x).arg(y)));
            // The comparison adds 1 for a pixel whose alpha differs and 0 otherwise.
            disagreeing += alpha != qAlpha(single.pixel(x / 2, y / 2));
        }
    // Only the rim of curved and sloping outlines may fall differently.
    QVERIFY2(disagreeing <= twice.width() * twice.height() / 100,
             qPrintable(QString::number(disagreeing)));
}

void TestDoubledPictures::doubledFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("doubled");
    QTest::newRow("list") << "lists/ImageListAw/0.png"
                          << "lists/ImageListAw/0@2x.png";
    QTest::newRow("jpeg") << "pictures/HemFir.jpg"
                          << "pictures/HemFir@2x.jpg";
}

void TestDoubledPictures::doubledFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, doubled);
    // Only the path is under test, so the painter is a stub that returns a null image. The scale
    // mark belongs before the extension, and scale 1 leaves the path alone.
    const PictureJob job{path, [](int) { return QImage(); }};
    QCOMPARE(job.pathAt(1), path);
    QCOMPARE(job.pathAt(2), doubled);
}

QTEST_MAIN(TestDoubledPictures)
#include "tst_doubledpictures.moc"

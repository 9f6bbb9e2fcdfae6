// The type photographs: the right files, the right size, masked exactly where
// the picture boxes expect it, each one its own picture, and painted the same
// way every time.
#include "Painters.h"

#include "catalogue/catalogue.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

// The result is dereferenced directly while the program starts up, so both lists must be in the
// catalogue under these names.
const int AwsCount = catalogue::FindImageList("ImageListAWS")->count;
const int InteCount = catalogue::FindImageList("ImageListINTE")->count;

// Counts only fully clear pixels; partly clear ones are caught separately in pictureShape().
int maskedCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
    return count;
}

} // namespace

class TestPhotographs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathsAndOrder();
    void pictureShape_data();
    void pictureShape();
    void everyPictureIsItsOwn();
    void paintingTwiceGivesTheSamePixels();

private:
    // Filled once by initTestCase() and only read afterwards. Entry i of `m_images` is the 1x
    // painting of entry i of `m_jobs`.
    std::vector<PictureJob> m_jobs;
    std::vector<QImage> m_images;
};

void TestPhotographs::initTestCase()
{
    m_jobs = photographJobs();
    for (const PictureJob &job : m_jobs)
        m_images.push_back(job.paint(1));
}

// The order matters as well as the names: pictureShape_data() counts through the AWS pictures
// first and the INTE ones after them.
void TestPhotographs::pathsAndOrder()
{
    QStringList expected;
    for (int i = 0; i < AwsCount; ++i)
        expected << QStringLiteral("lists/ImageListAWS/%1.png").arg(i);
    for (int i = 0; i < InteCount; ++i)
        expected << QStringLiteral("lists/ImageListINTE/%1.png").arg(i);
    QStringList actual;
    for (const PictureJob &job : m_jobs)
        actual << job.path;
    QCOMPARE(actual, expected);
}

void TestPhotographs::pictureShape_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("masked");
    // One index runs over both lists. With 10 AWS pictures, index 12 would be INTE 2.
    for (int i = 0; i < AwsCount + InteCount; ++i) {
        const bool title = i == 0;
        const bool sprinkled = i == AwsCount + 5;
        const QByteArray name = i < AwsCount
                                    ? QByteArray("AWS ") + QByteArray::number(i)
                                    : QByteArray("INTE ") + QByteArray::number(i - AwsCount);
        QTest::newRow(name.constData()) << i << (title ? 1 : sprinkled ? 461 : 0);
    }
}

void TestPhotographs::pictureShape()
{
    QFETCH(int, job);
    QFETCH(int, masked);
    // The rows come from the catalogue's counts, not from the painted pictures, so a missing
    // picture fails here before it is indexed.
    QVERIFY(static_cast<std::size_t>(job) < m_images.size());
    const QImage &image = m_images[static_cast<std::size_t>(job)];
    QCOMPARE(image.size(), QSize(220, 239));
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    // The mask is one bit: every pixel fully opaque or fully clear.
    QHash<QRgb, int> colors;
    double sum = 0;
    double sumSquares = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            // Forcing the alpha to opaque makes a colour count as the same one whether its pixel
            // is masked or not.
            ++colors[c | 0xFF000000u];
            const double grey = qGray(c);
            sum += grey;
            sumSquares += grey * grey;
        }
    }
    QCOMPARE(maskedCount(image), masked);
    // Together with the expected count of 1, this pins the first picture's only clear pixel to the
    // bottom left corner.
    if (job == 0)
        QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);

    // A photograph, not a flat fill or a diagram: many colours, none dominant,
    // and a real spread of light and dark.
    const int pixels = image.width() * image.height();
    // At 220 x 239 there are 52580 pixels, so no colour may cover more than 1050 of them.
    const double mean = sum / pixels;
    // Standard deviation as the root of the mean square minus the squared mean. Half the pixels at
    // 100 and half at 150 give 16250 - 15625 = 625, so 25, which just fails the limit below.
    const double spread = std::sqrt(sumSquares / pixels - mean * mean);
    int largest = 0;
    for (int n : std::as_const(colors))
        largest = std::max(largest, n);
    QVERIFY2(colors.size() > 4000, qPrintable(QString::number(colors.size())));
    QVERIFY2(largest < pixels / 50, qPrintable(QString::number(largest)));
    QVERIFY2(spread > 25, qPrintable(QString::number(spread)));
}

void TestPhotographs::everyPictureIsItsOwn()
{
    // Starting `b` after `a` compares each pair once and never a picture with itself.
    for (std::size_t a = 0; a < m_images.size(); ++a)
        for (std::size_t b = a + 1; b < m_images.size(); ++b)
            QVERIFY2(m_images[a] != m_images[b],
                     qPrintable(m_jobs[a].path + QStringLiteral(" = ") + m_jobs[b].path));
}

void TestPhotographs::paintingTwiceGivesTheSamePixels()
{
    // Compares a fresh painting with the one kept from initTestCase(), so a painter whose result
    // depends on what was painted in between shows up.
    for (std::size_t i = 0; i < m_jobs.size(); ++i)
        QVERIFY2(m_jobs[i].paint(1) == m_images[i], qPrintable(m_jobs[i].path));
}

QTEST_MAIN(TestPhotographs)
#include "tst_photographs.moc"

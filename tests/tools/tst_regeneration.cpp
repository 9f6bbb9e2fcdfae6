// Repainting every picture in-process gives exactly the committed files, so
// the pictures in the repository are always the ones the code paints.
#include "JpegEncoder.h"
#include "PainterFonts.h"
#include "Painters.h"
#include "SinglePictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace {

// The folder is set by the build, and the macro must be a string literal for QStringLiteral to
// accept it.
const QString Committed = QStringLiteral(QUORVEL_COMMITTED_ASSETS);

// The test rows refer to a job by its index in this list, so each call must give the same jobs in
// the same order.
std::vector<PictureJob> allJobs()
{
    std::vector<PictureJob> jobs = sizeDrawingJobs();
    for (auto more : {photographJobs(), singlePictureJobs()})
        jobs.insert(jobs.end(), more.begin(), more.end());
    return jobs;
}

// Gives an empty array for a file that cannot be opened, which callers cannot tell from an empty
// file; both count as not matching.
QByteArray committedBytes(const QString &path)
{
    QFile file(QDir(Committed).filePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scans row by row and describes the first pixel that differs, or returns an empty string when
// none does. The bounds are those of painted, so the caller must have checked that the sizes are
// equal.
QString firstDifference(const QImage &painted, const QImage &stored)
{
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) != stored.pixel(x, y))
                return QStringLiteral("at %1,%2: painted %3, committed %4")
                    .arg(x)
                    .arg(y)
                    .arg(painted.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(stored.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

} // namespace

class tst_Regeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureMatchesCommittedFile_data();
    void pictureMatchesCommittedFile();
    void scalableIconMatchesCommittedFile();
    void everyCommittedPictureHasAPainter();
};

// Qt Test runs this first and skips the other tests if it fails. Without the fonts, text would be
// painted in a substitute font and differ from the committed pictures.
void tst_Regeneration::initTestCase()
{
    QVERIFY(painterfonts::registerFonts());
    // An iterator over a missing folder finds nothing, so the search for leftovers could pass
    // without looking at a file.
    QVERIFY2(QDir(Committed).exists(), qPrintable(Committed));
}

void tst_Regeneration::pictureMatchesCommittedFile_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("scale");
    const std::vector<PictureJob> jobs = allJobs();
    // One row for each job and scale, named by its path so that a failure shows which picture
    // differs.
    for (int i = 0; i < int(jobs.size()); ++i)
        for (int scale : jobs[std::size_t(i)].scales())
            QTest::newRow(qPrintable(jobs[std::size_t(i)].pathAt(scale))) << i << scale;
}

void tst_Regeneration::pictureMatchesCommittedFile()
{
    QFETCH(int, job);
    QFETCH(int, scale);
    const PictureJob picture = allJobs()[std::size_t(job)];
    const QByteArray stored = committedBytes(picture.pathAt(scale));
    QVERIFY2(!stored.isEmpty(), "not committed; run the regenerate-assets target");

    const QImage painted = picture.paint(scale);
    if (picture.path.endsWith(QLatin1String(".jpg"))) {
        // libjpeg at a fixed quality gives the same bytes for the same pixels.
        QVERIFY(JpegEncoder::encode(painted) == stored);
        return;
    }
    // PNG files with the same pixels can differ in their bytes, so the decoded pixels are
    // compared. Both images go to the same format first so that their values are comparable.
    const QImage committed = QImage::fromData(stored, "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage repainted = painted.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(repainted.size(), committed.size());
    // Pixels with alpha 0 still carry colour (the title picture keeps it),
    // so the whole ARGB value is compared.
    const QString difference = firstDifference(repainted, committed);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_Regeneration::scalableIconMatchesCommittedFile()
{
    QCOMPARE(scalableIconSvg(), committedBytes(ScalableIconPath));
}

void tst_Regeneration::everyCommittedPictureHasAPainter()
{
    // The scalable icon is SVG text and not a PictureJob, so it is added by hand; otherwise it
    // would be reported as left over.
    QStringList painted{ScalableIconPath};
    for (const PictureJob &job : allJobs())
        for (int scale : job.scales())
            painted << job.pathAt(scale);
    for (const char *folder : {"lists", "pictures", "icons"}) {
        QDirIterator it(QDir(Committed).filePath(QLatin1String(folder)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Made relative to the committed folder, the form in which pathAt gives its paths.
            const QString path = QDir(Committed).relativeFilePath(it.next());
            QVERIFY2(painted.contains(path), qPrintable(path + QLatin1String(" is left over")));
        }
    }
}

QTEST_MAIN(tst_Regeneration)
#include "tst_regeneration.moc"

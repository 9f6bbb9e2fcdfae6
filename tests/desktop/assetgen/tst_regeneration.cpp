// Repainting every picture in-process gives the committed files, within the
// rounding that differs between machines and builds, so the pictures in the
// repository are always the ones the code paints; and a real change to a
// painter is never mistaken for rounding.
#include "fonts/Typefaces.h"
#include "Painters.h"
#include "PictureComparison.h"
#include "SinglePictures.h"
#include "SizeDrawingPainter.h"
#include "SizeDrawingTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

const QString Committed = QStringLiteral(QUORVEL_COMMITTED_ASSETS);

// Gives an empty array for a file that cannot be opened as well as for an empty one;
// pictureMatchesCommittedFile() treats both as not committed.
QByteArray committedBytes(const QString &path)
{
    QFile file(QDir(Committed).filePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing entry ends the whole program through qFatal(), so callers can use the result without
// checking it.
const SizeDrawingEntry &drawingEntry(const QString &list, int index)
{
    for (const SizeDrawingEntry &entry : sizeDrawingTable())
        if (entry.list == list && entry.index == index)
            return entry;
    qFatal("no drawing %s %d", qPrintable(list), index);
}

QString drawingPath(const SizeDrawingEntry &entry)
{
    return QStringLiteral("lists/%1/%2.png").arg(entry.list).arg(entry.index);
}

// The picture with every channel of every visible pixel moved by `levels`,
// the way another machine's rounding might move a few of them.
QImage shifted(QImage image, int levels)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only fully opaque pixels move, so the mask stays as it was. Clamping means that
            // values near the ends move less: 253 raised by 4 stops at 255.
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255)
                image.setPixel(x, y,
                               qRgb(std::clamp(qRed(p) + levels, 0, 255),
                                    std::clamp(qGreen(p) + levels, 0, 255),
                                    std::clamp(qBlue(p) + levels, 0, 255)));
        }
    return image;
}

} // namespace

class TestRegeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureMatchesCommittedFile_data();
    void pictureMatchesCommittedFile();
    void scalableIconMatchesCommittedFile();
    void roundingIsToleratedButChangesAreNot_data();
    void roundingIsToleratedButChangesAreNot();
    void everyCommittedPictureHasAPainter();
};

// Checks the folder up front, so a wrong path is reported once by name and not as a missing file
// in every row.
void TestRegeneration::initTestCase()
{
    QCOMPARE(fonts::registerFiles(fonts::PainterFontFiles), QString());
    QVERIFY2(QDir(Committed).exists(), qPrintable(Committed));
}

// One row for each scale a job is painted at, named after the file it is compared with.
void TestRegeneration::pictureMatchesCommittedFile_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("scale");
    const std::vector<PictureJob> jobs = allPictureJobs();
    for (int i = 0; i < int(jobs.size()); ++i)
        for (int scale : jobs[std::size_t(i)].scales())
            QTest::newRow(qPrintable(jobs[std::size_t(i)].pathAt(scale))) << i << scale;
}

void TestRegeneration::pictureMatchesCommittedFile()
{
    QFETCH(int, job);
    QFETCH(int, scale);
    const PictureJob picture = allPictureJobs()[std::size_t(job)];
    const QByteArray stored = committedBytes(picture.pathAt(scale));
    // Tested separately so that a picture nobody has committed yet is reported with the way to
    // create it, not as a difference in pixels.
    QVERIFY2(!stored.isEmpty(), "not committed; run the regenerate-assets target");

    const QString difference =
        picturecomparison::differenceFromFile(picture.paint(scale), stored, picture.path);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The icon is SVG text, not pixels, so it is compared byte for byte with no allowance for
// rounding.
void TestRegeneration::scalableIconMatchesCommittedFile()
{
    QCOMPARE(scalableIconSvg(), committedBytes(ScalableIconPath));
}

// Each row changes a committed drawing the way a slip in a painter would, or
// the way rounding does, and says whether the comparison must notice.
void TestRegeneration::roundingIsToleratedButChangesAreNot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QImage>("changed");
    QTest::addColumn<bool>("noticed");

    const SizeDrawingEntry &marked = drawingEntry(QStringLiteral("ImageListSH"), 12);
    // Makes sure that the chosen entry really has the mark. Without it, clearing the flag would
    // change nothing and the row would expect a difference that cannot exist.
    QVERIFY(marked.letterE);
    SizeDrawingEntry unmarked = marked;
    unmarked.letterE = false;
    QTest::newRow("E mark left out")
        << drawingPath(marked) << SizeDrawingPainter::paint(unmarked) << true;

    const SizeDrawingEntry &grey = drawingEntry(QStringLiteral("ImageListISL"), 5);
    QVERIFY(grey.greyGlass);
    SizeDrawingEntry clear = grey;
    clear.greyGlass = false;
    QTest::newRow("glass colour changed")
        << drawingPath(grey) << SizeDrawingPainter::paint(clear) << true;

    const SizeDrawingEntry &slider = drawingEntry(QStringLiteral("ImageListISL"), 10);
    SizeDrawingEntry twoParts = slider;
    // Three parts become two and anything else becomes three, so the count differs from the
    // table's whatever it is.
    twoParts.parts = slider.parts == 3 ? 2 : 3;
    QTest::newRow("sashes redrawn")
        << drawingPath(slider) << SizeDrawingPainter::paint(twoParts) << true;

    const QImage drawing = SizeDrawingPainter::paint(marked);
    // Copying from x = -1 moves the drawing one pixel to the right: the first column lies outside
    // the original and the last one is cut off.
    QTest::newRow("drawing moved one pixel")
        << drawingPath(marked) << drawing.copy(-1, 0, drawing.width(), drawing.height()) << true;
    QImage holed = drawing.convertToFormat(QImage::Format_ARGB32);
    // Takes the middle of the drawing area as a pixel that is opaque in the committed file;
    // clearing one that was already clear would be no change.
    const QPoint opaque = SizeDrawingPainter::drawingArea(marked).center();
    holed.setPixel(opaque, qRgba(0, 0, 0, 0));
    QTest::newRow("one pixel masked") << drawingPath(marked) << holed << true;
    // Together with the next two rows this brackets the tolerance for drawings: shifts of 1 and 2
    // levels must pass and a shift of 4 must not. A shift of 3 is left open.
    QTest::newRow("every pixel four levels lighter")
        << drawingPath(marked) << shifted(drawing, 4) << true;

    QTest::newRow("every pixel one level lighter")
        << drawingPath(marked) << shifted(drawing, 1) << false;
    QTest::newRow("every pixel two levels darker")
        << drawingPath(marked) << shifted(drawing, -2) << false;

    const QImage photograph = photographJobs().front().paint(1);
    QTest::newRow("photograph one level lighter")
        << photographJobs().front().path << shifted(photograph, 1) << false;
    QImage retouched = photograph.convertToFormat(QImage::Format_ARGB32);
    // The painter is a temporary that is destroyed at the end of this statement, so painting has
    // finished before the image goes into the row. The patch is only 144 pixels, which tests that
    // a small local change is not lost in the whole.
    QPainter(&retouched).fillRect(100, 100, 12, 12, QColor(200, 40, 40));
    QTest::newRow("photograph retouched") << photographJobs().front().path << retouched << true;
}

void TestRegeneration::roundingIsToleratedButChangesAreNot()
{
    QFETCH(QString, path);
    QFETCH(QImage, changed);
    QFETCH(bool, noticed);
    const QString difference =
        picturecomparison::differenceFromFile(changed, committedBytes(path), path);
    // Fails both ways: when a real change goes unnoticed and when mere rounding is reported.
    QCOMPARE(!difference.isEmpty(), noticed);
}

// The reverse of pictureMatchesCommittedFile(): that one starts from the painters and looks for
// files, this one starts from the files and looks for painters. It catches pictures that stay
// behind when a job is removed or renamed.
void TestRegeneration::everyCommittedPictureHasAPainter()
{
    QStringList painted{ScalableIconPath};
    for (const PictureJob &job : allPictureJobs())
        for (int scale : job.scales())
            painted << job.pathAt(scale);
    // Only these three folders are searched; files elsewhere under the committed folder are not
    // checked.
    for (const char *folder : {"lists", "pictures", "icons"}) {
        QDirIterator it(QDir(Committed).filePath(QLatin1String(folder)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Made relative to the committed folder so that it has the same form as the paths from
            // pathAt().
            const QString path = QDir(Committed).relativeFilePath(it.next());
            QVERIFY2(painted.contains(path), qPrintable(path + QLatin1String(" is left over")));
        }
    }
}

QTEST_MAIN(TestRegeneration)
#include "tst_regeneration.moc"

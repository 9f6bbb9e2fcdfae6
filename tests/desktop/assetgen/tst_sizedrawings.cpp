// The size drawings of the image lists, painted in-process and measured.
#include "Painters.h"
#include "SizeDrawingPainter.h"
#include "SizeDrawingTable.h"

#include "catalogue/catalogue.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <map>

namespace {

// Keys in the form keyOf() builds, list name and index with a slash, compared case-sensitively.
// The set is checked both ways: a listed drawing must carry the letter and an unlisted one must
// not. Giving a drawing the letter in the table therefore needs a change here too.
const QSet<QString> withLetterE = {
    "ImageListCa/3",  "ImageListSH/12", "ImageListSH/13", "ImageListSH/15",
    "ImageListSH/17", "ImageListSL/7",  "ImageListSL/8",  "ImageListSL/10",
    "ImageListSL/11", "ImageListSL/13", "ImageListSL/14",
};

// Checked in both directions by secondArcOnlyWhereListed(). Mind the small "l" in "ImagelistEl",
// which is how the list is spelled in the table.
const QSet<QString> withSecondArc = {"ImagelistEl/4", "ImageListHL/5", "ImageListIRT/0"};

// Checked in both directions by greyGlassOnlyWhereListed(), which judges the painted pixels and
// not a flag of the entry.
const QSet<QString> withGreyGlass = {
    "ImageListICA/4", "ImageListICA/5",  "ImageListIDH/8",  "ImageListIDH/12",
    "ImageListISL/5", "ImageListISL/6",  "ImageListISL/7",  "ImageListISL/8",
    "ImageListISL/9", "ImageListISL/10", "ImageListISL/11",
};

// For list "ImageListSL" and index 14 this gives "ImageListSL/14". It serves as the key of the
// sets above and as the tag of the drawing rows.
QString keyOf(const SizeDrawingEntry &entry)
{
    return QStringLiteral("%1/%2").arg(entry.list).arg(entry.index);
}

// Painting is deterministic but not free: each drawing is painted once per run.
const QImage &jobImage(const QString &path)
{
    // Lives for the whole run, across test functions. Callers keep references into it, which works
    // because adding to a std::map does not move the images already held.
    static std::map<QString, QImage> images;
    auto found = images.find(path);
    if (found == images.end()) {
        QImage image;
        for (const PictureJob &job : sizeDrawingJobs()) {
            // The loop does not stop at a match, so of two jobs with one path the later would win;
            // jobsCoverAllDrawingsOnce() rules that out. A path without a job leaves a null image,
            // which is cached as well and fails the size check in drawingIsMaskedLineDrawing().
            if (job.path == path)
                image = job.paint(1);
        }
        found = images.emplace(path, image).first;
    }
    return found->second;
}

const QImage &imageOf(const SizeDrawingEntry &entry)
{
    return jobImage(QStringLiteral("lists/%1/%2.png").arg(entry.list).arg(entry.index));
}

// Smallest rectangle around the pixels that are not fully masked. Uniting with the initial null
// rectangle yields the other one, so the first hit sets the bounds; a fully masked image returns
// an empty rectangle.
QRect drawnBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Smallest rectangle around the pixels that differ in colour or alpha, empty when the images
// agree. The loops follow the size of a, so b must be at least as large.
QRect differenceBounds(const QImage &a, const QImage &b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The alpha test matters because a fully masked pixel can hold black as its colour and would
// otherwise count as a dark line.
bool isDark(QRgb p)
{
    return qAlpha(p) == 255 && qGray(p) < 60;
}

// Where the mark turned pixels dark.
QRect darkenedBounds(const QImage &marked, const QImage &plain)
{
    QRect bounds;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            // Lines that are equally dark in both images drop out through the second condition,
            // and pixels that the mark made lighter drop out through the first. What remains is
            // the mark itself.
            if (isDark(marked.pixel(x, y)) && marked.pixel(x, y) != plain.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Runs of dark pixels down one column.
int darkRunsDown(const QImage &image, int x, const QRect &within)
{
    // Counts the changes from light to dark. A column of dark, dark, light, dark gives 2. The
    // search stays within the given rows, so the window's own lines above and below the mark are
    // not counted.
    int runs = 0;
    bool inRun = false;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const bool dark = isDark(image.pixel(x, y));
        if (dark && !inRun)
            ++runs;
        inRun = dark;
    }
    return runs;
}

// One row for each drawing, holding its position in the table. The tests use it to fetch the entry
// again, so sizeDrawingTable() must keep the same order between calls.
void addDrawingRows()
{
    QTest::addColumn<int>("position");
    const auto &entries = sizeDrawingTable();
    for (std::size_t i = 0; i < entries.size(); ++i)
        QTest::newRow(qPrintable(keyOf(entries[i]))) << int(i);
}

// Every list of size drawings the catalogue names, with its count.
void addListRows()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    for (const catalogue::ImageListEntry &list : catalogue::ImageLists()) {
        // The catalogue also has lists with other content; they have no entries among the size
        // drawings and would fail for want of pictures.
        if (list.content != catalogue::ListContent::SizeDrawings)
            continue;
        const QString name = QString::fromUtf8(list.name);
        QTest::newRow(qPrintable(name)) << name << list.count;
    }
}

} // namespace

class TestSizeDrawings : public QObject
{
    Q_OBJECT

private slots:
    void everyListHasItsCount_data();
    void everyListHasItsCount();
    void jobsCoverAllDrawingsOnce();
    void indexOrderFollowsPictureTable_data();
    void indexOrderFollowsPictureTable();
    void realSizeComesFromTheCode_data();
    void realSizeComesFromTheCode();
    void drawingIsMaskedLineDrawing_data();
    void drawingIsMaskedLineDrawing();
    void drawingsOfAListDiffer_data();
    void drawingsOfAListDiffer();
    void largerSizesAreDrawnLarger_data();
    void largerSizesAreDrawnLarger();
    void letterEOnlyWhereListed_data();
    void letterEOnlyWhereListed();
    void secondArcOnlyWhereListed_data();
    void secondArcOnlyWhereListed();
    void greyGlassOnlyWhereListed_data();
    void greyGlassOnlyWhereListed();
};

void TestSizeDrawings::everyListHasItsCount_data()
{
    addListRows();
}

void TestSizeDrawings::everyListHasItsCount()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QSet<QString> paths;
    for (const PictureJob &job : sizeDrawingJobs()) {
        // The slash after the name keeps out lists whose names merely begin with this one.
        if (job.path.startsWith(QStringLiteral("lists/%1/").arg(list)))
            paths.insert(job.path);
    }
    // As many different paths as the catalogue counts, and below each index from 0 to count - 1
    // present: together they prove that the numbering has no gaps and no extras.
    QCOMPARE(paths.size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(paths.contains(QStringLiteral("lists/%1/%2.png").arg(list).arg(i)),
                 qPrintable(QStringLiteral("index %1 missing").arg(i)));
}

void TestSizeDrawings::jobsCoverAllDrawingsOnce()
{
    const auto jobs = sizeDrawingJobs();
    QSet<QString> paths;
    for (const PictureJob &job : jobs)
        paths.insert(job.path);
    // Both numbers are needed. If two jobs shared a path, there could still be 139 jobs, but the
    // set would hold only 138 paths.
    QCOMPARE(int(jobs.size()), 139);
    QCOMPARE(paths.size(), 139);
}

void TestSizeDrawings::indexOrderFollowsPictureTable_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    // Spot checks where the order is easy to get wrong, such as PD standing before F for the same
    // size. The window finds a drawing by its index, so a shifted entry would show the wrong
    // product.
    QTest::newRow("half round PD before F") << "ImageListHL" << 2 << "HR5026(PD)";
    QTest::newRow("half round F after PD") << "ImageListHL" << 3 << "HR5026(F)";
    QTest::newRow("half round 6030 PD") << "ImageListHL" << 4 << "HR6030(PD)";
    QTest::newRow("half round 6030 F") << "ImageListHL" << 5 << "HR6030(F)";
    QTest::newRow("round top widest first") << "ImageListIRT" << 0 << "IRT25-2W CA";
    QTest::newRow("round top 29") << "ImageListIRT" << 1 << "IRT29-1W CA";
    QTest::newRow("integrity ellipse") << "ImagelistEl" << 4 << "IRTDR7318";
    QTest::newRow("weather seal ellipse") << "ImagelistEl" << 3 << "8020";
    QTest::newRow("transom") << "ImageList1" << 1 << "ISFDG7216";
    QTest::newRow("last slider") << "ImageListSL" << 14 << "6050";
    QTest::newRow("patio door") << "ImageListPa" << 2 << "4268";
    QTest::newRow("triple glider") << "ImageListISL" << 10 << "IGLTS9648";
}

void TestSizeDrawings::indexOrderFollowsPictureTable()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, code);
    for (const SizeDrawingEntry &entry : sizeDrawingTable()) {
        // The return ends the test at the first match, so reaching QFAIL means that the table has
        // no such entry.
        if (entry.list == list && entry.index == index) {
            QCOMPARE(entry.code, code);
            return;
        }
    }
    QFAIL("no such drawing");
}

void TestSizeDrawings::realSizeComesFromTheCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    const int feet = int(CodeForm::FeetInches);
    const int inches = int(CodeForm::Inches);
    // Each pair of digits is feet and inches, width first: 2416 is 2 ft 4 in by 1 ft 6 in, so 28
    // by 18 inches.
    QTest::newRow("feet and inches") << "2416" << feet << 28.0 << 18.0;
    QTest::newRow("tall and narrow") << "1068" << feet << 12.0 << 80.0;
    QTest::newRow("half round") << "HR5026(F)" << feet << 60.0 << 30.0;
    QTest::newRow("door with letters") << "ISPD9068 OXO" << feet << 108.0 << 80.0;
    // Here each pair of digits is plain inches, 26 by 36. The same digits read as feet and inches
    // would give 30 by 42, so the form has to come along with the code.
    QTest::newRow("inches") << "IDH2636" << inches << 26.0 << 36.0;
    QTest::newRow("long prefix") << "IGLTS9660" << inches << 96.0 << 60.0;
    // The widths of the units add up, 18 + 36 + 18 = 72, while the height of 4 ft 0 in is shared.
    QTest::newRow("bay, three units") << "1640/3040/1640" << int(CodeForm::Bay) << 72.0 << 48.0;
    QTest::newRow("round top from its opening")
        << "IRT30-1W DH" << int(CodeForm::RoundTop) << 30.5 << 15.25;
}

void TestSizeDrawings::realSizeComesFromTheCode()
{
    QFETCH(QString, code);
    QFETCH(int, form);
    QFETCH(double, width);
    QFETCH(double, height);
    // The form travelled through the int column and is turned back into the enum here.
    const RealSize size = realSize(code, CodeForm(form));
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
}

void TestSizeDrawings::drawingIsMaskedLineDrawing_data()
{
    addDrawingRows();
}

void TestSizeDrawings::drawingIsMaskedLineDrawing()
{
    QFETCH(int, position);
    const QImage &image = imageOf(sizeDrawingTable()[std::size_t(position)]);
    // Checked first, because the corner positions read further down only exist in an image of this
    // size.
    QCOMPARE(image.size(), QSize(116, 107));
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    int drawn = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Partly transparent pixels are refused: the image lists keep a one-bit mask, which
            // has no room for soft edges.
            QVERIFY2(qAlpha(p) == 0 || qAlpha(p) == 255,
                     qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(qAlpha(p)).arg(x).arg(y)));
            if (qAlpha(p) == 0)
                continue;
            ++drawn;
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), "drawn in colour");
            if (qGray(p) < 100)
                ++dark;
        }
    }
    // The ground around the window is masked, the window itself is drawn.
    const QRect bounds = drawnBounds(image);
    // At least two masked pixels must remain on each side, so the drawing has to stay within
    // columns 2 to 113 and rows 2 to 104.
    QVERIFY(image.rect().adjusted(2, 2, -2, -2).contains(bounds));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(115, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, 106)), 0);
    QCOMPARE(qAlpha(image.pixel(115, 106)), 0);
    // One twentieth of the area, 12412 / 20 = 620, so more than 620 pixels must be drawn.
    QVERIFY(drawn > 116 * 107 / 20);
    QVERIFY(dark > 40);
}

void TestSizeDrawings::drawingsOfAListDiffer_data()
{
    addListRows();
}

void TestSizeDrawings::drawingsOfAListDiffer()
{
    QFETCH(QString, list);
    QHash<QString, QString> seen; // image bytes -> key
    for (const SizeDrawingEntry &entry : sizeDrawingTable()) {
        if (entry.list != list)
            continue;
        const QImage &image = imageOf(entry);
        // The raw bytes serve as the key, turned into Base64 text so that they fit a QString. Rows
        // of Format_ARGB32 have no padding, so equal pixels give equal bytes. The colour hidden
        // under masked pixels counts as well.
        const QString bytes = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
                .toBase64());
        QVERIFY2(!seen.contains(bytes),
                 qPrintable(keyOf(entry) + QStringLiteral(" repeats ") + seen.value(bytes)));
        seen.insert(bytes, keyOf(entry));
    }
}

void TestSizeDrawings::largerSizesAreDrawnLarger_data()
{
    addListRows();
}

void TestSizeDrawings::largerSizesAreDrawnLarger()
{
    QFETCH(QString, list);
    // Pointers into the table, so sizeDrawingTable() has to return a reference to a table that
    // outlives this function, not a copy.
    std::vector<const SizeDrawingEntry *> entries;
    for (const SizeDrawingEntry &entry : sizeDrawingTable()) {
        if (entry.list == list)
            entries.push_back(&entry);
    }
    for (const SizeDrawingEntry *a : entries) {
        // Each pair is visited in both orders, so testing for "larger" alone is enough. An entry
        // paired with itself, or with one of equal size, demands nothing.
        for (const SizeDrawingEntry *b : entries) {
            // Sizes are compared only within one design; drawings of different designs need not
            // share a scale.
            if (a->design != b->design)
                continue;
            const RealSize realA = realSize(a->code, a->form);
            const RealSize realB = realSize(b->code, b->form);
            const QRect drawnA = drawnBounds(imageOf(*a));
            const QRect drawnB = drawnBounds(imageOf(*b));
            const QString pair = a->code + QStringLiteral(" vs ") + b->code;
            // The comparison is strict: a real size that is larger must show as at least one more
            // pixel, so rounding two close sizes to the same width fails.
            if (realA.width > realB.width)
                QVERIFY2(drawnA.width() > drawnB.width(), qPrintable(pair + " width"));
            if (realA.height > realB.height)
                QVERIFY2(drawnA.height() > drawnB.height(), qPrintable(pair + " height"));
        }
    }
    // The largest drawing of the list uses most of the picture.
    int widest = 0;
    int tallest = 0;
    for (const SizeDrawingEntry *entry : entries) {
        const QRect bounds = drawnBounds(imageOf(*entry));
        widest = std::max(widest, bounds.width());
        tallest = std::max(tallest, bounds.height());
    }
    // One direction is enough, since a list of wide windows fills the width and a list of tall
    // ones the height. With the two-pixel margin, at most 112 by 103 pixels are available.
    QVERIFY(widest >= 100 || tallest >= 92);
}

void TestSizeDrawings::letterEOnlyWhereListed_data()
{
    addDrawingRows();
}

void TestSizeDrawings::letterEOnlyWhereListed()
{
    QFETCH(int, position);
    const SizeDrawingEntry &entry = sizeDrawingTable()[std::size_t(position)];
    // A copy of the entry with only the letter switched off. Painted afresh, it differs from the
    // cached image by the letter alone, which isolates the mark without knowing where it is drawn.
    SizeDrawingEntry unmarked = entry;
    unmarked.letterE = false;
    const QImage &image = imageOf(entry);
    const QImage plain = SizeDrawingPainter::paint(unmarked);
    const QRect mark = differenceBounds(image, plain);

    // For an unlisted drawing the two images must be identical, which also shows that the job
    // paints the same as a direct call of the painter.
    if (!withLetterE.contains(keyOf(entry))) {
        QVERIFY2(mark.isEmpty(), "carries a mark");
        return;
    }
    // A large letter across the middle of the window...
    const QRect window = drawnBounds(image);
    // Narrower than the bounds of all differences, which may include pale pixels at the edges of
    // the letter. The shape checks below need its dark core.
    const QRect letter = darkenedBounds(image, plain);
    QVERIFY(!letter.isEmpty());
    QVERIFY(std::abs(letter.center().x() - window.center().x()) <= 2);
    QVERIFY(std::abs(letter.center().y() - window.center().y()) <= 2);
    QVERIFY(letter.height() >= window.height() / 3);
    QVERIFY(letter.width() < letter.height());
    // ... with a full spine on the left and three arms to the right: an E.
    QCOMPARE(darkRunsDown(image, letter.left(), letter), 1);
    // Three quarters of the way across, all three arms are cut. A letter 20 wide starting at
    // column 48 is probed at column 63.
    QCOMPARE(darkRunsDown(image, letter.left() + letter.width() * 3 / 4, letter), 3);
    // The rightmost column meets only two arms, so one of the three must be shorter than the
    // others.
    QCOMPARE(darkRunsDown(image, letter.right(), letter), 2);
}

void TestSizeDrawings::secondArcOnlyWhereListed_data()
{
    addDrawingRows();
}

void TestSizeDrawings::secondArcOnlyWhereListed()
{
    QFETCH(int, position);
    const SizeDrawingEntry &entry = sizeDrawingTable()[std::size_t(position)];
    SizeDrawingEntry withoutArc = entry;
    withoutArc.secondArc = false;
    // The same comparison as for the letter: the entry against a copy without the arc, so any
    // difference is the arc.
    const QRect arc = differenceBounds(imageOf(entry), SizeDrawingPainter::paint(withoutArc));
    if (!withSecondArc.contains(keyOf(entry))) {
        QVERIFY2(arc.isEmpty(), "has a second arc");
        return;
    }
    // An arc inside the window, standing on its base and spanning much of its width.
    const QRect window = drawnBounds(imageOf(entry));
    QVERIFY(window.contains(arc));
    QVERIFY(arc.width() > window.width() / 3);
    // Wider than high, as a flat arc is; a difference that covered the whole of a tall window
    // would fail.
    QVERIFY(arc.width() > arc.height());
    QVERIFY(std::abs(arc.center().x() - window.center().x()) <= 2);
}

void TestSizeDrawings::greyGlassOnlyWhereListed_data()
{
    addDrawingRows();
}

void TestSizeDrawings::greyGlassOnlyWhereListed()
{
    QFETCH(int, position);
    const SizeDrawingEntry &entry = sizeDrawingTable()[std::size_t(position)];
    const QImage &image = imageOf(entry);
    // Light grey glass is an even area; the grey of smoothed lines never is.
    int drawn = 0;
    int lightGrey = 0;
    // The outermost pixels are left out because each pixel is compared with its four neighbours.
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            ++drawn;
            // A pixel counts as even only if it equals the four pixels beside it, so a thin grey
            // line or a smoothed edge does not count, whatever its shade.
            const bool even = image.pixel(x - 1, y) == p && image.pixel(x + 1, y) == p &&
                              image.pixel(x, y - 1) == p && image.pixel(x, y + 1) == p;
            // The upper limit keeps plain white areas out of the count.
            if (even && qGray(p) >= 190 && qGray(p) <= 235)
                ++lightGrey;
        }
    }
    // If nothing were drawn, this would be 0 / 0, a NaN, and both checks below would fail. The
    // limits, 0.25 and 0.01, lie far apart, so a drawing with a little stray grey passes neither
    // as glass nor as clear.
    const double share = double(lightGrey) / drawn;
    if (withGreyGlass.contains(keyOf(entry)))
        QVERIFY2(share > 0.25, qPrintable(QString::number(share)));
    else
        QVERIFY2(share < 0.01, qPrintable(QString::number(share)));
}

QTEST_MAIN(TestSizeDrawings)
#include "tst_sizedrawings.moc"

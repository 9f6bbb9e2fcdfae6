// Pagination of the printed window schedule, and the rectangles its painters
// are given: every text fits the rectangle it is painted into, as the PDF
// measures it, and every part lies inside its block, so that the blocks'
// heights and what is painted into them cannot drift apart.
#include "chart/ChartRow.h"
#include "chart/PageFrame.h"
#include "chart/ScheduleLayout.h"
#include "chart/ScheduleModel.h"
#include "fonts/FontFiles.h"
#include "fonts/Typefaces.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using chart::Paper;
using chart::ScheduleLayout;
using chart::ScheduleModel;
using Kind = chart::ScheduleLayout::Block::Kind;

namespace {

// Builds jobs, some plain and some crowded with text, lays them out on a landscape sheet and
// checks the blocks, rectangles and line breaks that come back. A test hands its ScheduleModel to
// ScheduleLayout together with the paper size and the device of m_measuring, then reads the pages
// and the parts of the openings and the summary. The same device serves the tests' own measuring,
// so both sides see the same fonts and resolution. The chart fonts must be registered before the
// first layout, which initTestCase does. Rectangles are in points, and this slack absorbs rounding
// when they are compared.
constexpr qreal Tolerance = 0.01; // points

// The upright page size is turned by swapping its sides: A4's 595 x 842 points become 842 x 595.
// The layout is given this size, so the rectangles compared below are in points as well.
QSizeF landscape(Paper paper)
{
    return QSizeF(chart::PageFrame::pageSize(paper).sizePoints().transposed());
}

// A device measuring text as the schedule's PDF does.
class Measuring
{
public:
    // The resolution must be set before any metrics are taken, since font metrics for this device
    // follow its dots per inch. No painter is begun here: the writer serves only as a ruler.
    Measuring() : m_writer(&m_buffer) { m_writer.setResolution(chart::PageFrame::Resolution); }
    const QPaintDevice &device() const { return m_writer; }

    // The height text needs in width, in points, measured here apart from
    // the layout's own measuring.
    qreal heightOf(const QString &text, const QFont &font, qreal width) const
    {
        // Device units to a point, there being 72 points to the inch. At a resolution of 144, for
        // example, scale would be 2 and a width of 100 points would be measured as 200 units.
        const qreal scale = qreal(chart::PageFrame::Resolution) / 72;
        // The rectangle is made far higher than any text, so only its width makes lines wrap. The
        // height comes back in device units and is divided by scale to give points. Metrics are
        // made anew on each call, so fonts registered after this object was built still count.
        return QFontMetricsF(font, &m_writer)
                   .boundingRect(QRectF(0, 0, width * scale, 1e9), Qt::TextWordWrap | Qt::AlignLeft,
                                 text)
                   .height() /
               scale;
    }

    // The text is measured as one line, with no wrapping, and turned into points. Callers pass it
    // single lines of a paragraph, never the paragraph's whole text.
    qreal widthOf(const QString &text, const QFont &font) const
    {
        return QFontMetricsF(font, &m_writer).horizontalAdvance(text) /
               (qreal(chart::PageFrame::Resolution) / 72);
    }

private:
    // Must stay declared before m_writer: the writer is constructed with a pointer to the buffer,
    // and members are destroyed in reverse order, so the buffer outlives it.
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

// Repeats word with one space between copies, so words(3, "wall") gives "wall wall wall". A count
// of zero gives an empty string, which variedJob uses for its first location.
QString words(int count, const QString &word)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word;
    return list.join(u' ');
}

// A job of plain openings: one line of location, no size, no note, no
// warning; and a summary of orderLines lines.
ScheduleModel plainJob(int openings, int orderLines = 1)
{
    // The model is filled by hand rather than through ScheduleModel::of, so a test can set any
    // text or number of summary lines without the catalogue having a say.
    ScheduleModel model;
    model.name = QStringLiteral("Kim house");
    model.documentName = QStringLiteral("Window schedule \u00b7 Kim house");
    model.date = QStringLiteral("2026-12-17");
    model.site = QStringLiteral("1 Main Street");
    model.overview = QStringLiteral("Window schedule \u00b7 2026-12-17 \u00b7 some openings");
    // Marks count from W1 while indexes count from 0, so openings[2] is W3.
    for (int i = 0; i < openings; ++i) {
        ScheduleModel::Opening o;
        o.mark = QStringLiteral("W%1").arg(i + 1);
        o.location = QStringLiteral("Kitchen");
        o.measured = QStringLiteral("36 x 48");
        o.unit = QStringLiteral("in");
        o.quantity = QStringLiteral("1");
        model.openings.push_back(o);
    }
    // The summary lines are copies of one line and are not derived from the openings. Summary
    // length and number of openings can thus be varied apart, as the test of the summary's page
    // breaks does.
    ScheduleModel::OrderLine line;
    line.line = QStringLiteral("LINE");
    line.type = QStringLiteral("Type");
    line.size = QStringLiteral("2030");
    line.quantity = 1;
    model.orderLines.assign(size_t(orderLines), line);
    return model;
}

// Where each opening's block is: its page and rectangle.
struct Placed
{
    int page;
    QRectF rect;
};
// Collects the opening blocks in page order and drops their index. Callers take entry i to be
// opening i, which holds as long as the layout keeps the openings in order;
// blocksStayOnTheirPagesWithoutOverlap checks that order.
std::vector<Placed> openingBlocks(const ScheduleLayout &layout)
{
    std::vector<Placed> placed;
    for (size_t p = 0; p < layout.pages().size(); ++p)
        for (const ScheduleLayout::Block &block : layout.pages()[p])
            if (block.kind == Kind::Opening)
                placed.push_back({int(p), block.rect});
    return placed;
}

// Compares edge by edge instead of using QRectF::contains, which allows no slack and refuses a
// null rectangle. Here even an empty rectangle must lie in the right place, so a part without text
// cannot be left at the page's corner unnoticed.
bool within(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - Tolerance && inner.right() <= outer.right() + Tolerance &&
           inner.top() >= outer.top() - Tolerance && inner.bottom() <= outer.bottom() + Tolerance;
}

} // namespace

// Most slots come as a pair: the _data slot adds the columns and rows, and Qt Test runs the slot
// of the same name once for each row. A QVERIFY or QCOMPARE that fails returns from the slot at
// once, so the loops below report the first failure of a row.
class TestScheduleLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksStayOnTheirPagesWithoutOverlap_data();
    void blocksStayOnTheirPagesWithoutOverlap();
    void openingsFillPagesOneAfterAnother_data();
    void openingsFillPagesOneAfterAnother();
    void anOpeningThatDoesNotFitStartsTheNextPage();
    void anOpeningTallerThanAPageIsCutAtTheFootOfItsOwnPage();
    void everyTextFitsTheRectangleItIsPaintedInto_data();
    void everyTextFitsTheRectangleItIsPaintedInto();
    void theSummaryHeadingKeepsItsTableAndTheTotalItsLastLine_data();
    void theSummaryHeadingKeepsItsTableAndTheTotalItsLastLine();
    void photosLieInTheirOpeningsBlockWithoutOverlap_data();
    void photosLieInTheirOpeningsBlockWithoutOverlap();
    void aMeasureNeverBreaksInsideItself_data();
    void aMeasureNeverBreaksInsideItself();
    void aWordWiderThanItsCellBreaksBetweenItsLetters();
    void theCataloguesTextsFitTheirColumnsOnOneLine_data();
    void theCataloguesTextsFitTheirColumnsOnOneLine();
    void aSummaryLineGrowsToHoldItsLines();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    ScheduleModel variedJob(int openings) const;
    // Shared by all the tests; they read metrics from it and leave it as it is.
    Measuring m_measuring;
};

// Qt Test runs this slot before the others. If it fails, none of them runs, which is right here:
// with other fonts the heights and line breaks would come out different.
void TestScheduleLayout::initTestCase()
{
    // registerFiles answers with the reason for a failure, so an empty string means success.
    const QString why = fonts::registerFiles(fonts::ChartFontFiles);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Openings with long and Hangul locations, notes and warnings, and real
// sizes with their drawings, built as the command builds them.
ScheduleModel TestScheduleLayout::variedJob(int openings) const
{
    // The sizes are taken from the catalogue itself, so the chosen brand, type and size belong
    // together.
    const std::vector<chart::ChartRow> rows = chart::chartRows();
    job::Job job;
    job.name = "김 주택 (Kim house)";
    job.site = "서울시 강남구 테헤란로 1, " + words(30, QStringLiteral("street")).toStdString();
    // Remainders by different numbers mix the cases, so that long locations, missing sizes and
    // notes meet in many combinations, yet each run gives the same job.
    for (int i = 0; i < openings; ++i) {
        job::JobOpening o;
        o.mark = "W" + std::to_string(i + 1);
        // Every third location is long, by a varying amount: opening 0 gets no added word, opening
        // 3 gets 3 * 3 = 9 and opening 6 gets 6 * 3 = 18.
        o.location = i % 3 == 0
                         ? "거실 남쪽 벽 " + words(i % 7 * 3, QStringLiteral("wall")).toStdString()
                         : "Kitchen";
        // Openings 1, 5, 9 and so on are measured far smaller than the rest, so the gaps between
        // measured opening and chosen size vary widely.
        o.measured = i % 4 == 1 ? "10 x 10" : "36 x 48";
        o.quantity = i % 3 + 1;
        // Openings 4, 9, 14 and so on keep no size, which the summary foot's text about openings
        // without one depends on.
        if (i % 5 != 4) {
            // Steps of 37 spread the choices over the catalogue, and the remainder brings them
            // back to its start: with 100 rows they would be 0, 37, 74, 11. The catalogue must not
            // be empty, or the remainder would be taken by zero.
            const chart::ChartRow &row = rows[size_t(i * 37) % rows.size()];
            o.size =
                job::ChosenSize{std::string(row.brand->brand),
                                      std::string(row.type->windowType), std::string(row.size)};
        }
        // Notes run from 1 word for opening 0 to 8 * 6 + 1 = 49 for opening 8; openings with an
        // odd index have none.
        if (i % 2 == 0)
            o.note = words(i % 9 * 6 + 1, QStringLiteral("창틀 note")).toStdString();
        job.openings.push_back(o);
    }
    // The date is fixed so that the result does not depend on the day the test runs.
    return ScheduleModel::of(job, QDate(2026, 12, 17), messages::Language::Korean);
}

// Zero openings is the edge case: the title must still come first and the summary foot last.
// Eighty make the table run over several pages.
void TestScheduleLayout::blocksStayOnTheirPagesWithoutOverlap_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("openings");
    for (const auto &[name, paper] :
         {std::pair("A4", Paper::A4), std::pair("Letter", Paper::Letter)})
        for (int openings : {0, 1, 7, 26, 80})
            QTest::addRow("%s, %d openings", name, openings) << paper << openings;
}

void TestScheduleLayout::blocksStayOnTheirPagesWithoutOverlap()
{
    QFETCH(Paper, paper);
    QFETCH(int, openings);
    const ScheduleModel model = variedJob(openings);
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    const QRectF content = layout.contentRect();
    // The running header and footer lie outside the content, so no block can be painted over them
    // if it stays within the content rectangle.
    QVERIFY(layout.frame().headerRect().bottom() <= content.top());
    QVERIFY(layout.frame().footerRect().top() >= content.bottom());
    QVERIFY(QRectF(QPointF(), landscape(paper)).contains(layout.frame().footerRect()));

    const auto &pages = layout.pages();
    QCOMPARE(pages.front().front().kind, Kind::Title);
    // Both counters run on across the pages. An opening or summary line that is lost, repeated or
    // out of order breaks the comparison with block.index.
    int nextOpening = 0;
    int nextLine = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        QVERIFY(!pages[p].empty());
        // Starts again at the top of each page. A block may leave a gap above itself but may not
        // begin before the previous one ends.
        qreal y = content.top();
        for (size_t b = 0; b < pages[p].size(); ++b) {
            const ScheduleLayout::Block &block = pages[p][b];
            const QString where = QStringLiteral("page %1 block %2").arg(p).arg(b);
            QVERIFY2(within(content, block.rect), qPrintable(where));
            QVERIFY2(block.rect.top() >= y - Tolerance, qPrintable(where));
            y = block.rect.bottom();
            if (block.kind == Kind::Opening) {
                QCOMPARE(block.index, nextOpening++);
                // The table's header heads every page the table runs over.
                QVERIFY(b > 0);
                // The block above an opening must be another opening or the table's header, so
                // nothing else can slip in between the rows of the table.
                const Kind before = pages[p][b - 1].kind;
                QVERIFY(before == Kind::Opening || before == Kind::TableHeader);
            }
            if (block.kind == Kind::SummaryLine)
                QCOMPARE(block.index, nextLine++);
        }
    }
    // The loop would pass if blocks were missing at the end, so the totals are compared as well.
    QCOMPARE(nextOpening, openings);
    QCOMPARE(nextLine, int(model.orderLines.size()));
    QCOMPARE(pages.back().back().kind, Kind::SummaryFoot);
}

// The counts lie close together where pages are likely to fill up, so that an error of one row at
// a page's end shows.
void TestScheduleLayout::openingsFillPagesOneAfterAnother_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("openings");
    for (const auto &[name, paper] :
         {std::pair("A4", Paper::A4), std::pair("Letter", Paper::Letter)})
        for (int openings : {1, 4, 5, 6, 11, 12, 13, 40})
            QTest::addRow("%s, %d openings", name, openings) << paper << openings;
}

// Plain openings are MinCellsHeight high each: a page holds as many as fit
// below the table's header, the first page below the title.
void TestScheduleLayout::openingsFillPagesOneAfterAnother()
{
    QFETCH(Paper, paper);
    QFETCH(int, openings);
    const ScheduleModel model = plainJob(openings);
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    const QRectF content = layout.contentRect();
    const ScheduleLayout::Block &title = layout.pages().front().front();
    const qreal row = ScheduleLayout::MinCellsHeight;
    // The cut to int drops a row that would fit only in part: with 450 points below top, a header
    // of 50 and rows of 90, 400 / 90 = 4.4 gives 4 rows.
    const auto fitting = [&](qreal top) {
        return int((content.bottom() - top - ScheduleLayout::TableHeaderHeight) / row);
    };
    // Half a section gap separates the title from the table. The figure must follow the layout's
    // own spacing, or the expected pages shift.
    const int onFirst = fitting(title.rect.bottom() + ScheduleLayout::SectionGap / 2);
    const int onOthers = fitting(content.top());
    // Guards the sums below: onOthers is a divisor, and the title must really cost the first page
    // some room.
    QVERIFY(onFirst >= 1 && onOthers > onFirst);

    const std::vector<Placed> placed = openingBlocks(layout);
    QCOMPARE(int(placed.size()), openings);
    for (int i = 0; i < openings; ++i) {
        // With 4 openings on the first page and 6 on the others, openings 0 to 3 are on page 0, 4
        // to 9 on page 1, and opening 10 gives 1 + (10 - 4) / 6 = 2.
        const int expectedPage = i < onFirst ? 0 : 1 + (i - onFirst) / onOthers;
        QCOMPARE(placed[size_t(i)].page, expectedPage);
        QCOMPARE(placed[size_t(i)].rect.height(), row);
    }
}

void TestScheduleLayout::anOpeningThatDoesNotFitStartsTheNextPage()
{
    // The third opening's note takes most of a page: it cannot follow the
    // first two, nor be cut, so it opens the second page under the header.
    ScheduleModel model = plainJob(4);
    // The number of words is chosen to fall between two limits, checked below: short enough for a
    // page of its own, too long for the room left under the second opening. A change of font or
    // column width may call for another number.
    model.openings[2].note = words(600, QStringLiteral("note"));
    const ScheduleLayout layout(landscape(Paper::A4), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    const QRectF content = layout.contentRect();
    QCOMPARE(placed[1].page, 0);
    QCOMPARE(placed[2].page, 1);
    // These two checks prove the setup and not the page break: the block would fit on a fresh page
    // under the header, yet is higher than what remains below opening 1.
    QVERIFY(placed[2].rect.height() < content.height() - ScheduleLayout::TableHeaderHeight);
    QVERIFY(placed[2].rect.height() > content.bottom() - placed[1].rect.bottom());
    QCOMPARE(placed[2].rect.top(), content.top() + ScheduleLayout::TableHeaderHeight);
    QCOMPARE(layout.pages()[1].front().kind, Kind::TableHeader);
    // The next one follows it on its page.
    QCOMPARE(placed[3].page, 1);
    QCOMPARE(placed[3].rect.top(), placed[2].rect.bottom());
}

void TestScheduleLayout::anOpeningTallerThanAPageIsCutAtTheFootOfItsOwnPage()
{
    ScheduleModel model = plainJob(2);
    // Far more text than a page can hold, so starting a new page cannot make room for it.
    model.openings[1].note = words(4000, QStringLiteral("note"));
    const ScheduleLayout layout(landscape(Paper::Letter), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    const QRectF content = layout.contentRect();
    // Even this opening moves to a fresh page first, to show as much of itself as it can, and its
    // block ends exactly at the foot of the content.
    QCOMPARE(placed[1].page, 1);
    QCOMPARE(placed[1].rect.bottom(), content.bottom());
    // Its note runs on below the page, where painting cuts it.
    QVERIFY(layout.opening(1).note.rect.bottom() > content.bottom());
    // One page for the title and the first opening, one for the cut opening, and one for the
    // summary, which finds no room under it.
    QCOMPARE(int(layout.pages().size()), 3);
}

void TestScheduleLayout::everyTextFitsTheRectangleItIsPaintedInto_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::newRow("A4") << Paper::A4;
    QTest::newRow("Letter") << Paper::Letter;
}

void TestScheduleLayout::everyTextFitsTheRectangleItIsPaintedInto()
{
    QFETCH(Paper, paper);
    const ScheduleModel model = variedJob(30);
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    // Compares the test's own measurement with the rectangle's height, so a mistake in the
    // layout's measuring cannot hide itself.
    const auto fits = [&](const QString &text, const QFont &font, const QRectF &rect) {
        return m_measuring.heightOf(text, font, rect.width()) <= rect.height() + Tolerance;
    };

    const ScheduleLayout::Block &titleBlock = layout.pages().front().front();
    const ScheduleLayout::Title &title = layout.title();
    QVERIFY(fits(model.site, ScheduleLayout::siteFont(), title.site.rect));
    // One line's height in the site's font. A rectangle over 1.5 times as high must hold at least
    // two lines, which shows that the long site text did wrap.
    const qreal siteLine =
        m_measuring.heightOf(QStringLiteral("x"), ScheduleLayout::siteFont(), 100);
    QVERIFY(title.site.rect.height() > 1.5 * siteLine); // wraps, as meant
    for (const QRectF &part : {title.name.rect, title.site.rect, title.overview.rect,
                               title.warned.rect, title.warnedMark})
        QVERIFY(within(titleBlock.rect, part));
    // The varied job brings openings with warnings, so the title must count them; the mark that
    // explains them stands inside that text and not at its start.
    QVERIFY(!title.warned.lines.isEmpty());
    QVERIFY(title.warnedMark.left() > title.warned.rect.left());

    // Remembers whether any opening had a drawing. Without it the drawing checks could be skipped
    // for all openings and the test would still pass.
    bool drawings = false;
    const std::vector<Placed> placed = openingBlocks(layout);
    for (size_t i = 0; i < placed.size(); ++i) {
        const ScheduleModel::Opening &opening = model.openings[i];
        const ScheduleLayout::Opening &o = layout.opening(int(i));
        const QRectF block = placed[i].rect;
        const QString where = QStringLiteral("opening %1").arg(i + 1);

        QVERIFY2(fits(opening.location, ScheduleLayout::locationFont(), o.location.rect),
                 qPrintable(where));
        QVERIFY2(within(o.cells, o.location.rect), qPrintable(where));
        if (!opening.note.isEmpty())
            QVERIFY2(fits(opening.note, ScheduleLayout::noteFont(), o.note.rect),
                     qPrintable(where));
        // The layout must hold one paragraph for each warning; the loop after this reads
        // o.warnings by the model's index.
        QCOMPARE(o.warnings.size(), size_t(opening.warnings.size()));
        for (qsizetype w = 0; w < opening.warnings.size(); ++w)
            QVERIFY2(fits(opening.warnings[w], ScheduleLayout::warningFont(),
                          o.warnings[size_t(w)].rect),
                     qPrintable(where));

        // Cells side by side, the lines below them one under the other.
        std::vector<QRectF> parts = {
            o.mark.rect,      o.location.rect,   o.measured.rect,    o.unit.rect,
            o.diagonals.rect, o.quantity.rect,   o.size.rect,        o.type.rect,
            o.line.rect,      o.feetInches.rect, o.millimetres.rect, o.roughOpeningMissing.rect,
            o.widthGap.rect,  o.heightGap.rect};
        // Optional parts join the list only when the model has them, so the rectangles of things
        // that are not painted are not judged.
        if (!opening.drawing.isNull()) {
            drawings = true;
            parts.push_back(o.drawing);
            QVERIFY2(within(o.cells, o.drawing), qPrintable(where));
        }
        if (!opening.warnings.isEmpty())
            parts.push_back(o.warningMark);
        if (!opening.note.isEmpty())
            parts.push_back(o.note.rect);
        for (const ScheduleLayout::Paragraph &warning : o.warnings)
            parts.push_back(warning.rect);
        parts.insert(parts.end(), o.warningMarks.begin(), o.warningMarks.end());
        // Each pair is compared once. QRectF::intersects is false for rectangles that only share
        // an edge and for empty ones, so touching cells pass, while the check against the block
        // still holds for empty parts.
        for (size_t a = 0; a < parts.size(); ++a) {
            QVERIFY2(within(block, parts[a]), qPrintable(where));
            for (size_t b = a + 1; b < parts.size(); ++b)
                QVERIFY2(
                    !parts[a].intersects(parts[b]),
                    qPrintable(QStringLiteral("%1: parts %2 and %3").arg(where).arg(a).arg(b)));
        }
        QVERIFY2(within(block, o.roughOpeningMissing.rect), qPrintable(where));
        // The block is as high as what is in it, no more.
        QVERIFY2(qAbs(o.bottom - block.bottom()) < Tolerance, qPrintable(where));
    }
    QVERIFY(drawings);

    const ScheduleLayout::Block &foot = layout.pages().back().back();
    QVERIFY(within(foot.rect, layout.summaryFoot().total.rect));
    QVERIFY(within(foot.rect, layout.summaryFoot().unsized.rect));
    // Must be there, since W5, W10, W15, W20, W25 and W30 of the varied job have no size.
    QVERIFY(!layout.summaryFoot().unsized.rect.isEmpty());
    QVERIFY(!layout.summaryFoot().total.rect.intersects(layout.summaryFoot().unsized.rect));
}

// With no order lines the heading must still be followed by the table's header and the foot, which
// is why 0 is among the lengths.
void TestScheduleLayout::theSummaryHeadingKeepsItsTableAndTheTotalItsLastLine_data()
{
    QTest::addColumn<int>("openings");
    QTest::addColumn<int>("orderLines");
    // Openings that end a page at different heights, before summaries of
    // different lengths.
    for (int openings : {3, 4, 5, 10, 11})
        for (int orderLines : {0, 1, 2, 5, 24})
            QTest::addRow("%d openings, %d lines", openings, orderLines) << openings << orderLines;
}

void TestScheduleLayout::theSummaryHeadingKeepsItsTableAndTheTotalItsLastLine()
{
    QFETCH(int, openings);
    QFETCH(int, orderLines);
    const ScheduleLayout layout(landscape(Paper::A4), plainJob(openings, orderLines),
                                m_measuring.device());
    const auto &pages = layout.pages();
    for (const auto &page : pages) {
        for (size_t b = 0; b < page.size(); ++b) {
            // A heading alone at the foot of a page would point at nothing. Its header must follow
            // on the same page, and the first line too when there is one.
            if (page[b].kind == Kind::SummaryHeading) {
                QVERIFY(b + 1 < page.size());
                QCOMPARE(page[b + 1].kind, Kind::SummaryHeader);
                if (orderLines > 0) {
                    QVERIFY(b + 2 < page.size());
                    QCOMPARE(page[b + 2].kind, Kind::SummaryLine);
                }
            }
            if (page[b].kind == Kind::SummaryLine && b == 0)
                QFAIL("a summary line starts a page without the table's header");
        }
    }
    const auto &last = pages.back();
    QCOMPARE(last.back().kind, Kind::SummaryFoot);
    // The total needs a line of the table above it on its page. With 24 lines, the block just
    // before the foot must be the one with index 23.
    if (orderLines > 0) {
        QVERIFY(last.size() >= 2);
        QCOMPARE(last[last.size() - 2].kind, Kind::SummaryLine);
        QCOMPARE(last[last.size() - 2].index, orderLines - 1);
    }
}

void TestScheduleLayout::photosLieInTheirOpeningsBlockWithoutOverlap_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<bool>("notes");
    for (const auto &[name, paper] :
         {std::pair("A4", Paper::A4), std::pair("Letter", Paper::Letter)})
        for (bool notes : {false, true})
            QTest::addRow("%s, %s", name, notes ? "notes" : "no notes") << paper << notes;
}

// Six photos of each opening, landscape and portrait: every photo keeps its
// sides, fits the photo box, lies inside its opening's block under the
// cells and the note, in rows from the left, none covering another; the
// block grows by them, so pages hold fewer openings and none is split.
void TestScheduleLayout::photosLieInTheirOpeningsBlockWithoutOverlap()
{
    QFETCH(Paper, paper);
    QFETCH(bool, notes);
    ScheduleModel model = plainJob(9);
    // The pixels are not filled in, as only width and height matter here: 4:3 for one and 3:4 for
    // the other.
    const QImage wide(400, 300, QImage::Format_RGB32), tall(300, 400, QImage::Format_RGB32);
    for (size_t i = 0; i < model.openings.size(); ++i) {
        // Tall and wide photos alternate differently from one opening to the next: opening 0 has
        // tall ones at places 0 and 3, opening 1 at places 2 and 5. Notes grow from 1 word to 8 *
        // 8 + 1 = 65, so the photos start at different heights.
        ScheduleModel::Opening &o = model.openings[i];
        for (int n = 0; n < 6; ++n)
            o.photos.push_back((n + int(i)) % 3 == 0 ? tall : wide);
        if (notes)
            o.note = words(int(i) * 8 + 1, QStringLiteral("note"));
    }
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    QCOMPARE(int(placed.size()), 9);
    // Shows that photos do make the blocks higher. If the layout ignored their height, the
    // openings would crowd onto fewer pages.
    QVERIFY(layout.pages().size() > 2);
    for (size_t i = 0; i < placed.size(); ++i) {
        const ScheduleLayout::Opening &o = layout.opening(int(i));
        const auto &images = model.openings[i].photos;
        QCOMPARE(o.photos.size(), images.size());
        for (size_t n = 0; n < o.photos.size(); ++n) {
            const QRectF &photo = o.photos[n];
            const QString where = QStringLiteral("opening %1 photo %2").arg(i).arg(n);
            QVERIFY2(within(placed[i].rect, photo), qPrintable(where));
            QVERIFY2(photo.top() >= o.cells.bottom() - Tolerance, qPrintable(where));
            if (!o.note.lines.isEmpty())
                QVERIFY2(photo.top() >= o.note.rect.bottom() - Tolerance, qPrintable(where));
            QVERIFY2(photo.height() <= ScheduleLayout::PhotoHeight + Tolerance &&
                         photo.width() <= ScheduleLayout::PhotoMaxWidth + Tolerance,
                     qPrintable(where));
            // The sides' ratio is 1.33 for a wide photo and 0.75 for a tall one, so a stretched,
            // cropped or turned photo falls well outside this margin.
            QVERIFY2(qAbs(photo.width() / photo.height() -
                          qreal(images[n].width()) / images[n].height()) < 0.01,
                     qPrintable(where));
            // Only the earlier photos are looked at, which compares each pair once.
            for (size_t m = 0; m < n; ++m)
                QVERIFY2(!photo.intersects(o.photos[m]), qPrintable(where));
        }
        // The first photo starts in line with the location's text, not at the block's edge under
        // the mark.
        QCOMPARE(o.photos.front().left(), o.location.rect.left());
    }
}

void TestScheduleLayout::aMeasureNeverBreaksInsideItself_data()
{
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("diagonals");
    QTest::addColumn<QString>("note");
    // What must stay on one line, each as often as the texts hold it.
    QTest::addColumn<QStringList>("whole");
    QTest::newRow("mixed numbers")
        << "36 1/2 / 36 3/8 x 48 / 47 7/8"
        << "60 1/4 / 60 1/2"
        << "" << QStringList{"36 1/2", "36 3/8", "47 7/8", "60 1/4", "60 1/2"};
    QTest::newRow("feet and inches")
        << "3'-0 1/2\" / 3'-0 3/8\" / 3'-0 1/4\" x 4'-0\" / 3'-11 7/8\" / 3'-11 3/4\""
        << "5'-0 1/4\" / 5'-0 1/2\""
        << "" << QStringList{"3'-0 1/2\"",  "3'-0 3/8\"", "3'-0 1/4\"", "3'-11 7/8\"",
                             "3'-11 3/4\"", "5'-0 1/4\"", "5'-0 1/2\""};
    QTest::newRow("feet apart from their inches")
        << "5'- 4\" / 5'- 3 7/8\" x 4' 0 1/2\" / 3' 11 7/8\""
        << "10'- 0 1/4\" / 10'- 0 1/2\""
        << "" << QStringList{"5'- 4\"",     "5'- 3 7/8\"",  "4' 0 1/2\"",
                             "3' 11 7/8\"", "10'- 0 1/4\"", "10'- 0 1/2\""};
    QTest::newRow("units as words")
        << "1,219 mm / 1,218 mm / 1,217 mm x 2,096 mm / 2,095 mm / 2,094 mm"
        << "2,425 mm / 2,431 mm"
        << "" << QStringList{"1,219 mm", "1,218 mm", "1,217 mm", "2,096 mm",
                             "2,095 mm", "2,094 mm", "2,425 mm", "2,431 mm"};
    QTest::newRow("in a note") << "36 x 48"
                               << ""
                               << words(12, QStringLiteral(
                                                "sill 1 3/4 in above the tile, head at 60 1/2 in;"))
                               << QStringList{"1 3/4 in", "60 1/2 in"};
}

// Several measures break only between measures, after their " / " or
// " x ": a mixed number, feet with their inches, a length with its unit
// stay on one line, in the measured cell, the diagonals and a note alike;
// no line is wider than its room, none starts with a separator, the cell
// grows to hold them and reads the whole text in order.
void TestScheduleLayout::aMeasureNeverBreaksInsideItself()
{
    QFETCH(QString, measured);
    QFETCH(QString, diagonals);
    QFETCH(QString, note);
    QFETCH(QStringList, whole);
    ScheduleModel model = plainJob(1);
    ScheduleModel::Opening &opening = model.openings[0];
    opening.measured = measured;
    // The diagonals are given with their leading word, as it takes room in the cell and so affects
    // where the lines break.
    opening.diagonals = diagonals.isEmpty() ? QString() : "Diagonals " + diagonals;
    opening.note = note;
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
        const ScheduleLayout::Opening &o = layout.opening(0);
        const std::vector<std::tuple<QString, ScheduleLayout::Paragraph, QFont>> texts = {
            {opening.measured, o.measured, ScheduleLayout::measuredFont()},
            {opening.diagonals, o.diagonals, ScheduleLayout::diagonalsFont()},
            {opening.note, o.note, ScheduleLayout::noteFont()}};
        QStringList lines;
        bool wrapped = false;
        for (const auto &[text, paragraph, font] : texts) {
            // Breaks may fall only at spaces, each replaced by a line end. Joining the lines with
            // a space must therefore give back the text; a lost, doubled or split word would show
            // here.
            QCOMPARE(paragraph.lines.join(u' '), text.simplified());
            wrapped = wrapped || paragraph.lines.size() > 1;
            for (const QString &line : paragraph.lines) {
                QVERIFY2(m_measuring.widthOf(line, font) <= paragraph.rect.width() + Tolerance,
                         qPrintable(line));
                // The separator belongs to the end of the line before it, so a reader sees there
                // that more follows.
                QVERIFY2(!line.startsWith(u'/') && !line.startsWith(QStringLiteral("x ")),
                         qPrintable(line));
            }
            lines += paragraph.lines;
        }
        QVERIFY(wrapped); // else the case shows nothing
        for (const QString &measure : whole) {
            // The measure must stand between spaces, the ends of the text or a closing mark, so
            // that it is not found inside a longer number. It is escaped to be matched letter by
            // letter.
            const QRegularExpression alone(
                QStringLiteral("(^|\\s)%1(\\s|$|;|,)").arg(QRegularExpression::escape(measure)));
            const auto count = [&](const QString &text) {
                int n = 0;
                for (auto match = alone.globalMatch(text); match.hasNext(); match.next())
                    ++n;
                return n;
            };
            // A measure broken over two lines is in neither of them, so set falls below held. The
            // note holds "1 3/4 in" twelve times, and all twelve must turn up again within single
            // lines. That held is above zero guards against a misspelt row of data.
            int held = 0, set = 0;
            for (const auto &[text, paragraph, font] : texts)
                held += count(text.simplified());
            for (const QString &line : std::as_const(lines))
                set += count(line);
            QVERIFY2(held > 0 && set == held, qPrintable(measure));
        }
        // The cells' bottom is drawn up by Pad, so the texts must also leave their margin above
        // the lower edge.
        for (const QRectF &part : {o.measured.rect, o.unit.rect, o.diagonals.rect})
            QVERIFY(within(o.cells.adjusted(0, 0, 0, -ScheduleLayout::Pad), part));
        // Measured and unit share a column here, with the diagonals below both, so a measure of
        // several lines must push neither into the other.
        QVERIFY(!o.measured.rect.intersects(o.unit.rect));
        QVERIFY(o.diagonals.rect.top() >= o.unit.rect.bottom() - Tolerance);
    }
}

// A mark of no spaces wider than its column is broken where it must be,
// every line fitting, rather than running into the location.
void TestScheduleLayout::aWordWiderThanItsCellBreaksBetweenItsLetters()
{
    ScheduleModel model = plainJob(1);
    model.openings[0].mark = QStringLiteral("NORTH-WALL-WINDOW-0001");
    const ScheduleLayout layout(landscape(Paper::A4), model, m_measuring.device());
    const ScheduleLayout::Paragraph &mark = layout.opening(0).mark;
    QVERIFY(mark.lines.size() > 1);
    // Joined with nothing between, since these breaks fall inside the word: no letter may be lost
    // and no hyphen added.
    QCOMPARE(mark.lines.join(QString()), model.openings[0].mark);
    for (const QString &line : mark.lines)
        QVERIFY(m_measuring.widthOf(line, ScheduleLayout::markFont()) <=
                mark.rect.width() + Tolerance);
    // Beyond staying in its own column, the mark must leave the padding free before the location
    // starts.
    QVERIFY(mark.rect.right() <= layout.opening(0).location.rect.left() - ScheduleLayout::Pad);
}

void TestScheduleLayout::theCataloguesTextsFitTheirColumnsOnOneLine_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::newRow("A4") << Paper::A4;
    QTest::newRow("Letter") << Paper::Letter;
}

// Every size the catalogue lists, its product line, type, size and both
// rough-opening texts, on one line each in the openings' table and in the
// order summary: its longest type names among them.
void TestScheduleLayout::theCataloguesTextsFitTheirColumnsOnOneLine()
{
    QFETCH(Paper, paper);
    job::Job job;
    job.name = "Every size";
    for (const chart::ChartRow &row : chart::chartRows()) {
        job::JobOpening o;
        // The size is read before the opening is added, so the first mark is W1. Marks differ,
        // which keeps the openings apart.
        o.mark = "W" + std::to_string(job.openings.size() + 1);
        o.measured = "36 x 48";
        o.size = job::ChosenSize{std::string(row.brand->brand),
                                       std::string(row.type->windowType), std::string(row.size)};
        job.openings.push_back(o);
    }
    const ScheduleModel model =
        ScheduleModel::of(job, QDate(2026, 12, 17), messages::Language::English);
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    // As each catalogue size is chosen once, no two openings may be merged into one order line.
    // Equal counts also let the loop below use one index for both.
    QCOMPARE(model.orderLines.size(), job.openings.size());
    // Heights are gathered over all pages, because the summary runs across several of them and a
    // block knows only its own page.
    std::vector<qreal> lineHeights;
    for (const auto &page : layout.pages())
        for (const ScheduleLayout::Block &block : page)
            if (block.kind == Kind::SummaryLine)
                lineHeights.push_back(block.rect.height());
    QCOMPARE(lineHeights.size(), model.orderLines.size());
    for (size_t i = 0; i < model.openings.size(); ++i) {
        const ScheduleLayout::Opening &o = layout.opening(int(i));
        const QString where = model.openings[i].type + " " + model.openings[i].size;
        for (const ScheduleLayout::Paragraph *p : {&o.size, &o.type, &o.line})
            QVERIFY2(p->lines.size() == 1, qPrintable(where));
        // Not all sizes need have this text; where it is empty there is nothing to keep on one
        // line.
        if (!model.openings[i].feetInches.isEmpty())
            for (const ScheduleLayout::Paragraph *p : {&o.feetInches, &o.millimetres})
                QVERIFY2(p->lines.size() == 1, qPrintable(where));
        const ScheduleLayout::SummaryLine &l = layout.summaryLine(int(i));
        for (const ScheduleLayout::Paragraph *p :
             {&l.line, &l.type, &l.size, &l.feetInches, &l.quantity})
            QVERIFY2(p->lines.size() == 1, qPrintable(where));
        if (!model.orderLines[i].feetInches.isEmpty())
            QVERIFY2(l.millimetres.lines.size() == 1, qPrintable(where));
        // An exact comparison: a line whose texts take one line each must have the plain height
        // itself and not a measured one near it.
        QVERIFY2(lineHeights[i] == ScheduleLayout::SummaryLineHeight, qPrintable(where));
    }
}

// A summary line whose texts take more lines than one is as high as they
// are, each text inside it and in its column, the quantity too.
void TestScheduleLayout::aSummaryLineGrowsToHoldItsLines()
{
    ScheduleModel model = plainJob(2, 3);
    // Twelve times three words, 36 in all, in a column meant for a type's name. Only the middle
    // line is changed, so its neighbours show whether they are disturbed.
    model.orderLines[1].type = words(12, QStringLiteral("DOUBLE HUNG PICTURE"));
    const ScheduleLayout layout(landscape(Paper::Letter), model, m_measuring.device());
    std::vector<QRectF> blocks;
    for (const auto &page : layout.pages())
        for (const ScheduleLayout::Block &block : page)
            if (block.kind == Kind::SummaryLine)
                blocks.push_back(block.rect);
    QCOMPARE(blocks.size(), size_t(3));
    // The first line keeps the plain height although the next one grows, so rows are sized one by
    // one.
    QCOMPARE(blocks[0].height(), ScheduleLayout::SummaryLineHeight);
    QVERIFY(blocks[1].height() > 3 * ScheduleLayout::SummaryLineHeight);
    // The line after the grown one starts where that one ends, on the same page.
    QCOMPARE(blocks[2].top(), blocks[1].bottom());
    const ScheduleLayout::SummaryLine &l = layout.summaryLine(1);
    QVERIFY(l.type.lines.size() > 3);
    // The columns are asked for with the grown block, so they are as high as it is and can hold
    // all the lines of the type.
    const ScheduleLayout::SummaryColumns c = layout.summaryColumns(blocks[1]);
    for (const auto &[text, column] :
         {std::pair(&l.line, c.line), std::pair(&l.type, c.type), std::pair(&l.size, c.size),
          std::pair(&l.quantity, c.quantity)}) {
        QVERIFY(within(blocks[1], text->rect));
        QVERIFY(within(column, text->rect));
    }
}

// Fonts, metrics and images need a GUI application, which this macro creates before the test
// object and thus before m_measuring's PDF writer.
QTEST_MAIN(TestScheduleLayout)
#include "tst_schedulelayout.moc"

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
#include <QTest>

using chart::Paper;
using chart::ScheduleLayout;
using chart::ScheduleModel;
using Kind = chart::ScheduleLayout::Block::Kind;

namespace {

// Slack for rounding when sizes pass between device dots and points; it is far below anything
// visible on paper.
constexpr qreal Tolerance = 0.01; // points

// The paper's size comes upright and its sides are swapped: A4, 595 x 842 points, becomes 842 x
// 595.
QSizeF landscape(Paper paper)
{
    return QSizeF(chart::PageFrame::pageSize(paper).sizePoints().transposed());
}

// A device measuring text as the schedule's PDF does.
class Measuring
{
public:
    // Font metrics depend on the device's resolution, so it has to be the one the page frame uses.
    // Nothing is painted; the buffer is there because the writer needs a target.
    Measuring() : m_writer(&m_buffer) { m_writer.setResolution(chart::PageFrame::Resolution); }
    const QPaintDevice &device() const { return m_writer; }

    // The height text needs in width, in points, measured here apart from
    // the layout's own measuring.
    qreal heightOf(const QString &text, const QFont &font, qreal width) const
    {
        // A point is 1/72 inch, so this is dots per point. At 144 dots per inch it would be 2, and
        // a width of 100 points would be measured as 200 dots.
        const qreal scale = qreal(chart::PageFrame::Resolution) / 72;
        // The height of 1e9 leaves the text free to wrap onto as many lines as it needs. The
        // measured height is in dots and is divided by the scale to come back to points.
        return QFontMetricsF(font, &m_writer)
                   .boundingRect(QRectF(0, 0, width * scale, 1e9), Qt::TextWordWrap | Qt::AlignLeft,
                                 text)
                   .height() /
               scale;
    }

private:
    // Declared before the writer that points to it, so it is built first and destroyed last.
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

// Builds text of a chosen length to force wrapping: words(3, "note") is "note note note". A count
// of 0 gives an empty string.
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
    ScheduleModel model;
    model.name = QStringLiteral("Kim house");
    model.documentName = QStringLiteral("Window schedule \u00b7 Kim house");
    model.date = QStringLiteral("2026-12-17");
    model.site = QStringLiteral("1 Main Street");
    model.overview = QStringLiteral("Window schedule \u00b7 2026-12-17 \u00b7 some openings");
    for (int i = 0; i < openings; ++i) {
        ScheduleModel::Opening o;
        // Marks count from 1 while openings are indexed from 0, so W1 is opening 0.
        o.mark = QStringLiteral("W%1").arg(i + 1);
        o.location = QStringLiteral("Kitchen");
        o.measured = QStringLiteral("36 x 48");
        o.unit = QStringLiteral("in");
        o.quantity = QStringLiteral("1");
        model.openings.push_back(o);
    }
    // Order lines do not follow from the openings, so a test can vary the length of the summary
    // apart from that of the table.
    for (int i = 0; i < orderLines; ++i)
        model.orderLines.push_back(
            {QStringLiteral("LINE"), QStringLiteral("Type"), QStringLiteral("2030"), {}, {}, 1});
    return model;
}

// Where each opening's block is: its page and rectangle.
struct Placed
{
    // Counted from 0.
    int page;
    QRectF rect;
};
// Walks pages and blocks in layout order. Callers take entry i to be opening i, which holds
// because opening blocks come in index order, as blocksStayOnTheirPagesWithoutOverlap checks.
std::vector<Placed> openingBlocks(const ScheduleLayout &layout)
{
    std::vector<Placed> placed;
    for (size_t p = 0; p < layout.pages().size(); ++p)
        for (const ScheduleLayout::Block &block : layout.pages()[p])
            if (block.kind == Kind::Opening)
                placed.push_back({int(p), block.rect});
    return placed;
}

// Touching edges count as inside, and so does an overhang of up to Tolerance on each side.
bool within(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - Tolerance && inner.right() <= outer.right() + Tolerance &&
           inner.top() >= outer.top() - Tolerance && inner.bottom() <= outer.bottom() + Tolerance;
}

} // namespace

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

private:
    ScheduleModel variedJob(int openings) const;
    // Shared by the tests: layouts are built on this device and their results are measured on it,
    // so both sides see the same resolution.
    Measuring m_measuring;
};

void TestScheduleLayout::initTestCase()
{
    // Runs once before the other tests. The fonts must be registered before any layout is built,
    // or texts would be measured in substitutes. An empty string means success.
    const QString why = fonts::registerFiles(fonts::ChartFontFiles);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Openings with long and Hangul locations, notes and warnings, and real
// sizes with their drawings, built as the command builds them.
ScheduleModel TestScheduleLayout::variedJob(int openings) const
{
    const std::vector<chart::ChartRow> rows = chart::chartRows();
    catalogue::Job job;
    job.name = "김 주택 (Kim house)";
    // The 30 added words make the site wrap, which everyTextFitsTheRectangleItIsPaintedInto relies
    // on when it asks for more than one line.
    job.site = "서울시 강남구 테헤란로 1, " + words(30, QStringLiteral("street")).toStdString();
    for (int i = 0; i < openings; ++i) {
        catalogue::JobOpening o;
        o.mark = "W" + std::to_string(i + 1);
        // Every third opening gets a Hangul location of varying length: i = 3 adds 9 words, i = 6
        // adds 18, and i = 0 or 21 adds none.
        o.location = i % 3 == 0
                         ? "거실 남쪽 벽 " + words(i % 7 * 3, QStringLiteral("wall")).toStdString()
                         : "Kitchen";
        o.measured = i % 4 == 1 ? "10 x 10" : "36 x 48";
        o.quantity = i % 3 + 1;
        // Indexes 4, 9, 14 and so on stay without a size. The check that the summary foot's
        // unsized rectangle is filled needs such openings.
        if (i % 5 != 4) {
            // A stride of 37 spreads the picks over the chart and the remainder keeps them in
            // range, so opening 2 takes row 74 of a chart longer than that. There must be at least
            // one row, or the remainder divides by zero.
            const chart::ChartRow &row = rows[size_t(i * 37) % rows.size()];
            o.size =
                catalogue::ChosenSize{std::string(row.brand->brand),
                                      std::string(row.type->windowType), std::string(row.size)};
        }
        // The 1 added keeps these notes from being empty. For i = 2 the two-word text is repeated
        // 13 times, for i = 8 it is repeated 49 times.
        if (i % 2 == 0)
            o.note = words(i % 9 * 6 + 1, QStringLiteral("창틀 note")).toStdString();
        job.openings.push_back(o);
    }
    // A fixed date and language keep the texts, and so the layout, the same on whatever day the
    // test runs.
    return ScheduleModel::of(job, QDate(2026, 12, 17), catalogue::Language::Korean);
}

void TestScheduleLayout::blocksStayOnTheirPagesWithoutOverlap_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("openings");
    // The names are C strings, as the %s in addRow needs.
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
    // Header and footer may touch the content but not reach into it; otherwise blocks placed
    // correctly in the content could still be painted over.
    QVERIFY(layout.frame().headerRect().bottom() <= content.top());
    QVERIFY(layout.frame().footerRect().top() >= content.bottom());
    QVERIFY(QRectF(QPointF(), landscape(paper)).contains(layout.frame().footerRect()));

    const auto &pages = layout.pages();
    // A title is expected even for a job of 0 openings, so the first page is there in any case.
    QCOMPARE(pages.front().front().kind, Kind::Title);
    // Both counters run on across pages. Comparing each block's index with them shows that nothing
    // is repeated or out of order, and the totals after the loop show that nothing is missing at
    // the end.
    int nextOpening = 0;
    int nextLine = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        QVERIFY(!pages[p].empty());
        // Holds the bottom of the block before, and starts again at the top of each page. A block
        // that begins above it would overlap its neighbour.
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
                // Reading the block before needs the check that b is above 0, since a size_t would
                // wrap round at 0 - 1.
                const Kind before = pages[p][b - 1].kind;
                QVERIFY(before == Kind::Opening || before == Kind::TableHeader);
            }
            if (block.kind == Kind::SummaryLine)
                QCOMPARE(block.index, nextLine++);
        }
    }
    QCOMPARE(nextOpening, openings);
    QCOMPARE(nextLine, int(model.orderLines.size()));
    QCOMPARE(pages.back().back().kind, Kind::SummaryFoot);
}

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
    // Converting to int drops the part of a row that does not fit: if 290 points were left below
    // the header and a row took 50, the answer would be 5, not 5.8.
    const auto fitting = [&](qreal top) {
        return int((content.bottom() - top - ScheduleLayout::TableHeaderHeight) / row);
    };
    // The table on the first page starts half a section gap below the title; on other pages it
    // starts at the top of the content.
    const int onFirst = fitting(title.rect.bottom() + ScheduleLayout::SectionGap / 2);
    const int onOthers = fitting(content.top());
    // Without room on the first page the expectation below would be wrong, and the second
    // condition also keeps onOthers from being 0 where it divides.
    QVERIFY(onFirst >= 1 && onOthers > onFirst);

    const std::vector<Placed> placed = openingBlocks(layout);
    QCOMPARE(int(placed.size()), openings);
    for (int i = 0; i < openings; ++i) {
        // With 4 on the first page and 6 on each later one, index 3 is on page 0, indexes 4 to 9
        // are on page 1, and index 10 is on page 2, as 1 + (10 - 4) / 6 = 2.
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
    // The length has to fall between two bounds, which the height checks below confirm. If a font
    // or margin changes and one of them fails, adjust the 600 first.
    model.openings[2].note = words(600, QStringLiteral("note"));
    const ScheduleLayout layout(landscape(Paper::A4), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    const QRectF content = layout.contentRect();
    QCOMPARE(placed[1].page, 0);
    QCOMPARE(placed[2].page, 1);
    // It would fit a page of its own below the header, so it must not be cut.
    QVERIFY(placed[2].rect.height() < content.height() - ScheduleLayout::TableHeaderHeight);
    // It is higher than the room left under the second opening, so moving it to the next page was
    // really necessary.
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
    // Far more text than an empty page can hold, so no page break could help.
    model.openings[1].note = words(4000, QStringLiteral("note"));
    const ScheduleLayout layout(landscape(Paper::Letter), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    const QRectF content = layout.contentRect();
    QCOMPARE(placed[1].page, 1);
    // The block's rectangle ends at the content's foot, although the note's own rectangle is not
    // shortened.
    QCOMPARE(placed[1].rect.bottom(), content.bottom());
    // Its note runs on below the page, where painting cuts it.
    QVERIFY(layout.opening(1).note.bottom() > content.bottom());
    // The title and first opening fill page 0, the cut opening takes page 1 down to its foot, and
    // the summary therefore has to open a third page.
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
    // Measures the text again at the width of its rectangle, so a rectangle that is too narrow
    // shows up as text that is too high.
    const auto fits = [&](const QString &text, const QFont &font, const QRectF &rect) {
        return m_measuring.heightOf(text, font, rect.width()) <= rect.height() + Tolerance;
    };

    const ScheduleLayout::Block &titleBlock = layout.pages().front().front();
    const ScheduleLayout::Title &title = layout.title();
    QVERIFY(fits(model.site, ScheduleLayout::siteFont(), title.site));
    // The letter x at a width of 100 takes one line. If a line were 10 points high, a site of two
    // lines would be 20 and pass the limit of 15, while one of a single line would not.
    const qreal siteLine =
        m_measuring.heightOf(QStringLiteral("x"), ScheduleLayout::siteFont(), 100);
    QVERIFY(title.site.height() > 1.5 * siteLine); // wraps, as meant
    for (const QRectF &part :
         {title.name, title.site, title.overview, title.warned, title.warnedMark})
        QVERIFY(within(titleBlock.rect, part));
    QVERIFY(!title.warned.isEmpty());
    QVERIFY(title.warnedMark.left() > title.warned.left());

    // Set once an opening with a drawing has been checked. Without it the test could pass on a job
    // in which no drawing appeared at all.
    bool drawings = false;
    const std::vector<Placed> placed = openingBlocks(layout);
    for (size_t i = 0; i < placed.size(); ++i) {
        const ScheduleModel::Opening &opening = model.openings[i];
        const ScheduleLayout::Opening &o = layout.opening(int(i));
        const QRectF block = placed[i].rect;
        const QString where = QStringLiteral("opening %1").arg(i + 1);

        QVERIFY2(fits(opening.location, ScheduleLayout::locationFont(), o.location),
                 qPrintable(where));
        QVERIFY2(within(o.cells, o.location), qPrintable(where));
        if (!opening.note.isEmpty())
            QVERIFY2(fits(opening.note, ScheduleLayout::noteFont(), o.note), qPrintable(where));
        // The counts must agree before the loop, which uses an index from the model to read the
        // layout's list.
        QCOMPARE(o.warnings.size(), size_t(opening.warnings.size()));
        for (qsizetype w = 0; w < opening.warnings.size(); ++w)
            QVERIFY2(
                fits(opening.warnings[w], ScheduleLayout::warningFont(), o.warnings[size_t(w)]),
                qPrintable(where));

        // Cells side by side, the lines below them one under the other.
        std::vector<QRectF> parts = {o.mark,       o.location,    o.measured, o.unit,
                                     o.quantity,   o.size,        o.type,     o.line,
                                     o.feetInches, o.millimetres, o.widthGap, o.heightGap};
        // Parts that an opening may lack join the list only when the model has them, as the others
        // are not painted and their rectangles mean nothing.
        if (!opening.drawing.isNull()) {
            drawings = true;
            parts.push_back(o.drawing);
            QVERIFY2(within(o.cells, o.drawing), qPrintable(where));
        }
        if (!opening.warnings.isEmpty())
            parts.push_back(o.warningMark);
        if (!opening.note.isEmpty())
            parts.push_back(o.note);
        parts.insert(parts.end(), o.warnings.begin(), o.warnings.end());
        parts.insert(parts.end(), o.warningMarks.begin(), o.warningMarks.end());
        for (size_t a = 0; a < parts.size(); ++a) {
            QVERIFY2(within(block, parts[a]), qPrintable(where));
            // Starting at a + 1 compares each pair once. Rectangles that merely share an edge do
            // not intersect for QRectF, so cells may stand side by side without a gap.
            for (size_t b = a + 1; b < parts.size(); ++b)
                QVERIFY2(
                    !parts[a].intersects(parts[b]),
                    qPrintable(QStringLiteral("%1: parts %2 and %3").arg(where).arg(a).arg(b)));
        }
        // Left out of the comparison in pairs: it only has to lie inside the block, and may share
        // room with other parts.
        QVERIFY2(within(block, o.roughOpeningMissing), qPrintable(where));
        // The block is as high as what is in it, no more.
        QVERIFY2(qAbs(o.bottom - block.bottom()) < Tolerance, qPrintable(where));
    }
    QVERIFY(drawings);

    const ScheduleLayout::Block &foot = layout.pages().back().back();
    QVERIFY(within(foot.rect, layout.summaryFoot().total));
    QVERIFY(within(foot.rect, layout.summaryFoot().unsized));
    QVERIFY(!layout.summaryFoot().unsized.isEmpty());
    QVERIFY(!layout.summaryFoot().total.intersects(layout.summaryFoot().unsized));
}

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
    // The job is a temporary that is gone after this statement; the checks below read only the
    // pages.
    const ScheduleLayout layout(landscape(Paper::A4), plainJob(openings, orderLines),
                                m_measuring.device());
    const auto &pages = layout.pages();
    for (const auto &page : pages) {
        for (size_t b = 0; b < page.size(); ++b) {
            if (page[b].kind == Kind::SummaryHeading) {
                // A heading that ends a page has no next block, so this both reports it and guards
                // the access after it.
                QVERIFY(b + 1 < page.size());
                QCOMPARE(page[b + 1].kind, Kind::SummaryHeader);
                // With no order lines the heading and the header stand alone, and there is no
                // first line to keep with them.
                if (orderLines > 0) {
                    QVERIFY(b + 2 < page.size());
                    QCOMPARE(page[b + 2].kind, Kind::SummaryLine);
                }
            }
            // A table that runs onto another page repeats its header there, so a line cannot be
            // the first block of a page.
            if (page[b].kind == Kind::SummaryLine && b == 0)
                QFAIL("a summary line starts a page without the table's header");
        }
    }
    const auto &last = pages.back();
    QCOMPARE(last.back().kind, Kind::SummaryFoot);
    if (orderLines > 0) {
        QVERIFY(last.size() >= 2);
        // When the foot needs a new page, the last line has to move with it. For 24 lines the
        // block before the foot must be the one with index 23.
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
    // The pixels are left unset, because only the sides matter to the layout: 400 x 300 gives a
    // ratio of 1.33, and 300 x 400 gives 0.75.
    const QImage wide(400, 300, QImage::Format_RGB32), tall(300, 400, QImage::Format_RGB32);
    for (size_t i = 0; i < model.openings.size(); ++i) {
        ScheduleModel::Opening &o = model.openings[i];
        // Adding i shifts the pattern, so rows begin with different shapes: opening 0 has
        // portraits at 0 and 3, opening 1 at 2 and 5.
        for (int n = 0; n < 6; ++n)
            o.photos.push_back((n + int(i)) % 3 == 0 ? tall : wide);
        if (notes)
            o.note = words(int(i) * 8 + 1, QStringLiteral("note"));
    }
    const ScheduleLayout layout(landscape(paper), model, m_measuring.device());
    const std::vector<Placed> placed = openingBlocks(layout);
    QCOMPARE(int(placed.size()), 9);
    // Photos that added no height to their blocks would leave the nine openings on fewer pages.
    QVERIFY(layout.pages().size() > 2);
    for (size_t i = 0; i < placed.size(); ++i) {
        const ScheduleLayout::Opening &o = layout.opening(int(i));
        const auto &images = model.openings[i].photos;
        // Checked first, because the loop reads both lists with the same index.
        QCOMPARE(o.photos.size(), images.size());
        for (size_t n = 0; n < o.photos.size(); ++n) {
            const QRectF &photo = o.photos[n];
            const QString where = QStringLiteral("opening %1 photo %2").arg(i).arg(n);
            QVERIFY2(within(placed[i].rect, photo), qPrintable(where));
            QVERIFY2(photo.top() >= o.cells.bottom() - Tolerance, qPrintable(where));
            if (!o.note.isEmpty())
                QVERIFY2(photo.top() >= o.note.bottom() - Tolerance, qPrintable(where));
            QVERIFY2(photo.height() <= ScheduleLayout::PhotoHeight + Tolerance &&
                         photo.width() <= ScheduleLayout::PhotoMaxWidth + Tolerance,
                     qPrintable(where));
            // A cropped or stretched photo would change this ratio. The cast matters: in whole
            // numbers 400 / 300 would be 1.
            QVERIFY2(qAbs(photo.width() / photo.height() -
                          qreal(images[n].width()) / images[n].height()) < 0.01,
                     qPrintable(where));
            // Each photo is compared with those before it only, which covers every pair once.
            for (size_t m = 0; m < n; ++m)
                QVERIFY2(!photo.intersects(o.photos[m]), qPrintable(where));
        }
        // The photos start at the location's left edge, so they line up with the texts above them.
        QCOMPARE(o.photos.front().left(), o.location.left());
    }
}

// Fonts and the PDF writer need a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestScheduleLayout)
#include "tst_schedulelayout.moc"

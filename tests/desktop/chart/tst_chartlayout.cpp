// Pagination of the printed chart on both papers.
#include "chart/ChartLayout.h"
#include "chart/ChartRow.h"

#include <QPageSize>
#include <QTest>

using chart::ChartBlock;
using chart::ChartLayout;
using Kind = chart::ChartBlock::Kind;

// Lays out the real chart rows for one page size at a time and walks the resulting pages in order,
// checking geometry, row order and headings together. No painting is involved, only the rectangles
// and row numbers that the layout reports.
class TestChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void pagination_data();
    void pagination();
};

void TestChartLayout::pagination_data()
{
    QTest::addColumn<QSizeF>("pageSize");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");
    // Sizes are in points. The page counts are ranges, so small changes in spacing pass while a
    // runaway or collapsed layout does not.
    QTest::newRow("A4") << QSizeF(QPageSize(QPageSize::A4).sizePoints()) << 15 << 35;
    QTest::newRow("Letter") << QSizeF(QPageSize(QPageSize::Letter).sizePoints()) << 15 << 35;
    // Room for a heading, its table header and two rows, hardly more.
    QTest::newRow("tight") << QSizeF(595, 440) << 60 << 100;
}

void TestChartLayout::pagination()
{
    QFETCH(QSizeF, pageSize);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    const std::vector<chart::ChartRow> rows = chart::chartRows();
    const ChartLayout layout(pageSize, rows);
    const QRectF content = layout.contentRect();
    // Header, content and footer are stacked without overlap, and the footer stays on the paper.
    // Touching edges are allowed.
    QVERIFY(layout.headerRect().bottom() <= content.top());
    QVERIFY(layout.footerRect().top() >= content.bottom());
    QVERIFY(QRectF(QPointF(), pageSize).contains(layout.footerRect()));

    const auto &pages = layout.pages();
    QVERIFY2(int(pages.size()) >= minPages && int(pages.size()) <= maxPages,
             qPrintable(QString::number(pages.size())));
    // The first page holds the title block alone, which is why the walk below starts at page 1.
    QCOMPARE(pages.front().blocks.size(), size_t(1));
    QCOMPARE(pages.front().blocks.front().kind, Kind::Title);

    // The row expected next, carried across pages. With the final comparison to rows.size(), it
    // proves that each row is printed exactly once and in chart order.
    int nextRow = 0;
    for (size_t p = 1; p < pages.size(); ++p) {
        const auto &blocks = pages[p].blocks;
        QVERIFY(!blocks.empty());
        // Every page starts with a heading: the type's own or its continuation.
        QVERIFY(blocks.front().kind == Kind::Heading ||
                blocks.front().kind == Kind::ContinuedHeading);
        qreal y = content.top();
        for (size_t b = 0; b < blocks.size(); ++b) {
            const ChartBlock &block = blocks[b];
            QVERIFY2(content.contains(block.rect), qPrintable(QStringLiteral("page %1").arg(p)));
            QVERIFY(block.rect.top() >= y); // no overlap
            y = block.rect.bottom();
            if (block.kind == Kind::Row) {
                QCOMPARE(block.row, nextRow++);
                // Every row must match its page's product line, so rows of two differently named
                // lines cannot share a page.
                QCOMPARE(pages[p].productLine, rows[size_t(block.row)].brand->brand);
            }
            // A heading needs two blocks after it, the table header and at least one row, on the
            // same page.
            if (block.kind == Kind::Heading || block.kind == Kind::ContinuedHeading) {
                // A heading is never left alone at the foot of a page.
                QVERIFY(b + 2 < blocks.size());
                QCOMPARE(blocks[b + 1].kind, Kind::TableHeader);
                QCOMPARE(blocks[b + 2].kind, Kind::Row);
                // A heading carries the number of its type's first row. A continuation is checked
                // against nextRow instead: if the previous page ended with row 11, nextRow is 12
                // and row 12 must follow.
                QCOMPARE(blocks[b + 2].row, block.kind == Kind::Heading ? block.row : nextRow);
            }
        }
        // Each product line begins on a page of its own.
        if (blocks.front().kind == Kind::Heading && blocks.front().row > 0) {
            // Row first - 1 is the last one before this heading, so a different brand there means
            // that a product line starts here. Row 0 has no predecessor and is excluded above.
            const int first = blocks.front().row;
            const bool newLine = rows[size_t(first)].brand != rows[size_t(first - 1)].brand;
            QVERIFY(!newLine || pages[p - 1].productLine != pages[p].productLine);
        }
    }
    QCOMPARE(nextRow, int(rows.size()));
    // The first section starts directly after the title page.
    QCOMPARE(layout.pageOfSection(0), 1);
}

QTEST_GUILESS_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"

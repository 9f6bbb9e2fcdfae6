// The chart's rows and their CSV form.
#include "chart/ChartRow.h"
#include "chart/CsvChartWriter.h"

#include <QBuffer>
#include <QTest>

using chart::ChartRow;
using chart::CsvChartWriter;

namespace {

// Returns the first exact match on all three texts, or nullptr when there is none. The pointer
// refers into the caller's vector, so it is valid only while that vector lives unchanged. Callers
// pass a named vector, not a temporary, and check the pointer before using it.
const ChartRow *findRow(const std::vector<ChartRow> &rows, std::string_view brand,
                        std::string_view type, std::string_view size)
{
    for (const ChartRow &row : rows) {
        if (row.brand->brand == brand && row.type->windowType == type && row.size == size)
            return &row;
    }
    return nullptr;
}

} // namespace

class TestChartCsv : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheBoxes();
    void onlyTheTwoBayCodesLackAnOpening();
    void quotesWhatNeedsQuoting_data();
    void quotesWhatNeedsQuoting();
    void recordsKeepTheStoredTexts_data();
    void recordsKeepTheStoredTexts();
    void documentIsHeaderThenOneCrlfLinePerSize();
    void reportsARefusedWrite();
};

void TestChartCsv::rowsFollowTheBoxes()
{
    const std::vector<ChartRow> rows = chart::chartRows();
    // 148 rows in all, 91 of them WEATHER SEAL, which leaves 57 for other brands. A size added to
    // or dropped from the chart must change these numbers too.
    QCOMPARE(rows.size(), size_t(148));
    QCOMPARE(std::count_if(rows.begin(), rows.end(),
                           [](const ChartRow &r) { return r.brand->brand == "WEATHER SEAL"; }),
             91);
    QCOMPARE(rows.front().size, "2016");
    QCOMPARE(rows.back().size, "ISFDG7216");

    // "ROUND TOP" is the one list out of text order; the chart keeps it.
    const ChartRow *first = findRow(rows, "INTEGRITY", "ROUND TOP", "IRT29-1W CA");
    QVERIFY(first);
    // Indexing past the found row works because the rows lie side by side in the vector, so
    // first[1] is the row printed next. IRT30 standing before IRT25 is what proves that nothing
    // sorted the list.
    QCOMPARE(first[1].size, "IRT30-1W DH");
    QCOMPARE(first[2].size, "IRT25-2W CA");

    // A type's rows stay together: once a type is left it never comes back.
    for (size_t i = 1; i < rows.size(); ++i) {
        // Types are compared by address, so a type is the same only when it is the same object,
        // whatever its name. Only rows where the type changes reach the inner loop.
        if (rows[i].type == rows[i - 1].type)
            continue;
        // Row i - 1 is already known to differ, so the search back ends before it: for i = 5 it
        // covers rows 0 to 3, and for i = 1 nothing.
        for (size_t j = 0; j + 1 < i; ++j)
            QVERIFY2(rows[j].type != rows[i].type, rows[i].type->windowType.data());
    }
}

void TestChartCsv::onlyTheTwoBayCodesLackAnOpening()
{
    // These views are compared after the vector returned by chartRows() is gone, so a row's size
    // has to refer to text that outlives the row.
    std::vector<std::string_view> missing;
    for (const ChartRow &row : chart::chartRows()) {
        if (!row.opening)
            missing.push_back(row.size);
    }
    // The vectors are compared element by element, so the chart order of the two codes counts as
    // well as their number.
    QCOMPARE(missing, (std::vector<std::string_view>{"2050/3050/2050", "2050/4050/2050"}));
}

void TestChartCsv::quotesWhatNeedsQuoting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("plain") << QByteArray("2016") << QByteArray("2016");
    QTest::newRow("spaces and parentheses")
        << QByteArray("SLIDER(GLIDER)") << QByteArray("SLIDER(GLIDER)");
    // Empty text stays an empty field and does not become a pair of quotes.
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("comma") << QByteArray("1,624 x 1,219") << QByteArray("\"1,624 x 1,219\"");
    // Each inch mark is doubled and the whole field wrapped, so text ending in an inch mark ends
    // in three quotes: two for the mark, one to close the field.
    QTest::newRow("inch marks") << QByteArray("2'-0\" x 1'-6\"")
                                << QByteArray("\"2'-0\"\" x 1'-6\"\"\"");
    QTest::newRow("bare height") << QByteArray("5'- 4\" x 4") << QByteArray("\"5'- 4\"\" x 4\"");
    // The break is kept as it is inside the quotes, not escaped or removed.
    QTest::newRow("line break") << QByteArray("a\r\nb") << QByteArray("\"a\r\nb\"");
    // Bytes outside ASCII are no reason to quote, and they must come through unchanged.
    QTest::newRow("Hangul") << QByteArray("2. Algon Gas주입") << QByteArray("2. Algon Gas주입");
}

void TestChartCsv::quotesWhatNeedsQuoting()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, field);
    // The length is passed explicitly, so the view covers exactly the bytes of the array.
    QCOMPARE(CsvChartWriter::field(std::string_view(text.constData(), size_t(text.size()))), field);
}

void TestChartCsv::recordsKeepTheStoredTexts_data()
{
    QTest::addColumn<QByteArray>("brand");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QByteArray>("record");

    // A record is brand, type, size, feet-inches and millimetres, ended by CRLF. Here only the
    // feet-inches field holds a quote, so only that one is wrapped.
    QTest::newRow("first row") << QByteArray("WEATHER SEAL") << QByteArray("AWNING")
                               << QByteArray("2016")
                               << QByteArray("WEATHER SEAL,AWNING,2016,\"2'-0\"\" x 1'-6\"\"\","
                                             "609 x 457\r\n");
    // Slashes need no quoting, but the thousands comma in 1,624 does, or a reader would see six
    // fields instead of five.
    QTest::newRow("slashes, bare height")
        << QByteArray("WEATHER SEAL") << QByteArray("BAY") << QByteArray("1640/3040/1640")
        << QByteArray("WEATHER SEAL,BAY,1640/3040/1640,"
                      "\"5'- 4\"\" x 4\",\"1,624 x 1,219\"\r\n");
    // A row without an opening still has five fields. The last two are empty, which gives the two
    // commas before the line end.
    QTest::newRow("no opening listed")
        << QByteArray("WEATHER SEAL") << QByteArray("BAY") << QByteArray("2050/4050/2050")
        << QByteArray("WEATHER SEAL,BAY,2050/4050/2050,,\r\n");
    // The missing space in "609x 609" is expected in the output: the writer copies stored text and
    // does not tidy it.
    QTest::newRow("irregular mm text")
        << QByteArray("WEATHER SEAL") << QByteArray("SINGLE SLIDER") << QByteArray("2020")
        << QByteArray("WEATHER SEAL,SINGLE SLIDER,2020,"
                      "\"2'-0\"\" x 2'-0\"\"\",609x 609\r\n");
    QTest::newRow("inner space") << QByteArray("INTEGRITY") << QByteArray("INSWING DOOR")
                                 << QByteArray("IIFD2668 O")
                                 << QByteArray(
                                        "INTEGRITY,INSWING DOOR,IIFD2668 O,"
                                        "\"2'-7 5/16\"\" x 6'-10 1/2\"\"\",\"795 x 2,096\"\r\n");
    QTest::newRow("any-size row") << QByteArray("INTEGRITY") << QByteArray("TRANSOM")
                                  << QByteArray("ISFDG7216")
                                  << QByteArray("INTEGRITY,TRANSOM,ISFDG7216,"
                                                "\"6'-0\"\" x 1'-4 1/4\"\"\",\"1,829 x 413\"\r\n");
}

void TestChartCsv::recordsKeepTheStoredTexts()
{
    QFETCH(QByteArray, brand);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, record);

    const std::vector<ChartRow> rows = chart::chartRows();
    // The temporary strings last until this statement ends, long enough for the search, and the
    // returned pointer refers into rows, not into them.
    const ChartRow *row =
        findRow(rows, brand.toStdString(), type.toStdString(), size.toStdString());
    QVERIFY(row);
    QCOMPARE(CsvChartWriter::record(*row), record);
}

void TestChartCsv::documentIsHeaderThenOneCrlfLinePerSize()
{
    const std::vector<ChartRow> rows = chart::chartRows();
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(CsvChartWriter::write(buffer, rows));

    const QByteArray csv = buffer.data();
    QVERIFY(csv.endsWith("\r\n"));
    // One header and 148 rows make 149 line ends. The count also relies on no chart text
    // containing a line break of its own.
    QCOMPARE(csv.count("\r\n"), qsizetype(1 + rows.size()));
    QCOMPARE(csv.count('\n'), csv.count("\r\n")); // no bare line feeds
    QVERIFY(csv.startsWith("Product line,Type,Size,Rough opening (feet-inches),"
                           "Rough opening (mm)\r\n"));
}

void TestChartCsv::reportsARefusedWrite()
{
    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    // The expected warning has to be announced before the write that triggers it. The test also
    // fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ReadOnly device"));
    QVERIFY(!CsvChartWriter::write(readOnly, chart::chartRows()));
}

QTEST_GUILESS_MAIN(TestChartCsv)
#include "tst_chartcsv.moc"

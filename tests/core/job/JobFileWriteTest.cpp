// The job file as written: exact bytes, what it refuses, cells a spreadsheet
// reads right, the round trip and where the diagonals go.
#include "JobFileTestData.h"

#include <gtest/gtest.h>

using namespace messages;
using namespace measure;
using namespace job;
using namespace job::testing;

namespace {

// Checks what WriteJobFile puts out, byte for byte, and what it refuses with a list of problems
// and no bytes. Single cells go through AppendJobCell and back through the CSV reader and
// JobCellText; whole jobs go through WriteJobFile, ReadJobFile and WriteJobFile again, and the two
// outputs must be identical. Jobs start from Sample(), whose written form is Canonical, or are
// built to hold awkward text. JobFileName is tested on its own.
TEST(JobFileWrite, ExactBytes)
{
    const JobFileWrite written = WriteJobFile(Sample());
    ASSERT_TRUE(written.bytes) << (written.problems.empty() ? "" : English(written.problems[0]));
    EXPECT_TRUE(written.problems.empty());
    EXPECT_EQ(*written.bytes, Canonical);
    // Canonical is built from JobFileHeader(), so a renamed column would change both sides of the
    // check above and pass. Only this literal pins the names.
    EXPECT_EQ(Header,
              "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,"
              "Note,Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap "
              "(mm),Warning");
}

TEST(JobFileWrite, RefusesWhatCannotBeReadBack)
{
    // Name and site stay filled in, so the lack of openings is the one thing wrong.
    Job empty = Sample();
    empty.openings.clear();
    EXPECT_EQ(English(WriteJobFile(empty).problems),
              std::vector<std::string>{"a job without openings cannot be exported"});

    Job bad = Sample();
    bad.name = "";
    // Clashes with W1 of the first opening, as letter case does not tell marks apart.
    bad.openings[1].mark = "w1";
    bad.openings[1].quantity = 1000;
    const JobFileWrite written = WriteJobFile(bad);
    EXPECT_FALSE(written.bytes);
    // The job's own fields come first and have no opening number. Openings count from 1, so
    // openings[1] is opening 2, and the clash is reported at the later of the two.
    EXPECT_EQ(English(written.problems),
              (std::vector<std::string>{
                  "column Job: is empty",
                  "opening 2, column Quantity: must be a whole number from 1 to 999",
                  "opening 2, column Mark: \u201cw1\u201d is the mark of another opening too"}));

    Job many = Sample();
    many.openings.resize(MaxJobOpenings + 1, many.openings[1]);
    // The copies share one mark; numbering them afresh leaves the count as the only problem.
    for (std::size_t i = 0; i < many.openings.size(); ++i)
        many.openings[i].mark = "W" + std::to_string(i + 1);
    EXPECT_EQ(English(WriteJobFile(many).problems),
              std::vector<std::string>{"a job of more than 2,000 openings cannot be exported"});
    // Exactly 2,000 openings is still allowed.
    many.openings.resize(MaxJobOpenings);
    EXPECT_TRUE(WriteJobFile(many).bytes);

    // 2,000 openings with long notes would not fit in the file's limit.
    for (JobOpening &opening : many.openings)
        opening.note.assign(600, 'n');
    // The notes alone come to 2,000 x 600 = 1,200,000 bytes, so the size is refused although the
    // count is within its limit.
    EXPECT_EQ(English(WriteJobFile(many).problems),
              std::vector<std::string>{"the job file would be over 1 MB"});
}

TEST(JobFileWrite, FileNameFromTheJobName)
{
    EXPECT_EQ(JobFileName("Lee house, 12 Elm Rd"), "Lee house, 12 Elm Rd.csv");
    // Each of the nine characters that Windows forbids in file names becomes a hyphen of its own.
    EXPECT_EQ(JobFileName("a/b\\c:d*e?f\"g<h>i|j"), "a-b-c-d-e-f-g-h-i-j.csv");
    // Blanks and dots are trimmed from both ends, in whatever order they are mixed.
    EXPECT_EQ(JobFileName(" .hidden. "), "hidden.csv");
    // An empty name would leave only the extension, so a fixed name stands in.
    EXPECT_EQ(JobFileName(""), "job.csv");
    EXPECT_EQ(JobFileName("\xea\xb9\x80 \xec\xa3\xbc\xed\x83\x9d"),
              "\xea\xb9\x80 \xec\xa3\xbc\xed\x83\x9d.csv");
    // Each 0xea byte announces a longer UTF-8 character that never follows, so shortening the name
    // must also cope with malformed text.
    const std::string longName = JobFileName(std::string(300, '\xea') + "x");
    // 204 leaves 200 bytes for the name and 4 for ".csv".
    EXPECT_LE(longName.size(), 204u);
}

// Each cell as the writer spells it, and read back as the text it was.

TEST(JobFileWrite, CellsReadRightInASpreadsheetAndBackAsTheyWere)
{
    // Two layers are at work. An apostrophe goes in front of text that starts like a formula, or
    // with an apostrophe already; then the cell is quoted if it holds a separator or a quote. So
    // -5,5 becomes '-5,5 and then "'-5,5".
    const struct
    {
        const char *text;
        const char *field;
    } cases[] = {
        // A plain number is no formula: a spreadsheet reads it as the number.
        {"-54", "-54"},
        {"-9.5", "-9.5"},
        {"-0", "-0"},
        {"-1234567.125", "-1234567.125"},
        {"54", "54"},
        // Anything else that starts like a formula keeps its '.
        {"-1e5", "'-1e5"},
        {"-0x1", "'-0x1"},
        {"--5", "'--5"},
        {"-5 ", "'-5 "},
        {"-.5", "'-.5"},
        {"-5.", "'-5."},
        {"-5-5", "'-5-5"},
        {"-1.2.3", "'-1.2.3"},
        {"-", "'-"},
        {"-\xd9\xa5", "'-\xd9\xa5"},          // an Arabic-Indic five
        {"-\xef\xbc\x95", "'-\xef\xbc\x95"}, // a fullwidth five
        {"+5", "'+5"},
        {"=1+2", "'=1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"'-54", "''-54"},
        {"-5,5", "\"'-5,5\""},
        // A semicolon or a tab anywhere: quoted, so that no spreadsheet splits there.
        {"a;b", "\"a;b\""},
        {"a\tb", "\"a\tb\""},
        {"\tindent", "\"'\tindent\""},
        {"-5;", "\"'-5;\""},
        {"x; \"y\"", "\"x; \"\"y\"\"\""},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto &c : cases) {
        std::string field;
        // The cell is appended to the string, so each case starts with an empty one.
        AppendJobCell(field, c.text);
        EXPECT_EQ(field, c.field) << c.text;
        // With a line end the cell is a whole CSV text of one record. The empty cell must also
        // come back as one record with one field.
        const support::csv::Parse parse = support::csv::Read(field + "\r\n");
        ASSERT_FALSE(parse.error) << c.text;
        ASSERT_EQ(parse.records.size(), 1u) << c.text;
        ASSERT_EQ(parse.records[0].fields.size(), 1u) << c.text;
        // The CSV reader has undone the quotes; JobCellText takes off one apostrophe. That is why
        // '-54 is written as ''-54: with a single one, the user's own would be lost.
        EXPECT_EQ(JobCellText(parse.records[0].fields[0].text), c.text);
    }
}

TEST(JobFileRoundTrip, WriteReadWriteIsByteIdentical)
{
    Job job;
    job.name = "\xea\xb9\x80 \xec\xa3\xbc\xed\x83\x9d"; // 김 주택
    // Holds a comma and a line break, so the site is quoted in each row and each row covers more
    // than one line of the file.
    job.site = "\xec\x84\x9c\xec\x9a\xb8\xec\x8b\x9c \xea\xb0\x95\xeb\x82\xa8\xea\xb5\xac, "
               "1-2\r\n2nd line";
    const char *texts[] = {
        "'=x",
        "=x",
        "+1",
        "-",
        "@home",
        "\tindent",
        "\rreturn",
        "''",
        "'",
        "a \"quoted\" word",
        "comma, inside",
        "line\r\nbreak",
        "lone\nLF",
        "\xea\xb1\xb0\xec\x8b\xa4 (living room)",
        " leading blank",
        "trailing blank ",
        "-54",
        "-9.5",
        "-1e5",
        "--5",
        "a; b",
        "\tx;y",
        "",
    };
    int n = 0;
    for (const char *text : texts) {
        JobOpening opening;
        opening.mark = "\xec\xb0\xbd" + std::to_string(++n); // 창1 ...
        opening.location = text;
        opening.note = text;
        opening.measured = n % 2 ? "3'-0 1/2\" x 4'-0\"" : "927 x 1,219 mm";
        // Units change in threes and the spelling above in twos, so the two disagree at times:
        // opening 2 has a measurement in mm under the unit inches. Both must come back as entered.
        opening.unit = n % 3 ? MeasureUnit::Inches : MeasureUnit::Millimetres;
        // Wraps into 1 to 999: opening 17 gets 986, and opening 18, where 18 x 58 = 1044 is too
        // many, gets 45.
        opening.quantity = (n * 58 - 1) % 999 + 1; // n * 58 while that is in range
        // Each fourth opening has no size, so rows with and without one are mixed.
        if (n % 4)
            opening.size = ChosenSize{"INTEGRITY", "TRANSOM", "ISFDG7216"};
        job.openings.push_back(opening);
    }
    job.openings[0].mark = "'=x"; // a user's own quote survives in a mark too
    job.openings[1].mark = "-1";

    const JobFileWrite first = WriteJobFile(job);
    ASSERT_TRUE(first.bytes) << first.problems[0];
    EXPECT_TRUE(first.bytes->starts_with(Bom + Header + "\r\n"));
    EXPECT_NE(first.bytes->find(",''=x,"), std::string::npos);
    const JobFileRead read = ReadJobFile(*first.bytes);
    ASSERT_TRUE(read.job) << read.problems[0];
    // The derived cells just written must match what the reader works out.
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(*read.job, job);
    const JobFileWrite second = WriteJobFile(*read.job);
    ASSERT_TRUE(second.bytes);
    EXPECT_EQ(*second.bytes, *first.bytes);
}

TEST(JobFileDiagonals, WrittenAfterNoteOnlyWhenSomeOpeningHasThem)
{
    Job job = Sample();
    // One opening with diagonals is enough to bring in the column for the whole file.
    job.openings[0].diagonals = "760 / 770";
    // The diagonals differ by 770 - 760 = 10 mm, over the 6 mm allowed, which fills Warning. That
    // text holds a semicolon and a comma, hence its quotes.
    const std::string row1 =
        "Lee house,\"12 Elm Rd, Springfield\",W1,Kitchen,609 x 457,mm,2,WEATHER "
        "SEAL,AWNING,2016,,760 / 770,\"2'-0\"\" x 1'-6\"\"\",609 x 457,0,0,\"out of square: the "
        "diagonals differ by 10 mm, more than 6 mm; have the framing corrected before ordering\"";
    // The row without diagonals still gets an empty cell for them, or its derived cells would
    // slide one column to the left.
    const std::string row2 = "Lee house,\"12 Elm Rd, Springfield\",W2,Hall,36 x 48,in,1,,,,'=SUM(A1),,"
                             ",,,,no size chosen yet";
    const std::string expected =
        Bom + std::string(JobFileHeader(true)) + "\r\n" + row1 + "\r\n" + row2 + "\r\n";
    EXPECT_EQ(JobFileHeader(true),
              "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
              "Diagonals,Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap "
              "(mm),Warning");
    const JobFileWrite written = WriteJobFile(job);
    ASSERT_TRUE(written.bytes);
    EXPECT_EQ(*written.bytes, expected);
    const JobFileRead read = ReadJobFile(*written.bytes);
    ASSERT_TRUE(read.job) << read.problems[0];
    EXPECT_TRUE(read.warnings.empty()) << read.warnings[0];
    EXPECT_EQ(*read.job, job);
    EXPECT_EQ(WriteJobFile(*read.job).bytes.value_or(""), expected);

    // In Korean the warning is the catalogue's too, and reads back.
    const JobFileWrite korean = WriteJobFile(job, Language::Korean);
    ASSERT_TRUE(korean.bytes);
    // The reader is not told the language, yet must not take the Korean warning for a cell that
    // differs.
    const JobFileRead readKorean = ReadJobFile(*korean.bytes);
    ASSERT_TRUE(readKorean.job);
    EXPECT_TRUE(readKorean.warnings.empty());

    // Without diagonals again, the job writes today's bytes.
    job.openings[0].diagonals.clear();
    // Clearing the only diagonals takes the column out again.
    EXPECT_EQ(WriteJobFile(job).bytes.value_or(""), Canonical);
}

} // namespace

// The job file as read: files that read (every spelling a spreadsheet or a
// text editor may leave) and files that do not (every problem with its line
// and column), derived cells that differ, and Korean Windows text.
#include "JobFileTestData.h"

#include <gtest/gtest.h>

using namespace messages;
using namespace measure;
using namespace job;
using namespace job::testing;

namespace {

// Feeds whole job texts to the reader and checks what comes back: a job with its warnings and
// notice, or no job and a list of problems. As a rule a text is the shared good lines Header, Row1
// and Row2, altered by Replace at the spot under test and joined by Lines. Texts that read are
// compared with Sample(), and written again they must give Canonical. Texts that do not read are
// compared by the places of their problems in one test and by the whole English sentence in
// others. ReadConvertedJobFile is tried on text that is already UTF-8.
TEST(JobFileRead, EverySpellingOfTheSameJob)
{
    // The cut falls before the first derived column, which leaves the eleven columns from Job to
    // Note that a person fills in; the other five are worked out from them.
    const std::string entered = Header.substr(0, Header.find(",Rough opening"));
    // Fits Row1 only, since it looks for the feet-inches cell. What is left ends in "2016,", so
    // the empty Note still counts as the eleventh field. Row2 has no such cell and would come back
    // whole, which is why the cases shorten it by other means.
    const auto cut = [](const std::string &row) { return row.substr(0, row.find(",\"2'-0")); };
    // Each text must read as the same job, so a shortened header needs rows of matching length.
    // With the header cut before Width gap there are 13 columns: Row1 gets its 11 entered fields
    // plus an empty cell and "609 x 457", Row2 its 11 plus two empty cells. Texts from Lines carry
    // no byte-order mark unless the case adds one. In the cases with a mark inside the quotes,
    // skipping the mark's bytes plus 3 drops the mark and the word Job, so that the altered first
    // cell can take their place.
    const struct
    {
        const char *what;
        std::string text;
    } cases[] = {
        {"as written", Canonical},
        {"without a byte-order mark", Canonical.substr(Bom.size())},
        {"LF line ends", Lines({Header, Row1, Row2}, "\n")},
        {"CR line ends", Lines({Header, Row1, Row2}, "\r")},
        {"no line end at the end", Bom + Header + "\r\n" + Row1 + "\r\n" + Row2},
        {"blank lines and empty rows", Lines({Header, "", Row1, ",,,,,,,,,,,,,,,", Row2, ""})},
        {"derived columns empty",
         Lines({Header, cut(Row1) + ",,,,,", Row2.substr(0, Row2.rfind(',') + 1)})},
        {"derived columns absent",
         Lines({entered, cut(Row1), Row2.substr(0, Row2.find(",,,,,no size"))})},
        {"some derived columns absent",
         Lines({Header.substr(0, Header.find(",Width gap")), cut(Row1) + ",,609 x 457",
                Row2.substr(0, Row2.find(",,,,,no size")) + ",,"})},
        {"quoted where it need not be",
         Lines({Header, Replace(Replace(Row1, "W1,", "\"W1\","), ",2,", ",\"2\","), Row2})},
        {"unit and quantity as typed",
         Lines(
             {Header, Replace(Replace(Row1, ",mm,2,", ",MM, 02 ,"), "Kitchen", "'Kitchen"), Row2})},
        {"the formula left as a spreadsheet saves it",
         Lines({Header, Row1, Replace(Row2, "'=", "=")})},
        // Columns are found by their names.
        {"columns in another order",
         Lines({Replace(Header, "Job,Site", "Site,Job"),
                Replace(Row1, "Lee house,\"12 Elm Rd, Springfield\"",
                        "\"12 Elm Rd, Springfield\",Lee house"),
                Replace(Row2, "Lee house,\"12 Elm Rd, Springfield\"",
                        "\"12 Elm Rd, Springfield\",Lee house")})},
        {"an empty Diagonals column",
         Lines({std::string(JobFileHeader(true)), Replace(Row1, ",2016,,", ",2016,,,"),
                Replace(Row2, "'=SUM(A1),", "'=SUM(A1),,")})},
        {"a Diagonals column after the derived ones",
         Lines({Header + ",Diagonals", Row1 + ",", Row2 + ","})},
        // A spreadsheet that took the byte-order mark for a character of the
        // first cell writes it back there, in the quotes it puts around the
        // cell, with or without a mark of its own before them.
        {"the byte-order mark inside the quoted first cell",
         Bom + "\"" + Bom + "Job\"" + Canonical.substr(Bom.size() + 3)},
        {"the byte-order mark inside the quoted first cell only",
         "\"" + Bom + "Job\"" + Canonical.substr(Bom.size() + 3)},
        {"the byte-order mark twice", Bom + Canonical},
    };
    for (const auto &c : cases) {
        // The reader gets the raw text, so line ends, quotes and the byte-order mark are its own
        // to sort out.
        const JobFileRead read = ReadJobFile(c.text);
        // An assertion that stops the test, because the job is dereferenced below; the cases after
        // a failing one are then not run.
        ASSERT_TRUE(read.job) << c.what << ": "
                              << (read.problems.empty() ? "" : English(read.problems[0]));
        EXPECT_EQ(*read.job, Sample()) << c.what;
        // The text after << is evaluated only when the check fails, so warnings[0] is reached only
        // when there is a warning. An empty or absent derived cell must not count as one that
        // differs.
        EXPECT_TRUE(read.warnings.empty()) << c.what << ": " << read.warnings[0];
        EXPECT_TRUE(read.notice.empty()) << c.what;
        // Whatever the spelling, writing gives the one canonical form back. A refused write turns
        // into an empty string here and fails the comparison instead of dereferencing nothing.
        EXPECT_EQ(WriteJobFile(*read.job).bytes.value_or(""), Canonical) << c.what;
    }
}

// Only the part of each message before its first colon is compared, so wording may change without
// touching this table, while a lost, extra or reordered problem fails its case.
TEST(JobFileRead, BadFilesSayEveryProblemWithItsLineAndColumn)
{
    // Valid UTF-8 outside ASCII. It is put in the last row of the case with several problems,
    // where the only complaint about that row must be its mark.
    const std::string hangul = "\xea\xb9\x80";  // 김
    // These two bytes do not form a UTF-8 character, so the row that holds them is refused as a
    // whole line, with no column named.
    const std::string cp949Hangul = "\xb1\xe8"; // 김 in the Korean Windows code page
    std::vector<std::string> tooMany = {Header};
    for (std::size_t i = 1; i <= MaxJobOpenings + 1; ++i)
        tooMany.push_back(Replace(Row2, "W2", "W" + std::to_string(i)));
    const struct
    {
        const char *what;
        std::string text;
        // The places in the order the reader must report them. Lines go upwards, but within a row
        // the order is not that of the columns: a repeated Mark comes after a bad Unit, though
        // Mark stands further left.
        std::vector<std::string> places;
    } cases[] = {
        {"empty", "", {"line 1"}},
        {"only a byte-order mark", Bom, {"line 1"}},
        {"only the header", Bom + Header + "\r\n", {"line 2"}},
        {"a header cell misspelt",
         Lines({Replace(Header, "Mark", "Mk"), Row1}),
         {"line 1, column Mark"}},
        {"a column named twice, so another missing",
         Lines({Replace(Header, "Job,Site", "Job,Job"), Row1}),
         {"line 1", "line 1"}},
        {"a column left out in the middle",
         Lines({Replace(Header, "Location,", ""), Replace(Row1, "Kitchen,", "")}),
         {"line 1"}},
        {"a column the job file has not, and one missing",
         Lines({Replace(Header, ",Note,", ",Remarks,"), Row1}),
         {"line 1, column Note"}},
        {"the header short of the entered columns",
         Lines({Header.substr(0, Header.find(",Note")), Row1}),
         {"line 1"}},
        {"the header too long", Lines({Header + ",Extra", Row1}), {"line 1"}},
        {"unknown line",
         Lines({Header, Replace(Row1, "WEATHER SEAL", "WEATHERSEAL")}),
         {"line 2, column Product line"}},
        {"unknown type",
         Lines({Header, Replace(Row1, "AWNING", "HOPPER")}),
         {"line 2, column Type"}},
        {"unknown size", Lines({Header, Replace(Row1, "2016,", "2017,")}), {"line 2, column Size"}},
        {"a size without its type",
         Lines({Header, Replace(Row1, "AWNING", "")}),
         {"line 2, column Type"}},
        {"unreadable measurement",
         Lines({Header, Row1, Replace(Row2, "36 x 48", "36 x wide")}),
         {"line 3, column Measured opening"}},
        {"empty measurement",
         Lines({Header, Row1, Replace(Row2, "36 x 48", "")}),
         {"line 3, column Measured opening"}},
        {"quantity 0", Lines({Header, Replace(Row1, ",2,", ",0,")}), {"line 2, column Quantity"}},
        {"quantity 1000",
         Lines({Header, Replace(Row1, ",2,", ",1000,")}),
         {"line 2, column Quantity"}},
        {"quantity in words",
         Lines({Header, Replace(Row1, ",2,", ",two,")}),
         {"line 2, column Quantity"}},
        {"unit cm", Lines({Header, Replace(Row1, ",mm,", ",cm,")}), {"line 2, column Unit"}},
        {"unit empty", Lines({Header, Replace(Row1, ",mm,", ",,")}), {"line 2, column Unit"}},
        {"empty mark", Lines({Header, Replace(Row1, "W1", "")}), {"line 2, column Mark"}},
        {"duplicate mark",
         Lines({Header, Row1, Replace(Row2, "W2", "w1")}),
         {"line 3, column Mark"}},
        {"empty job name", Lines({Header, Replace(Row1, "Lee house", "")}), {"line 2, column Job"}},
        {"rows disagree on the job",
         Lines({Header, Row1, Replace(Row2, "Lee house", "Lee House")}),
         {"line 3, column Job"}},
        {"rows disagree on the site",
         Lines({Header, Row1, Replace(Row2, "Springfield", "Shelbyville")}),
         {"line 3, column Site"}},
        {"too few fields", Lines({Header, Row1, "Lee house,Elm,W3,,36 x 48"}), {"line 3"}},
        {"more fields than the header", Lines({Header, Row1 + ",extra"}), {"line 2"}},
        {"a header cell with a character no one sees",
         Lines({Replace(Header, "Mark", "Mark\u200b"), Row1}),
         {"line 1, column Mark"}},
        {"the byte-order mark three times", Bom + Bom + Canonical, {"line 1, column Job"}},
        {"more derived fields than the header names",
         Lines({Header.substr(0, Header.find(",Width")), Row1}),
         {"line 2"}},
        {"not UTF-8",
         Lines({Header, Row1,
                Replace(Row2, "Hall",
                        "H\xff"
                        "ll")}),
         {"line 3"}},
        {"CP949", Lines({Header, Row1, Replace(Row2, "Hall", cp949Hangul)}), {"line 3"}},
        {"an overlong form", Lines({Header, Replace(Row1, "Kitchen", "\xc0\xaf")}), {"line 2"}},
        {"a surrogate", Lines({Header, Replace(Row1, "Kitchen", "\xed\xa0\x80")}), {"line 2"}},
        {"a quote inside a field",
         Lines({Header, Replace(Row1, "Kitchen", "Kit\"chen")}),
         {"line 2, column Location"}},
        {"text after a closing quote",
         Lines({Header, Replace(Row1, "Kitchen", "\"Kit\"chen")}),
         {"line 2, column Location"}},
        {"a quote never closed",
         Lines({Header, Row1, Replace(Row2, "'=SUM", "\"=SUM")}),
         {"line 3, column Note"}},
        // A quoted field of three lines: what follows it is on the field's last line,
        // and the next row starts two lines further down.
        {"a quoted field spanning lines",
         Lines({Header,
                Replace(Replace(Row1, "Kitchen", "\"Kitchen\r\nnorth\nwall\""), ",2,", ",0,"),
                Replace(Row2, "36 x 48", "36 x")}),
         {"line 4, column Quantity", "line 5, column Measured opening"}},
        {"a mark spanning lines",
         Lines({Header, Replace(Row1, "W1", "\"W\r\n1\"")}),
         {"line 2, column Mark"}},
        {"a control character",
         Lines({Header, Replace(Row1, "Kitchen",
                                "Kit\x01"
                                "chen")}),
         {"line 2, column Location"}},
        {"several problems, in line order",
         Lines({Header, Replace(Replace(Row1, ",2,", ",0,"), "W1", "W2"), "",
                Replace(Row2, ",in,", ",ft,"), Replace(Row2, "Hall", "Hall" + hangul)}),
         {"line 2, column Quantity", "line 4, column Unit", "line 4, column Mark",
          "line 5, column Mark"}},
        {"more than 2,000 openings", Lines(tooMany), {"line 2002"}},
    };
    // The checks here do not stop the test, so one run shows each case that fails.
    for (const auto &c : cases) {
        const JobFileRead read = ReadJobFile(c.text);
        EXPECT_FALSE(read.job) << c.what;
        EXPECT_EQ(Places(read.problems), c.places)
            << c.what << ": " << (read.problems.empty() ? "" : English(read.problems[0]));
    }
}

// Pins the full sentence a person reads, including the values quoted from the file and the advice
// on how to mend it.
TEST(JobFileRead, MessagesSayWhatIsWrong)
{
    // The advice about separators depends on what the extra cells hold. Two nameless cells make 16
    // + 2 = 18 columns and bring the hint, while one extra column named Extra makes 17 and is only
    // counted. A row longer than its header brings the hint even though its extra cell has text.
    const struct
    {
        std::string text;
        // One sentence per case: a second problem for the same fault would fail it. The last case
        // is one byte over the limit and is refused as a whole, so its message names no line.
        std::string problem;
    } cases[] = {
        {Lines({Header, Row1, Replace(Row2, "W2", "w1")}),
         "line 3, column Mark: \u201cw1\u201d is already the mark of line 2"},
        {Lines({Header, Row1, Replace(Row2, "Lee house", "Lee House")}),
         "line 3, column Job: \u201cLee House\u201d differs from \u201cLee house\u201d on line 2: "
         "a job "
         "file holds one job"},
        {Lines({Header, Row1,
                Replace(Row2, "Hall",
                        "H\xff"
                        "ll")}),
         "line 3: the text is not UTF-8: save the file again choosing the UTF-8 CSV type in the "
         "save dialog, e.g. \"CSV UTF-8 (Comma delimited)\", or \"Text CSV\" with the character "
         "set \"Unicode (UTF-8)\""},
        {Lines({Replace(Header, "Mark", "Mk"), Row1}),
         "line 1, column Mark: the header row says \u201cMk\u201d where the job file has "
         "\u201cMark\u201d"},
        {Lines({Header, Replace(Row1, "AWNING", "HOPPER")}),
         "line 2, column Type: \u201cHOPPER\u201d is not a type of WEATHER SEAL"},
        {Lines({Header, Replace(Row1, ",mm,", ",cm,")}), "line 2, column Unit: \u201c"
                                                         "cm\u201d is not a unit: use in or mm"},
        {Lines({Header, Row1, "Lee house,Elm,W3,,36 x 48"}),
         "line 3: the row has 5 fields, the header 16 (at least 11 are needed)"},
        {Bom + Header + "\r\n", "line 2: the file holds no openings"},
        // A header cell that looks right but is not: the characters are named.
        {Lines({Replace(Header, "Mark", "Mark\u200b"), Row1}),
         "line 1, column Mark: the header row says \u201cMark\u200b\u201d, which looks like "
         "\u201cMark\u201d but holds an invisible character U+200B: type the column's name again"},
        {Lines({Replace(Header, "Measured opening", "Measured\u00a0opening"), Row1}),
         "line 1, column Measured opening: the header row says \u201cMeasured\u00a0opening\u201d, "
         "which looks like \u201cMeasured opening\u201d but holds an invisible character U+00A0: "
         "type the column's name again"},
        {Lines({Replace(Header, ",Location,", ",\u2060Location\u00a0\u2060,"), Row1}),
         "line 1, column Location: the header row says \u201c\u2060Location\u00a0\u2060\u201d, "
         "which looks like \u201cLocation\u201d but holds invisible characters U+2060, U+00A0: "
         "type the column's name again"},
        // Only one mark at the very start of the first cell is the file's.
        {Bom + Bom + Bom + Header + "\r\n" + Row1 + "\r\n",
         "line 1, column Job: the header row says \u201c\ufeffJob\u201d, which looks like "
         "\u201cJob\u201d but holds an invisible character U+FEFF: type the column's name again"},
        // Found where it is, the column is not said to be missing too.
        {Lines({Replace(Header, "Job,Site", "Site,Job\u200d"), Row1}),
         "line 1, column Job: the header row says \u201cJob\u200d\u201d, which looks like "
         "\u201cJob\u201d but holds an invisible character U+200D: type the column's name again"},
        // Cells a spreadsheet split at a semicolon or a tab: the header row
        // filled out with cells of no name, or a row longer than the header.
        {Lines({Header + ",,", Row1 + ",,"}),
         "line 1: the header row has 18 columns, the job file 16, and the extra ones have no "
         "name: a spreadsheet's CSV import may have split cells at semicolons or tabs; open the "
         "job file again with only Comma ticked as the separator (untick Semicolon and Tab)"},
        {Lines({Header + ",Extra", Row1}), "line 1: the header row has 17 columns, the job file 16"},
        {Lines({Header, Row1 + ",extra"}),
         "line 2: the row has 17 fields, the header 16: a spreadsheet's CSV import may have split "
         "cells at semicolons or tabs; open the job file again with only Comma ticked as the "
         "separator (untick Semicolon and Tab)"},
        {std::string(MaxJobFileBytes + 1, ' '), "the file is over 1 MB"},
    };
    for (const auto &c : cases) {
        const JobFileRead read = ReadJobFile(c.text);
        EXPECT_FALSE(read.job);
        // Comparing with a list of one also shows that a header cell reported as holding invisible
        // characters is not reported as missing as well.
        EXPECT_EQ(English(read.problems), std::vector<std::string>{c.problem});
    }
}

// Derived cells are worked out again from the entered ones, so a differing value in the file is
// reported but does not stop the reading.
TEST(JobFileRead, DerivedCellsThatDifferAreWarnings)
{
    // The search text includes ",0,0," because "609 x 457" also stands in Row1 as the measured
    // opening, and Replace changes the first match. The new height gap is spelt '-3 and must be
    // quoted in the warning without its apostrophe.
    const std::string text = Lines({Header, Replace(Row1, ",609 x 457,0,0,", ",609 x 458,0,'-3,"),
                                    Replace(Row2, "no size chosen yet", "ok")});
    const JobFileRead read = ReadJobFile(text);
    ASSERT_TRUE(read.job);
    // The altered cells leave no trace in the job: it equals the one read from an unaltered file.
    EXPECT_EQ(*read.job, Sample());
    // Three cells were changed and three warnings are expected, by line and then by column. The
    // width gap still says 0, as the catalogue does, and is passed over.
    EXPECT_EQ(
        English(read.warnings),
        (std::vector<std::string>{
            "line 2, column Rough opening (mm): the file says \u201c"
            "609 x 458\u201d, the "
            "catalogue \u201c"
            "609 x 457\u201d",
            "line 2, column Height gap (mm): the file says \u201c-3\u201d, the catalogue \u201c"
            "0\u201d",
            "line 3, column Warning: the file says \u201cok\u201d, the catalogue \u201cno size "
            "chosen yet\u201d"}));
    // Written again, the derived cells are the catalogue's.
    EXPECT_EQ(WriteJobFile(*read.job).bytes.value_or(""), Canonical);
}

TEST(JobFileRead, KoreanWindowsTextConvertedByTheCaller)
{
    // The caller has done the converting: what is handed over is UTF-8 already, with a Korean word
    // as the location of the second opening.
    const std::string utf8 =
        Lines({Header, Row1, Replace(Row2, "Hall", "\xea\xb1\xb0\xec\x8b\xa4")}); // 거실
    // This entry point reads like ReadJobFile but adds the notice that the text was converted,
    // which the reader could not tell from the bytes themselves.
    const JobFileRead read = ReadConvertedJobFile(utf8);
    ASSERT_TRUE(read.job);
    EXPECT_EQ(read.job->openings[1].location, "\xea\xb1\xb0\xec\x8b\xa4");
    EXPECT_EQ(English(read.notice),
              "The file was not UTF-8: it was read as Korean Windows text (CP949) and converted.");
    // The flag speaks of the text handed over, which is valid UTF-8 here, and not of the file it
    // came from.
    EXPECT_FALSE(read.notUtf8);

    // The same row with bytes that are not UTF-8: 0xb0 can only continue a character, never begin
    // one. ReadJobFile does not convert them itself.
    const JobFileRead raw =
        ReadJobFile(Lines({Header, Row1, Replace(Row2, "Hall", "\xb0\xc5\xbd\xc7")}));
    EXPECT_FALSE(raw.job);
    // This flag is what sets a file in another encoding apart from one with ordinary problems,
    // without searching the messages. No notice goes with it, because nothing was converted.
    EXPECT_TRUE(raw.notUtf8);
    EXPECT_TRUE(raw.notice.empty());
    // A file that reads must leave the flag unset.
    EXPECT_FALSE(ReadJobFile(Canonical).notUtf8);
}

TEST(JobFileDiagonals, ImpossibleDiagonalsInAFileAreRefusedAtTheirCell)
{
    // The header with Diagonals has 17 columns, so both rows gain a cell right after Note. In Row1
    // the empty Note stays between the two commas after 2016 and the pair follows it.
    const std::string text =
        Lines({std::string(JobFileHeader(true)), Replace(Row1, ",2016,,", ",2016,,400 / 770,"),
               Replace(Row2, "'=SUM(A1),", "'=SUM(A1),60 1/4,")});
    const JobFileRead read = ReadJobFile(text);
    EXPECT_FALSE(read.job);
    EXPECT_EQ(English(read.problems),
              (std::vector<std::string>{
                  "line 2, column Diagonals: The first diagonal (\u201c400\u201d) is shorter than "
                  "the longer side (\u201c609\u201d): a diagonal is always longer, so one of them "
                  "is mistyped.",
                  "line 3, column Diagonals: Expected exactly two diagonals, found 1. Type the two "
                  "diagonals with / between them, e.g. 60 1/4 / 60 1/2 or 1530 / 1542."}));
}

} // namespace

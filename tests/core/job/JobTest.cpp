// The job's rules on their own: quantities and units as typed, marks and the
// next mark, what an opening may hold, what the catalogue derives from it,
// and the order summary's order.
#include "job/Job.h"
#include "job/JobMessages.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace measure;
using namespace job;

namespace {

// Takes line, type and size as free text and checks nothing, so a test can also build an opening
// the catalogue does not know. Location and note keep their defaults.
JobOpening Sized(std::string mark, std::string measured, MeasureUnit unit, int quantity,
                 std::string line, std::string type, std::string size)
{
    JobOpening opening;
    opening.mark = std::move(mark);
    opening.measured = std::move(measured);
    opening.unit = unit;
    opening.quantity = quantity;
    opening.size = ChosenSize{std::move(line), std::move(type), std::move(size)};
    return opening;
}

JobOpening Unsized(std::string mark, int quantity = 1)
{
    // The size stays unset, which is how an opening without a choice is told apart from one with
    // empty names in it. The unit is JobOpening's default, and 36 x 48 is readable in it, so only
    // the missing size is special.
    JobOpening opening;
    opening.mark = std::move(mark);
    opening.measured = "36 x 48";
    opening.quantity = quantity;
    return opening;
}

TEST(JobFields, QuantityIsAWholeNumberFrom1To999)
{
    // Surrounding blanks and leading zeros are accepted, so " 12 " is 12 and "007" is 7. Signs,
    // decimals, exponents, trailing letters and digits outside ASCII are refused. The eleven-digit
    // case does not fit a 32-bit int: it has to be refused, not wrapped round to a number that
    // might land in range.
    const struct
    {
        const char *text;
        std::optional<int> quantity;
    } cases[] = {
        {"1", 1},     {"999", 999}, {" 12 ", 12},         {"007", 7},          {"0", {}},
        {"1000", {}}, {"", {}},     {"1.5", {}},          {"-1", {}},          {"+1", {}},
        {"1e2", {}},  {"12a", {}},  {"\xef\xbc\x99", {}}, {"99999999999", {}}, {" ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseQuantity(c.text), c.quantity) << '"' << c.text << '"';
}

TEST(JobFields, UnitIsInOrMm)
{
    EXPECT_EQ(ParseUnit("in"), MeasureUnit::Inches);
    EXPECT_EQ(ParseUnit("IN"), MeasureUnit::Inches);
    EXPECT_EQ(ParseUnit("mm"), MeasureUnit::Millimetres);
    EXPECT_EQ(ParseUnit(" Mm "), MeasureUnit::Millimetres);
    // Inch marks are refused as a unit although they may follow a figure in a measurement, and
    // blanks are trimmed only around the word, so "i n" fails where " Mm " passes.
    for (const char *bad : {"", "m", "inch", "cm", "i n", "\"", "\xe2\x80\xb3"})
        EXPECT_EQ(ParseUnit(bad), std::nullopt) << bad;
    EXPECT_EQ(UnitText(MeasureUnit::Inches), "in");
    EXPECT_EQ(UnitText(MeasureUnit::Millimetres), "mm");
}

TEST(Marks, KeysIgnoreLetterCaseAndSurroundingBlanks)
{
    EXPECT_EQ(MarkKey("W1"), "w1");
    EXPECT_EQ(MarkKey(" w1\t"), "w1");
    EXPECT_EQ(MarkKey("PW-1"), "pw-1");
    // The digits are compared as text and not as a number, so W1 and W01 are two marks. Blanks
    // inside a mark count as well.
    EXPECT_NE(MarkKey("W1"), MarkKey("W01"));
    EXPECT_NE(MarkKey("W 1"), MarkKey("W1"));
    // The literal is split because a hex escape takes in as many hex digits as follow it: the 1
    // would otherwise become part of the last escape.
    EXPECT_EQ(MarkKey("\xec\xb0\xbd"
                      "1"),
              "\xec\xb0\xbd"
              "1"); // 창1 is kept as it is

    // Each repeat is paired with the first opening of its key, not with the repeat before it. The
    // key w1 stands at 0, 2 and 5, giving (0, 2) and (0, 5) but not (2, 5), and w2 at 1 and 4
    // gives (1, 4). The pairs come in the order of the repeats.
    const std::vector<JobOpening> openings = {Unsized("W1"),   Unsized("W2"),   Unsized("w1"),
                                              Unsized("PW-1"), Unsized(" W2 "), Unsized("w1")};
    const std::vector<DuplicateMark> duplicates = FindDuplicateMarks(openings);
    ASSERT_EQ(duplicates.size(), 3u);
    EXPECT_EQ(duplicates[0].first, 0u);
    EXPECT_EQ(duplicates[0].duplicate, 2u);
    EXPECT_EQ(duplicates[1].first, 1u);
    EXPECT_EQ(duplicates[1].duplicate, 4u);
    EXPECT_EQ(duplicates[2].first, 0u);
    EXPECT_EQ(duplicates[2].duplicate, 5u);
}

TEST(Marks, NextMarkKeepsTheLastMarksPrefixAndNumbering)
{
    // The digits at the end of the last mark that is not blank are counted up with their width
    // kept, so W09 gives W10 and W99 grows to W100. A mark without digits counts as the first of
    // its kind, so A gives A2. Counting goes on past marks already in use: after W2, W4, w3 and a
    // final W1, the numbers 2, 3 and 4 are taken and W5 is free.
    const struct
    {
        std::vector<std::string> marks;
        const char *next;
    } cases[] = {
        {{}, "W1"},
        {{"W3"}, "W4"},
        {{"PW-1"}, "PW-2"},
        {{"W09"}, "W10"},
        {{"W99"}, "W100"},
        {{"w2"}, "w3"},
        {{"12"}, "13"},
        {{"A"}, "A2"},
        {{"W1", "PW-1"}, "PW-2"},         // the last mark, not the largest
        {{"W1", " W2 ", ""}, "W3"},       // blanks around it and empty marks skipped
        {{"W1", "W3", "W2"}, "W4"},       // W3 is taken
        {{"W2", "w3", "W4", "W1"}, "W5"}, // taken whatever the case
        {{"\xec\xb0\xbd"
          "9"},
         "\xec\xb0\xbd"
         "10"}, // 창9 -> 창10
    };
    for (const auto &c : cases) {
        // Brackets round each mark make blanks and empty marks visible in a failure message.
        std::string list;
        for (const std::string &mark : c.marks)
            list += "[" + mark + "]";
        EXPECT_EQ(NextMark(c.marks), c.next) << list;
    }
}

TEST(Openings, EveryFieldIsChecked)
{
    // The starting point has to pass without a problem, otherwise a case below could not tell its
    // own problem from one that was there before.
    const JobOpening good =
        Sized("W1", "36 1/2 x 48", MeasureUnit::Inches, 2, "WEATHER SEAL", "AWNING", "2016");
    EXPECT_TRUE(CheckOpening(good).empty());
    EXPECT_TRUE(CheckOpening(Unsized("W1")).empty());

    // Each case changes one copy of the good opening and lists the fields expected, in the order
    // CheckOpening reports them. An unknown line or type hides the checks on names below it, since
    // there is no list to look them up in. Empty names below it are still reported. The string
    // with a NUL is given its length, because a plain literal would end at the NUL.
    const struct
    {
        const char *what;
        void (*change)(JobOpening &);
        std::vector<JobField> fields;
    } cases[] = {
        {"empty mark", [](JobOpening &o) { o.mark = " "; }, {JobField::Mark}},
        {"mark of two lines", [](JobOpening &o) { o.mark = "W\n1"; }, {JobField::Mark}},
        {"mark with a tab", [](JobOpening &o) { o.mark = "W\t1"; }, {JobField::Mark}},
        {"NUL in the location",
         [](JobOpening &o) { o.location = std::string("a\0b", 3); },
         {JobField::Location}},
        {"C1 control in the note",
         [](JobOpening &o) {
             // Split for the same reason as the marks above: b is a hex digit and would be read
             // into the escape.
             o.note = "a\xc2\x85"
                      "b";
         },
         {JobField::Note}},
        {"empty measurement", [](JobOpening &o) { o.measured = ""; }, {JobField::MeasuredOpening}},
        {"unreadable measurement",
         [](JobOpening &o) { o.measured = "36 x wide"; },
         {JobField::MeasuredOpening}},
        {"quantity 0", [](JobOpening &o) { o.quantity = 0; }, {JobField::Quantity}},
        {"quantity 1000", [](JobOpening &o) { o.quantity = 1000; }, {JobField::Quantity}},
        {"unknown line",
         [](JobOpening &o) { o.size->line = "weather seal"; },
         {JobField::ProductLine}},
        {"unknown type", [](JobOpening &o) { o.size->type = "HOPPER"; }, {JobField::Type}},
        {"type of the other line",
         [](JobOpening &o) {
             // BAY is a type of WEATHER SEAL, so this shows that a type is looked up within its
             // own line. The size 2016 left over from the good opening is not reported as well.
             o.size->line = "INTEGRITY";
             o.size->type = "BAY";
         },
         {JobField::Type}},
        {"unknown size", [](JobOpening &o) { o.size->size = "2017"; }, {JobField::Size}},
        {"size without its type", [](JobOpening &o) { o.size->type = ""; }, {JobField::Type}},
        {"size with only a line",
         [](JobOpening &o) {
             o.size = ChosenSize{"INTEGRITY", "", ""};
         },
         {JobField::Type, JobField::Size}},
        {"size with only an unknown line",
         [](JobOpening &o) {
             // Type and size are reported here for being empty, which needs no known line. With
             // "weather seal" above they were filled in, and only the line was reported.
             o.size = ChosenSize{"X", "", ""};
         },
         {JobField::ProductLine, JobField::Type, JobField::Size}},
        {"several at once",
         [](JobOpening &o) {
             o.mark = "";
             o.quantity = -3;
             o.size->size = "x";
         },
         {JobField::Mark, JobField::Quantity, JobField::Size}},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case, so that changes do not pile up from one case to the next.
        JobOpening opening = good;
        c.change(opening);
        std::vector<JobField> fields;
        for (const FieldProblem &problem : CheckOpening(opening)) {
            fields.push_back(problem.field);
            EXPECT_FALSE(problem.message.empty()) << c.what;
        }
        // The whole list is compared, so an extra problem or a different order fails as much as a
        // missing one.
        EXPECT_EQ(fields, c.fields) << c.what;
    }

    // Lines may break in the location and the note, not in a mark.
    JobOpening lines = good;
    lines.location = "Kitchen,\r\nnorth wall\t(left)";
    lines.note = "two\nlines";
    EXPECT_TRUE(CheckOpening(lines).empty());
}

TEST(Openings, MessagesNameWhatIsWrong)
{
    JobOpening opening =
        Sized("W1", "36 x wide", MeasureUnit::Inches, 0, "INTEGRITY", "AWNING", "2017");
    const std::vector<FieldProblem> problems = CheckOpening(opening);
    ASSERT_EQ(problems.size(), 3u);
    // The measurement's message is the parser's own, passed on unchanged. Comparing it with
    // ParseOpening keeps this test independent of the parser's wording.
    EXPECT_EQ(problems[0].message, ParseOpening("36 x wide", MeasureUnit::Inches).error);
    EXPECT_EQ(English(problems[1].message), "must be a whole number from 1 to 999");
    EXPECT_EQ(English(problems[2].message), "\u201c"
                                            "2017\u201d is not a size of INTEGRITY AWNING");
}

TEST(Openings, UnitAsTypedIsCheckedBeforeTheMeasurement)
{
    // Both the measurement and the quantity are bad from the start, so each call shows which
    // checks a given unit text lets through.
    JobOpening opening =
        Sized("W1", "36 x wide", MeasureUnit::Inches, 0, "WEATHER SEAL", "AWNING", "2016");
    // Captures the opening by reference, so the later change of its quantity is seen by the next
    // call.
    const auto fields = [&](std::string_view unit) {
        std::vector<JobField> found;
        for (const FieldProblem &problem : CheckOpening(opening, unit))
            found.push_back(problem.field);
        return found;
    };
    EXPECT_EQ(fields("in"), (std::vector<JobField>{JobField::MeasuredOpening, JobField::Quantity}));
    EXPECT_EQ(fields(" MM "),
              (std::vector<JobField>{JobField::MeasuredOpening, JobField::Quantity}));
    // Without a known unit the measurement cannot be judged, so the unit's problem takes its place
    // in the list. The quantity does not depend on the unit and is still checked.
    EXPECT_EQ(fields("cm"), (std::vector<JobField>{JobField::Unit, JobField::Quantity}));
    EXPECT_EQ(English(CheckOpening(opening, "cm")[0].message),
              "\u201c"
              "cm\u201d is not a unit: use in or mm");
    EXPECT_EQ(English(CheckOpening(opening, "")[0].message), "is empty");
    opening.quantity = 1;
    // The measurement is still unreadable here, yet only the unit is reported. Its own problem
    // shows once the unit is put right.
    EXPECT_EQ(fields("ft"), std::vector<JobField>{JobField::Unit});
}

TEST(JobFields, NameIsNeededSiteMayBeEmpty)
{
    EXPECT_TRUE(CheckJobFields("Lee house", "").empty());
    EXPECT_TRUE(CheckJobFields("Lee house", "12 Elm Road\nSpringfield").empty());
    // A name of blanks counts as empty and gives one problem, not one for each rule it might
    // break.
    ASSERT_EQ(CheckJobFields(" ", "").size(), 1u);
    EXPECT_EQ(CheckJobFields(" ", "")[0].field, JobField::Job);
    EXPECT_EQ(English(CheckJobFields("Lee\nhouse", "")[0].message), "must be one line");
    // The length of 2 keeps the NUL in the string. A site may run over several lines, but a
    // control character in it is refused.
    EXPECT_EQ(CheckJobFields("Lee", std::string("a\0", 2))[0].field, JobField::Site);
}

TEST(Derived, GapTextIsTenthsOfAMillimetre)
{
    // A whole number loses its ".0", and a value that rounds to nothing loses its sign, so -0.04
    // gives "0" and not "-0". -12.25 is exact in binary and therefore a true tie: it goes away
    // from zero to -12.3, where rounding half to even would give -12.2.
    const struct
    {
        double mm;
        const char *text;
    } cases[] = {{0, "0"},      {12, "12"},        {3.46, "3.5"},      {-4, "-4"}, {-0.04, "0"},
                 {0.06, "0.1"}, {-12.25, "-12.3"}, {1219.2, "1219.2"}, {25, "25"}, {-0.5, "-0.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(GapText(c.mm), c.text) << c.mm;
}

TEST(Derived, WarningsAndTextsComeFromTheCatalogue)
{
    // WEATHER SEAL AWNING 2016 is stored as 2'-0" x 1'-6" and 609 x 457.
    const struct
    {
        const char *measured;
        std::vector<std::string> warnings;
        const char *widthGap;
        const char *heightGap;
    } cases[] = {
        {"609 x 457", {}, "0", "0"},
        {"634 x 482", {}, "25", "25"},
        {"600 x 457", {"the size is 9 mm wider than the measured opening"}, "-9", "0"},
        {"609 x 450.5", {"the size is 6.5 mm higher than the measured opening"}, "0", "-6.5"},
        {"635 x 500",
         {"the size leaves a 26 mm gap in width, more than 25 mm",
          "the size leaves a 43 mm gap in height, more than 25 mm"},
         "26",
         "43"},
        {"600 x 500",
         {"the size is 9 mm wider than the measured opening",
          "the size leaves a 43 mm gap in height, more than 25 mm"},
         "-9",
         "43"},
    };
    for (const auto &c : cases) {
        const DerivedOpening derived = Derive(
            Sized("W1", c.measured, MeasureUnit::Millimetres, 1, "WEATHER SEAL", "AWNING", "2016"));
        EXPECT_EQ(derived.feetInches(), "2'-0\" x 1'-6\"");
        EXPECT_EQ(derived.millimetres(), "609 x 457");
        // The gaps are read through the optional below, so the test has to stop here if they are
        // missing.
        ASSERT_TRUE(derived.gaps) << c.measured;
        EXPECT_EQ(GapText(derived.gaps->widthGapMm), c.widthGap) << c.measured;
        EXPECT_EQ(GapText(derived.gaps->heightGapMm), c.heightGap) << c.measured;
        EXPECT_EQ(English(derived.warnings), c.warnings) << c.measured;
    }
}

TEST(Derived, OpeningsWithoutAFigureToCompare)
{
    const DerivedOpening unsized = Derive(Unsized("W1"));
    EXPECT_EQ(unsized.roughOpening, nullptr);
    EXPECT_EQ(English(unsized.warnings), std::vector<std::string>{"no size chosen yet"});
    // The measurement is read even when no size is chosen.
    EXPECT_TRUE(unsized.measured);

    // A BAY size the list offers without a rough opening.
    const DerivedOpening bay = Derive(
        Sized("W1", "80 x 60", MeasureUnit::Inches, 1, "WEATHER SEAL", "BAY", "2050/3050/2050"));
    // A size that is listed but has no rough opening gets a warning. The unknown size further down
    // also has a null rough opening but gets none, so the null pointer alone does not tell the two
    // apart.
    EXPECT_EQ(bay.roughOpening, nullptr);
    EXPECT_FALSE(bay.gaps);
    EXPECT_EQ(English(bay.warnings),
              std::vector<std::string>{"the catalogue lists no rough opening for this size"});

    // An unreadable measurement still shows the size's texts, without gaps.
    const DerivedOpening unreadable =
        Derive(Sized("W1", "wide", MeasureUnit::Inches, 1, "WEATHER SEAL", "AWNING", "2016"));
    EXPECT_FALSE(unreadable.measured);
    EXPECT_EQ(unreadable.millimetres(), "609 x 457");
    EXPECT_FALSE(unreadable.gaps);

    // A size the lists do not offer derives nothing: CheckOpening refuses it.
    const DerivedOpening unknown =
        Derive(Sized("W1", "24 x 18", MeasureUnit::Inches, 1, "INTEGRITY", "TRANSOM", "nonsense"));
    EXPECT_EQ(unknown.roughOpening, nullptr);
    EXPECT_TRUE(unknown.warnings.empty());

    // 9.2 is there to show that the difference is worded in whole millimetres. The texts are
    // joined with "; " in both languages, and an empty list gives an empty text without a
    // separator.
    const std::vector<Message> two = {Message(JobMessage::NoSizeChosen), DisagreementWarning(9.2)};
    EXPECT_EQ(WarningText(two, Language::English),
              "no size chosen yet; the two catalogue figures for this size differ by 9 mm: confirm "
              "with the distributor");
    EXPECT_EQ(
        WarningText(two, Language::Korean),
        "규격 미정; 이 규격의 카탈로그 치수 두 개가 9 mm 다릅니다. 대리점에 "
        "확인하십시오");
    EXPECT_EQ(WarningText({}, Language::Korean), "");
}

TEST(OrderSummary, QuantitiesPerSizeInCatalogueOrder)
{
    // The openings are out of catalogue order on purpose. FIXED 3040 comes twice, 1 + 5 = 6, and
    // 2020 is typed after it but has to come out before it. INTEGRITY is typed first and comes out
    // last.
    const std::vector<JobOpening> openings = {
        Sized("W1", "36 x 48", MeasureUnit::Inches, 2, "INTEGRITY", "AWNING", "IAWN2519"),
        Sized("W2", "36 x 48", MeasureUnit::Inches, 1, "WEATHER SEAL", "FIXED", "3040"),
        Unsized("W3", 4),
        Sized("W4", "36 x 48", MeasureUnit::Inches, 3, "WEATHER SEAL", "AWNING", "2016"),
        Sized("W5", "36 x 48", MeasureUnit::Inches, 5, "WEATHER SEAL", "FIXED", "3040"),
        Sized("W6", "36 x 48", MeasureUnit::Inches, 1, "WEATHER SEAL", "FIXED", "2020"),
        Sized("W7", "36 x 48", MeasureUnit::Inches, 7, "WEATHER SEAL", "FIXED", "no such size"),
    };
    const OrderSummary summary = SummariseOrder(openings);
    std::vector<std::string> lines;
    for (const OrderLine &line : summary.lines)
        lines.push_back(std::string(line.line->brand) + "|" + std::string(line.type->windowType) +
                        "|" + std::string(line.size) + "|" + std::to_string(line.quantity));
    const std::vector<std::string> expected = {
        "WEATHER SEAL|AWNING|2016|3",
        "WEATHER SEAL|FIXED|2020|1",
        "WEATHER SEAL|FIXED|3040|6",
        "INTEGRITY|AWNING|IAWN2519|2",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(summary.unsizedOpenings, 2);
    // W3 without a size (4) and W7 with a size the catalogue does not list (7) are counted
    // together, 4 + 7 = 11. An unknown size is therefore kept in the totals instead of being
    // dropped from the summary.
    EXPECT_EQ(summary.unsizedQuantity, 11);

    EXPECT_TRUE(SummariseOrder({}).lines.empty());
}

} // namespace

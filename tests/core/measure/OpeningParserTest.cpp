// What people type into the measured-opening and tolerance fields: every
// accepted form with the lengths it must give, and every refusal with the
// part of its message that says what was wrong.
#include "measure/OpeningParser.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

using namespace messages;
using namespace measure;

namespace {

// Feeds typed text to ParseOpening and ParseTolerance and checks either the lengths that come back
// or the English refusal. Most inputs are table rows: an INSTANTIATE block hands its rows to a
// TEST_P body, which takes the accept or the refuse path by whether the row carries an error text.
// The plain TESTs hold what such a row cannot: the byte limit, exact equality between units, the
// stored fractions and the note on which measure was used. Rows keep string_views, so their texts
// must be literals or otherwise outlive the run.
constexpr auto In = MeasureUnit::Inches;
constexpr auto Mm = MeasureUnit::Millimetres;

// One typed text and what must come of it. The error field decides the kind of row: left empty,
// the text must parse to widthMm and heightMm; filled, it must be refused and the two lengths are
// not looked at. A refusal row that forgets its error text is run as an accepted one and fails for
// want of an opening.
struct OpeningCase
{
    std::string_view text;
    // The unit chosen for the field. It decides only where the text names none: "927 x 1219 mm"
    // with In still gives 927 and 1219, and "36 x 48\"" with Mm reads both figures as inches.
    MeasureUnit unit;
    double widthMm = 0; // both 0: refused
    double heightMm = 0;
    std::string_view error = {}; // part of the message when refused

    // GoogleTest prints a row through this. Bytes outside printable ASCII come out as hex, so a
    // control byte or broken UTF-8 can be read in the log. The unit is added because some texts
    // appear under both, such as 3'-0 1/2" x 4'-0".
    friend std::ostream &operator<<(std::ostream &out, const OpeningCase &c)
    {
        out << "\"";
        for (char ch : c.text) {
            // Plain char may be signed; 0xff would then be -1 and print as ffffffff. As unsigned
            // char it stays 255 and prints as ff.
            const auto u = static_cast<unsigned char>(ch);
            // std::hex stays set on the stream, so std::dec has to follow or later numbers would
            // come out in hex too.
            if (u < 0x20 || u >= 0x7f)
                out << "\\x" << std::hex << int(u) << std::dec;
            else
                out << ch;
        }
        return out << "\" " << (c.unit == In ? "in" : "mm");
    }
};

class ParseOpeningCases : public testing::TestWithParam<OpeningCase>
{
};

TEST_P(ParseOpeningCases, GiveTheLengthsOrSayWhatWasExpected)
{
    const OpeningCase &c = GetParam();
    const OpeningParse parsed = ParseOpening(c.text, c.unit);
    // Value and message exclude each other. An accepted row needs an opening and an empty error, a
    // refused one needs the words and no opening, so a parser that returned both would fail on
    // either path.
    if (c.error.empty()) {
        // ASSERT rather than EXPECT: it leaves the test when there is no opening, which the lines
        // below dereference.
        ASSERT_TRUE(parsed.opening) << parsed.error;
        EXPECT_TRUE(parsed.error.empty());
        // Allows a few units in the last place, since a literal such as 927.1 has no exact double.
        // InchesAndTheirMillimetresAgreeExactly makes the stricter comparison.
        EXPECT_DOUBLE_EQ(parsed.opening->widthMm, c.widthMm);
        EXPECT_DOUBLE_EQ(parsed.opening->heightMm, c.heightMm);
    } else {
        EXPECT_FALSE(parsed.opening);
        // A substring search, so a row can give just the telling words. A row that includes the
        // full stop also pins where the sentence ends: "is over 10 m." does not match "is over 10
        // m when read as inches."
        EXPECT_NE(English(parsed.error).find(c.error), std::string::npos) << parsed.error;
    }
}

// Trailing zeros do not count as decimals: 927.1000000 has seven digits after the point and passes
// as 927.1, while 927.1234567 is refused in RefusedForm. Six real decimals are the most that pass.
// 10,000 mm is the upper limit and is itself allowed. A unit typed on one side also serves the
// bare figure on the other, so 927mm x 1219 is millimetres throughout even with In chosen.
INSTANTIATE_TEST_SUITE_P(Millimetres, ParseOpeningCases,
                         testing::Values(OpeningCase{"927 x 1219", Mm, 927, 1219},
                                         OpeningCase{"927x1,219", Mm, 927, 1219},
                                         OpeningCase{"609x 609", Mm, 609, 609},
                                         OpeningCase{"1,624 x 1,219", Mm, 1624, 1219},
                                         OpeningCase{"  927 X 1219\t\r\n", Mm, 927, 1219},
                                         OpeningCase{"927 \u00d7 1219", Mm, 927, 1219},
                                         OpeningCase{"927.5 x 1,219.25", Mm, 927.5, 1219.25},
                                         OpeningCase{"927 x 1219 mm", In, 927, 1219},
                                         OpeningCase{"927mm x 1219", In, 927, 1219},
                                         OpeningCase{"927 MM x 1219 Mm", In, 927, 1219},
                                         OpeningCase{"10,000 x 0.5", Mm, 10000, 0.5},
                                         OpeningCase{"927.1000000 x 1219", Mm, 927.1, 1219},
                                         OpeningCase{"927.123456 x 1219", Mm, 927.123456, 1219}));

// Other units and the ways builders write the opening.
INSTANTIATE_TEST_SUITE_P(
    Builders, ParseOpeningCases,
    testing::Values(
        OpeningCase{"36\u00bd x 48", In, 927.1, 1219.2},
        OpeningCase{"36 \u00bd x 48\u00be", In, 927.1, 1238.25},
        OpeningCase{"36-\u00bc x 48", In, 920.75, 1219.2},
        OpeningCase{"36\u215b x 48\u215c", In, 917.575, 1228.725},
        OpeningCase{"36\u215d x 48\u215e", In, 930.275, 1241.425},
        OpeningCase{"\u00bd x 48", In, 12.7, 1219.2},
        OpeningCase{"3'-0 \u00bd\" x 4'-0\"", Mm, 927.1, 1219.2},
        OpeningCase{"3'-0\u00bd\" x 4'-0\"", Mm, 927.1, 1219.2},
        OpeningCase{"3 ft x 4 ft", Mm, 914.4, 1219.2},
        OpeningCase{"3 feet x 4 foot", Mm, 914.4, 1219.2},
        OpeningCase{"3 ft 6 in x 4 ft", Mm, 1066.8, 1219.2},
        OpeningCase{"3ft-6 1/2in x 4FT", Mm, 1079.5, 1219.2},
        OpeningCase{"36 inch x 48 inches", Mm, 914.4, 1219.2},
        OpeningCase{"36 1/2 x 48 in", Mm, 927.1, 1219.2},
        OpeningCase{"927 x 1219 mm", In, 927, 1219}, OpeningCase{"36 cm x 48", In, 360, 480},
        OpeningCase{"92.7 cm x 121.9 cm", In, 927, 1219},
        OpeningCase{"0.927 m x 1.219M", In, 927, 1219},
        OpeningCase{"92.7 cm x 1219 mm", In, 927, 1219}, OpeningCase{"36 by 48", In, 914.4, 1219.2},
        OpeningCase{"927BY1219", Mm, 927, 1219}, OpeningCase{"900*1200", Mm, 900, 1200},
        OpeningCase{"900 * 1,200", Mm, 900, 1200}, OpeningCase{"900\u314c1200", Mm, 900, 1200},
        OpeningCase{"900 \u314c 1200", Mm, 900, 1200}, OpeningCase{"W900 H1200", Mm, 900, 1200},
        OpeningCase{"W 900 x H 1200", Mm, 900, 1200}, OpeningCase{"w900 h1200", Mm, 900, 1200},
        OpeningCase{"W900*H1200", Mm, 900, 1200},
        OpeningCase{"W 36 1/2 by H 48", In, 927.1, 1219.2},
        OpeningCase{"W 36 inches H 48 inches", Mm, 914.4, 1219.2},
        // Up to three measures of each direction: the smallest counts.
        OpeningCase{"36 1/2 / 36 3/8 / 36 5/8 x 48 / 47 7/8", In, 923.925, 1216.025},
        OpeningCase{"927 / 925 x 1219 mm", In, 925, 1219},
        OpeningCase{"36 1/2\" / 927 mm x 48\"", In, 927, 1219.2},
        OpeningCase{"1/2 / 1/4 x 1/8", In, 6.35, 3.175}));

INSTANTIATE_TEST_SUITE_P(Inches, ParseOpeningCases,
                         testing::Values(OpeningCase{"36 1/2 x 48", In, 927.1, 1219.2},
                                         OpeningCase{"36.5 x 48", In, 927.1, 1219.2},
                                         OpeningCase{"36-1/2 x 48", In, 927.1, 1219.2},
                                         OpeningCase{"36 1/2\" x 48\"", Mm, 927.1, 1219.2},
                                         OpeningCase{"36 x 48\"", Mm, 914.4, 1219.2},
                                         OpeningCase{"36\" x 48", Mm, 914.4, 1219.2},
                                         OpeningCase{"36 in x 48", Mm, 914.4, 1219.2},
                                         OpeningCase{"36'' x 48''", Mm, 914.4, 1219.2},
                                         OpeningCase{"36 in x 1219 mm", In, 914.4, 1219},
                                         OpeningCase{"36\u2033 \u00d7 48\u201d", Mm, 914.4, 1219.2},
                                         OpeningCase{"1/2 x 1/64", In, 12.7, 0.396875},
                                         OpeningCase{"0 5/16 x 31 5/16", In, 7.9375, 795.3375},
                                         OpeningCase{"36 1\u20442 x 48", In, 927.1, 1219.2},
                                         OpeningCase{"393.7 x 1", In, 9999.98, 25.4}));

// A foot counts as 12 inches: 2'-7 5/16" is 31 5/16 in, or 795.3375 mm. A bare number after the
// feet is inches, so 3' 6 is 42 in and gives 1066.8 mm. A blank, a hyphen, an en dash or nothing
// at all may stand between the two. Feet on one side mix with inches or millimetres on the other
// as long as each side names its own unit.
INSTANTIATE_TEST_SUITE_P(
    FeetAndInches, ParseOpeningCases,
    testing::Values(OpeningCase{"3'-0 1/2\" x 4'-0\"", In, 927.1, 1219.2},
                    OpeningCase{"3'-0 1/2\" x 4'-0\"", Mm, 927.1, 1219.2},
                    OpeningCase{"2'-7 5/16\" x 6'-10 1/2\"", Mm, 795.3375, 2095.5},
                    OpeningCase{"5'- 4\" x 4'", In, 1625.6, 1219.2},
                    OpeningCase{"5'-6 3/4\" x 4'-0\"", In, 1695.45, 1219.2},
                    OpeningCase{"3' x 4'", Mm, 914.4, 1219.2},
                    OpeningCase{"3' 6 x 4'", In, 1066.8, 1219.2},
                    OpeningCase{"3'6\" x 4'", In, 1066.8, 1219.2},
                    OpeningCase{"3'-6 x 4'-0", In, 1066.8, 1219.2},
                    OpeningCase{"3\u2019-0 1/2\u201d x 4\u2032-0\u2033", In, 927.1, 1219.2},
                    OpeningCase{"3'\u20130 1/2\" x 4'-0\"", In, 927.1, 1219.2},
                    OpeningCase{"3' x 48\"", Mm, 914.4, 1219.2},
                    OpeningCase{"3' x 1219 mm", In, 914.4, 1219}));

// A leading W commits the text to the form with an H: W900 x 1200 is refused for lack of the H,
// though W 900 x H 1200 passes above. Blanks around a slash change its meaning: 36 / 37 is two
// measures, 36/37 a fraction, refused because 37 is no tape denominator. A bare 36 beside a height
// in feet is refused, as it could be feet or inches, whereas beside 48" it simply takes inches.
INSTANTIATE_TEST_SUITE_P(
    RefusedForm, ParseOpeningCases,
    testing::Values(
        OpeningCase{"", In, 0, 0, "Type the opening as width x height, e.g. 36 1/2 x 48"},
        OpeningCase{" \t ", Mm, 0, 0, "Type the opening as width x height"},
        OpeningCase{"48", In, 0, 0, "Expected both the width and the height, with an x"},
        OpeningCase{"3'-0 1/2\"", In, 0, 0, "Expected both the width and the height"},
        OpeningCase{"abc", In, 0, 0, "Unexpected \u201cabc\u201d in the opening"},
        OpeningCase{"36 48", In, 0, 0, "Unexpected \u201c48\u201d in the opening"},
        OpeningCase{"36 x 48 x 60", In, 0, 0, "Expected one x, between the width and the height"},
        OpeningCase{"36 x", In, 0, 0, "The height is missing"},
        OpeningCase{"x 48", In, 0, 0, "The width is missing"},
        OpeningCase{"36 yd x 48", In, 0, 0, "Unexpected \u201cyd\u201d in the width"},
        OpeningCase{"36 x 48 feet", In, 0, 0,
                    "The width \u201c36\u201d has no unit beside a height in feet and inches"},
        OpeningCase{"36 by 48 by 60", In, 0, 0, "Expected one x"},
        OpeningCase{"36 x 48 by 60", In, 0, 0, "Expected one x"},
        OpeningCase{"W900 1200", Mm, 0, 0, "Expected the height after an H, as in W900 H1200."},
        OpeningCase{"W900 x 1200", Mm, 0, 0, "Expected the height after an H"},
        OpeningCase{"W900 x 5 H1200", Mm, 0, 0, "Expected one x"},
        OpeningCase{"W900 H1200 x 5", Mm, 0, 0, "Expected one x"},
        OpeningCase{"900 x H1200", Mm, 0, 0, "Unexpected \u201cH1200\u201d in the height"},
        OpeningCase{"36 / 37 / 38 / 39 x 48", In, 0, 0,
                    "Expected at most 3 widths, separated by /, as in 36 1/2 / 36 3/8"},
        OpeningCase{"36 x 48 / 47 / 46 / 45", In, 0, 0, "Expected at most 3 heights"},
        OpeningCase{"36 / x 48", In, 0, 0, "The width is missing."},
        OpeningCase{"36 x 48 /", In, 0, 0, "The height is missing."},
        OpeningCase{"3'-0\" / 36 x 48\"", In, 0, 0,
                    "The width \u201c36\u201d has no unit beside another width in feet and inches"},
        OpeningCase{"927.1234567 x 1219", Mm, 0, 0, "The width has more than 6 decimals."},
        OpeningCase{"36/37 x 48", In, 0, 0,
                    "\u201c36/37\u201d in the width is no fraction of an inch a tape shows "
                    "(halves, quarters ... 64ths); for several measures put blanks around the /, "
                    "as in 36 / 37."},
        OpeningCase{"36 x 48/47", In, 0, 0, "as in 48 / 47."},
        OpeningCase{"36 1/1024 x 48", In, 0, 0,
                    "A fraction in the width goes no finer than 1/1000"},
        OpeningCase{"36 12 x 48", In, 0, 0, "Unexpected \u201c12\u201d in the width"},
        OpeningCase{".5 x 48", In, 0, 0, "Unexpected \u201c.\u201d in the width"},
        OpeningCase{"36. x 48", In, 0, 0, "Expected digits after the decimal point"},
        OpeningCase{"+36 x 48", In, 0, 0, "Unexpected \u201c+\u201d in the width"},
        OpeningCase{"36 x 48\"\"", In, 0, 0, "Unexpected \u201c\"\u201d in the height"},
        OpeningCase{"36 x 48 \u339c", Mm, 0, 0, "Unexpected \u201c\u339c\u201d"},
        OpeningCase{"36 x 48 \U0001F4CF", Mm, 0, 0, "Unexpected \u201c\U0001F4CF\u201d"}));

// Spellings that C's number functions accept, such as nan, inf, 1e3 and 0x24, must not get
// through; the x in 0x24 counts as a separator, which makes two. The 10 m limit applies to the
// converted length: 393 45/64 in is 10000.059375 mm and fails. "When read as" appears where the
// unit was assumed and is absent where it was typed, as in 1219 in. The 50-digit width is far
// beyond 64 bits and must still end as over 10 m, not wrap round to a small number.
INSTANTIATE_TEST_SUITE_P(
    RefusedNumbers, ParseOpeningCases,
    testing::Values(
        OpeningCase{"nan x 48", In, 0, 0, "Unexpected \u201cnan\u201d in the width"},
        OpeningCase{"inf x inf", In, 0, 0, "Unexpected \u201cinf\u201d in the width"},
        OpeningCase{"36 x NaN", In, 0, 0, "Unexpected \u201cNaN\u201d in the height"},
        OpeningCase{"1e3 x 48", In, 0, 0, "Unexpected \u201ce3\u201d in the width"},
        OpeningCase{"0x24 x 48", In, 0, 0, "Expected one x"},
        OpeningCase{"0 x 48", In, 0, 0, "The width must be more than 0."},
        OpeningCase{"36 x 0.000", Mm, 0, 0, "The height must be more than 0."},
        OpeningCase{"0'-0\" x 4'", In, 0, 0, "The width must be more than 0."},
        OpeningCase{"0/4 x 4", In, 0, 0, "The width must be more than 0."},
        OpeningCase{"-36 x 48", In, 0, 0, "The width cannot be negative."},
        OpeningCase{"36 x - 48", In, 0, 0, "The height cannot be negative."},
        OpeningCase{"36 x \u221248", In, 0, 0, "The height cannot be negative."},
        OpeningCase{"394 x 48", In, 0, 0,
                    "The width \u201c394\u201d is over 10 m when read as inches."},
        OpeningCase{"927 x 1219", In, 0, 0,
                    "The width \u201c927\u201d is over 10 m when read as inches. In "
                    "millimetres it would be 927 mm: choose millimetres, or write mm "
                    "after the numbers, as in 927 x 1219 mm."},
        OpeningCase{"36 x 1219", In, 0, 0,
                    "The height \u201c1219\u201d is over 10 m when read as inches. In "
                    "millimetres it would be 1219 mm"},
        OpeningCase{"36 in x 1219 in", Mm, 0, 0, "The height \u201c1219 in\u201d is over 10 m."},
        OpeningCase{"36 x 10,000.5", Mm, 0, 0,
                    "The height \u201c10,000.5\u201d is over 10 m when read as millimetres."},
        OpeningCase{"40' x 4'", Mm, 0, 0, "The width \u201c40'\u201d is over 10 m."},
        OpeningCase{"99999999999999999999999999999999999999999999999999 x 1", Mm, 0, 0,
                    "is over 10 m"},
        OpeningCase{"393 45/64 x 1", In, 0, 0, "is over 10 m when read as inches."}));

// A comma only groups thousands, with exactly three digits after it. 36,5 is not read as 36.5, and
// 927,1219 is not split into a width and a height. Before the first digit a comma is no part of a
// number, so ,927 gets the "Unexpected" message instead. After a whole number the fraction must
// stay below 1: 36 3/2 is refused, not carried to 37 1/2. Both parts of a fraction must be whole
// numbers, and the lower one not 0.
INSTANTIATE_TEST_SUITE_P(
    RefusedSeparatorsAndFractions, ParseOpeningCases,
    testing::Values(OpeningCase{"36,5 x 48", In, 0, 0, "Misplaced comma in \u201c36,5\u201d"},
                    OpeningCase{"12,19 x 48", Mm, 0, 0, "commas group thousands, as in 1,219"},
                    OpeningCase{"1,2190 x 48", Mm, 0, 0, "Misplaced comma in \u201c1,2190\u201d"},
                    OpeningCase{"1219,0 x 48", Mm, 0, 0, "Misplaced comma in \u201c1219,0\u201d"},
                    OpeningCase{"1,219,0 x 48", Mm, 0, 0, "Misplaced comma"},
                    OpeningCase{"927, x 1219", Mm, 0, 0, "Misplaced comma"},
                    OpeningCase{"1,219.5,0 x 48", Mm, 0, 0, "Misplaced comma"},
                    OpeningCase{",927 x 1219", Mm, 0, 0, "Unexpected \u201c,\u201d in the width"},
                    OpeningCase{"927,1219", Mm, 0, 0, "Misplaced comma"},
                    OpeningCase{"36 3/2 x 48", In, 0, 0,
                                "The fraction in the width must be less than 1"},
                    OpeningCase{"36 1/0 x 48", In, 0, 0, "a number other than 0 below the line"},
                    OpeningCase{"1/0 x 48", In, 0, 0, "a number other than 0 below the line"},
                    OpeningCase{"36.5 1/2 x 48", In, 0, 0, "takes whole numbers"},
                    OpeningCase{"1.5/2 x 48", In, 0, 0, "takes whole numbers"},
                    OpeningCase{"1/2.5 x 48", In, 0, 0, "takes whole numbers"},
                    OpeningCase{"1/2/3 x 48", In, 0, 0, "Unexpected \u201c/\u201d in the width"},
                    OpeningCase{"36 1/ x 48", In, 0, 0, "takes whole numbers"}));

// Inches after feet stop short of 12, so 3'-12 is refused, not carried to 4'. An inch mark ends
// the measure: the 1 after 3'-0" is left over, and so is mm. Two apostrophes are one inch mark,
// which is why 3'' 6 fails where 3' 6 reads as 3 feet 6 inches.
INSTANTIATE_TEST_SUITE_P(
    RefusedFeetAndInches, ParseOpeningCases,
    testing::Values(
        // As the bay rows store it: the height's "4" could be feet or inches.
        OpeningCase{"5'- 4\" x 4", In, 0, 0,
                    "The height \u201c4\u201d has no unit beside a width in feet and inches"},
        OpeningCase{"48 x 4'-0\"", Mm, 0, 0,
                    "The width \u201c48\u201d has no unit beside a height in feet and inches"},
        OpeningCase{"3'-14\" x 4'", In, 0, 0, "must be less than 12"},
        OpeningCase{"3'-12 x 4'", In, 0, 0, "must be less than 12"},
        OpeningCase{"3'- x 4'", In, 0, 0, "Expected inches after the feet of the width"},
        OpeningCase{"3'-0\"1 x 4'", In, 0, 0, "Unexpected \u201c1\u201d in the width"},
        OpeningCase{"3'' 6 x 4'", In, 0, 0, "Unexpected \u201c6\u201d in the width"},
        OpeningCase{"3'-0 1/2\" mm x 4'", In, 0, 0, "Unexpected \u201cmm\u201d in the width"}));

// The explicit length 8 keeps the NUL in the first text; a view made from the literal alone would
// stop before it. The overlong rows matter because \xc1\xb8 decodes to 0x78, an x, unless the
// decoder insists on the shortest form, and 36 \xc1\xb8 48 would then pass as 36 x 48.
// \xed\xa0\x80 would be U+D800 and \xf4\x90\x80\x80 U+110000. The last row is a continuation byte
// with no lead byte before it.
INSTANTIATE_TEST_SUITE_P(
    RefusedText, ParseOpeningCases,
    testing::Values(OpeningCase{std::string_view("36 x 48\0", 8), In, 0, 0, "control character"},
                    OpeningCase{"36 x 48\x1b[2J", In, 0, 0, "control character"},
                    OpeningCase{"36 x 48\xff", In, 0, 0, "not valid UTF-8"},
                    OpeningCase{"36 x 48\xc3", In, 0, 0, "not valid UTF-8"},    // cut short
                    OpeningCase{"36 \xc3\x28 48", In, 0, 0, "not valid UTF-8"}, // bad continuation
                    OpeningCase{"36 \xc1\xb8 48", In, 0, 0, "not valid UTF-8"}, // overlong "x"
                    OpeningCase{"36 \xe0\x81\xb8 48", In, 0, 0, "not valid UTF-8"}, // overlong "x"
                    OpeningCase{"36 x \xed\xa0\x80", In, 0, 0, "not valid UTF-8"},  // surrogate
                    OpeningCase{"36 x \xf4\x90\x80\x80", In, 0, 0,
                                "not valid UTF-8"}, // past U+10FFFF
                    OpeningCase{"36 x \x80", In, 0, 0, "not valid UTF-8"}));

// The length limit counts bytes, and holds whatever the text is; blanks
// around the text (a pasted line end, a padded field) do not count.
TEST(ParseOpening, RefusesTextsOverTheLengthLimit)
{
    // Exactly at the limit: "36 x " takes 5 bytes and "48" takes 2, which leaves MaxInputLength -
    // 7 zeros. They are leading zeros of the height, so a reader that judged size by the number of
    // digits would wrongly refuse it as over 10 m.
    const std::string longest = "36 x " + std::string(MaxInputLength - 7, '0') + "48";
    EXPECT_TRUE(ParseOpening(longest, In).opening);
    // These run over the limit by one to four bytes of blanks alone, so the blanks must be dropped
    // before the bytes are counted.
    for (const std::string &padded :
         {" " + longest, longest + " \t\r\n", "\n\n" + longest + "  "}) {
        const OpeningParse parsed = ParseOpening(padded, In);
        EXPECT_TRUE(parsed.opening) << parsed.error;
    }

    // Some of these break another rule too: the run of 1s has no x, and the \xff bytes are not
    // UTF-8. They must still get the length message, so the length has to be checked before the
    // text is decoded or split.
    for (const std::string &text :
         {longest + "8", "1" + longest, std::string(MaxInputLength + 1, '1'),
          std::string(100000, '9') + " x 1", " " + std::string(MaxInputLength + 1, '\xff') + " "}) {
        const OpeningParse parsed = ParseOpening(text, Mm);
        EXPECT_FALSE(parsed.opening);
        // The message is matched with the figure 100, while the texts are built from
        // MaxInputLength; the two have to change together.
        EXPECT_NE(English(parsed.error).find("too long (over 100 characters)"), std::string::npos)
            << parsed.error;
    }
}

// Inches convert at exactly 25.4 mm: a length typed in inches and the same
// length typed in millimetres give the same number, not merely a close one.
TEST(ParseOpening, InchesAndTheirMillimetresAgreeExactly)
{
    struct Pair
    {
        std::string_view inches;
        std::string_view millimetres;
    };
    // 1/64 in is 0.396875 mm, which uses all six decimals a typed figure may have, so even this
    // length can be typed exactly in millimetres.
    for (const Pair &p :
         {Pair{"48 x 48", "1219.2 x 1219.2"}, Pair{"36 1/2 x 1/64", "927.1 x 0.396875"},
          Pair{"6'-10 1/2\" x 2'-7 5/16\"", "2095.5 x 795.3375"}}) {
        SCOPED_TRACE(std::string(p.inches));
        const auto inches = ParseOpening(p.inches, In).opening;
        const auto mm = ParseOpening(p.millimetres, Mm).opening;
        ASSERT_TRUE(inches);
        ASSERT_TRUE(mm);
        // EXPECT_EQ compares the doubles with no tolerance. Converting the whole inches and the
        // fraction separately and adding them rounds more than once and could land on a
        // neighbouring double, which would fail here.
        EXPECT_EQ(inches->widthMm, mm->widthMm);
        EXPECT_EQ(inches->heightMm, mm->heightMm);
    }
}

// Only a whole or decimal figure typed with inches chosen may be meant as
// millimetres; one with a fraction of an inch is not offered that reading.
TEST(ParseOpening, SuggestsMillimetresOnlyForAFigureThatReadsAsThem)
{
    // 400 1/2 in is 10172.7 mm, so it is over the limit. Comparing the whole text proves that no
    // offer of millimetres follows the sentence.
    EXPECT_EQ(English(ParseOpening("400 1/2 x 48", In).error),
              "The width \u201c400 1/2\u201d is over 10 m when read as inches.");
    // The offer repeats the figure as it was typed, comma included.
    EXPECT_EQ(English(ParseOpening("36 x 1,219.5", In).error),
              "The height \u201c1,219.5\u201d is over 10 m when read as inches. In millimetres it "
              "would be 1,219.5 mm: choose millimetres, or write mm after the numbers, as in 927 "
              "x 1219 mm.");
    // 10,001 is over 10 m in millimetres as well, so the offer would only lead to a second refusal
    // and is left out.
    EXPECT_EQ(English(ParseOpening("36 x 10,001", In).error),
              "The height \u201c10,001\u201d is over 10 m when read as inches.");
}

// What the opening keeps of the text: each direction's unit, exact value
// and text, and which of several measures was used.
TEST(ParseOpening, KeepsTheExactLengthsAndTheMeasuresUsed)
{
    // The length as a fraction in lowest terms, counted in unit: 36 1/2 in is 73/2, and 1,219.25
    // mm is 4877/4. Centimetres are kept as millimetres, so 92.7 cm is expected as 927/1 with unit
    // Mm.
    struct Expected
    {
        MeasureUnit unit;
        std::int64_t numerator;
        std::int64_t denominator;
        std::string_view text;
    };
    struct Case
    {
        std::string_view typed;
        MeasureUnit unit;
        Expected width;
        Expected height;
        // How many measures the direction had, and the index of the one used, counted from 0: 36
        // 1/2 / 36 3/8 / 36 5/8 gives 3 and 1. A single measure gives 1 and 0.
        int widthMeasures, widthUsed, heightMeasures, heightUsed;
        // Empty when both directions have a single measure; otherwise it speaks only of a
        // direction that has several.
        std::string_view note;
    };
    // Two rows show a unit carried across the x with In chosen: 48 beside 92.7 cm becomes 480 mm,
    // and 925 / 926 take millimetres from the height. The stored fraction is then in millimetres
    // although the text shows a bare number.
    for (const Case &c : {
             Case{"3'-0 1/2\" x 1,219.25 mm",
                  In,
                  {In, 73, 2, "3'-0 1/2\""},
                  {Mm, 4877, 4, "1,219.25 mm"},
                  1,
                  0,
                  1,
                  0,
                  ""},
             Case{"92.7 cm x 48", In, {Mm, 927, 1, "92.7 cm"}, {Mm, 480, 1, "48"}, 1, 0, 1, 0, ""},
             Case{"36\u00bd\" x 2'-7 5/16\u2033",
                  Mm,
                  {In, 73, 2, "36 1/2\""},
                  {In, 501, 16, "2'-7 5/16\""},
                  1,
                  0,
                  1,
                  0,
                  ""},
             Case{"36 1/2 / 36 3/8 / 36 5/8 x 48 / 47 7/8",
                  In,
                  {In, 291, 8, "36 3/8"},
                  {In, 383, 8, "47 7/8"},
                  3,
                  1,
                  2,
                  1,
                  "Smallest of 3 widths used: 36 3/8; smallest of 2 heights used: 47 7/8."},
             Case{"925 / 926 x 1219 mm",
                  In,
                  {Mm, 925, 1, "925"},
                  {Mm, 1219, 1, "1219 mm"},
                  2,
                  0,
                  1,
                  0,
                  "Smallest of 2 widths used: 925."},
             Case{"36 x 48 / 48 / 47.5",
                  In,
                  {In, 36, 1, "36"},
                  {In, 95, 2, "47.5"},
                  1,
                  0,
                  3,
                  2,
                  "Smallest of 3 heights used: 47.5."},
         }) {
        SCOPED_TRACE(std::string(c.typed));
        const OpeningParse parsed = ParseOpening(c.typed, c.unit);
        ASSERT_TRUE(parsed.opening) << parsed.error;
        // Pairs of pointers let one body check both directions without copying the lengths; parsed
        // and c outlive the loop.
        for (const auto &[got, want] : {std::pair{&parsed.opening->width, &c.width},
                                        std::pair{&parsed.opening->height, &c.height}}) {
            EXPECT_EQ(got->unit, want->unit);
            EXPECT_EQ(got->numerator, want->numerator);
            EXPECT_EQ(got->denominator, want->denominator);
            EXPECT_EQ(got->text, want->text);
        }
        EXPECT_EQ(parsed.widthMeasures, c.widthMeasures);
        EXPECT_EQ(parsed.widthUsed, c.widthUsed);
        EXPECT_EQ(parsed.heightMeasures, c.heightMeasures);
        EXPECT_EQ(parsed.heightUsed, c.heightUsed);
        EXPECT_EQ(English(parsed.measuresNote), c.note);
    }
}

struct ToleranceCase
{
    std::string_view text;
    // 0 could not mark a refusal, as a tolerance of 0 is accepted. The test itself goes by the
    // error text, not by this value.
    double toleranceMm = -1; // -1: refused
    std::string_view error = {};

    friend std::ostream &operator<<(std::ostream &out, const ToleranceCase &c)
    {
        return out << '"' << c.text << '"';
    }
};

class ParseToleranceCases : public testing::TestWithParam<ToleranceCase>
{
};

TEST_P(ParseToleranceCases, GiveMillimetresOrSayWhatWasExpected)
{
    const ToleranceCase &c = GetParam();
    const ToleranceParse parsed = ParseTolerance(c.text);
    if (c.error.empty()) {
        ASSERT_TRUE(parsed.toleranceMm) << parsed.error;
        EXPECT_TRUE(parsed.error.empty());
        EXPECT_DOUBLE_EQ(*parsed.toleranceMm, c.toleranceMm);
    } else {
        EXPECT_FALSE(parsed.toleranceMm);
        EXPECT_NE(English(parsed.error).find(c.error), std::string::npos) << parsed.error;
        // A refusal must name the unit whatever else was wrong, because ParseTolerance takes no
        // unit choice that could tell the reader which one is meant.
        EXPECT_NE(English(parsed.error).find("millimetres"), std::string::npos) << parsed.error;
    }
}

// Both ends of the range are allowed: 0 and 1,000 mm.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseToleranceCases,
                         testing::Values(ToleranceCase{"25", 25}, ToleranceCase{"12.5", 12.5},
                                         ToleranceCase{" 25 mm ", 25}, ToleranceCase{"0", 0},
                                         ToleranceCase{"1,000", 1000}, ToleranceCase{"0.5mm", 0.5},
                                         ToleranceCase{"\n 12.5 \t", 12.5}));

// Other units are refused, not converted: 2.5 cm would be a valid 25 mm, and ParseOpening does
// read centimetres, but here it gets the message about millimetres. 2,5 is a misplaced comma, not
// 2.5, and 0.0000001 has seven decimals, one too many.
INSTANTIATE_TEST_SUITE_P(
    Refused, ParseToleranceCases,
    testing::Values(ToleranceCase{"", -1, "Type the tolerance in millimetres, e.g. 25"},
                    ToleranceCase{"-5", -1, "The tolerance cannot be negative."},
                    ToleranceCase{"1000.5", -1, "The tolerance is over 1,000 mm."},
                    ToleranceCase{"1 in", -1, "The tolerance is in millimetres."},
                    ToleranceCase{"1\"", -1, "The tolerance is in millimetres."},
                    ToleranceCase{"nan", -1, "Unexpected \u201cnan\u201d in the tolerance"},
                    ToleranceCase{"25 x 25", -1, "Unexpected \u201cx\u201d in the tolerance"},
                    ToleranceCase{"2,5", -1, "Misplaced comma"},
                    ToleranceCase{"25\xff", -1, "not valid UTF-8"},
                    ToleranceCase{"25\x07", -1, "control character"},
                    ToleranceCase{"2.5 cm", -1, "The tolerance is in millimetres."},
                    ToleranceCase{"0.0000001", -1, "The tolerance has more than 6 decimals."}));

TEST(ParseTolerance, RefusesTextsOverTheLengthLimit)
{
    // This many 1s would also be over 1,000 mm; the length message has to win.
    const ToleranceParse parsed = ParseTolerance(std::string(MaxInputLength + 1, '1'));
    EXPECT_FALSE(parsed.toleranceMm);
    EXPECT_NE(English(parsed.error).find("too long"), std::string::npos) << parsed.error;
}

} // namespace

// One fraction reader, two places: after a whole number any denominator up
// to 1000 is a part of an inch; a lone a/b only one a tape shows, because it
// may be two measures run together.
TEST(ParseOpening, ALoneFractionMustBeOnTheTapeOneAfterAWholeNumberNeedNot)
{
    const OpeningParse afterWhole = ParseOpening("36 1/3 x 48", MeasureUnit::Inches);
    ASSERT_TRUE(afterWhole.opening) << English(afterWhole.error);
    // 36 1/3 is (36 * 3 + 1) / 3 = 109/3. No finite decimal holds that value, so the fraction is
    // what keeps it exact.
    EXPECT_EQ(afterWhole.opening->width.numerator, 109);
    EXPECT_EQ(afterWhole.opening->width.denominator, 3);

    // The same 1/3 with no whole number before it: 3 is not among the tape's halves to 64ths. The
    // hint is built from the typed figures, here 1 / 3.
    const OpeningParse lone = ParseOpening("1/3 x 48", MeasureUnit::Inches);
    EXPECT_FALSE(lone.opening);
    EXPECT_EQ(English(lone.error),
              "\u201c1/3\u201d in the width is no fraction of an inch a tape shows (halves, "
              "quarters ... 64ths); for several measures put blanks around the /, as in 1 / 3.");

    const OpeningParse loneOnTape = ParseOpening("3/4 x 48", MeasureUnit::Inches);
    ASSERT_TRUE(loneOnTape.opening) << English(loneOnTape.error);
    EXPECT_EQ(loneOnTape.opening->width.numerator, 3);
    EXPECT_EQ(loneOnTape.opening->width.denominator, 4);

    // The checks both places share: a denominator of 0, one too fine.
    for (const char *text : {"1/0 x 48", "36 1/0 x 48"})
        EXPECT_NE(English(ParseOpening(text, MeasureUnit::Inches).error)
                      .find("takes whole numbers above and a number other than 0 below"),
                  std::string::npos)
            << text;
    // 1024 is no tape denominator either, yet a lone 1/1024 gets the "no finer than" message, so
    // the shared checks must come before the tape check.
    for (const char *text : {"1/1024 x 48", "36 1/1024 x 48"})
        EXPECT_NE(English(ParseOpening(text, MeasureUnit::Inches).error).find("no finer than"),
                  std::string::npos)
            << text;
}

// An opening's two diagonals: the forms they are typed in, the out-of-square
// rule at its edges in both units (compared exactly, a difference of exactly
// the allowance being square), the check that refuses diagonals no
// rectangle of the measured width and height can have, and where the
// warning stands among the others.
#include "job/Job.h"
#include "measure/MeasureMessages.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace measure;
using namespace job;

namespace {

JobOpening Measured(std::string measured, MeasureUnit unit, std::string diagonals)
{
    JobOpening opening;
    opening.mark = "W1";
    opening.measured = std::move(measured);
    opening.unit = unit;
    opening.size = ChosenSize{"WEATHER SEAL", "AWNING", "2016"};
    opening.diagonals = std::move(diagonals);
    return opening;
}

// The out-of-square warning of an opening, or "" for a square one.
std::string SquarenessWarning(const JobOpening &opening)
{
    for (const Message &warning : Derive(opening).warnings) {
        if (warning.is(MeasureMessage::OutOfSquare))
            return English(warning);
    }
    return "";
}

TEST(Diagonals, OutOfSquareBeyondAQuarterInchOrSixMillimetres)
{
    const auto in = MeasureUnit::Inches;
    const auto mm = MeasureUnit::Millimetres;
    const struct
    {
        const char *measured;
        MeasureUnit unit;
        const char *diagonals;
        const char *warning; // "" for square
    } cases[] = {
        {"36 x 48", in, "60 / 60", ""},
        {"36 x 48", in, "60 1/4 / 60 1/2", ""}, // exactly 1/4 in: square
        {"36 x 48", in, "60 1/2 / 60 1/4", ""},
        {"36 x 48", in, "60 / 60 5/16",
         "out of square: the diagonals differ by 7.9 mm, more than 1/4 in; have the framing "
         "corrected before ordering"},
        {"36 x 48", in, "60 3/8 / 60",
         "out of square: the diagonals differ by 9.5 mm, more than 1/4 in; have the framing "
         "corrected before ordering"},
        {"36 x 48", in, "5'-0\" / 5'-0 1/4\"", ""},
        {"36 x 48", in, "5' / 60 5/16 in",
         "out of square: the diagonals differ by 7.9 mm, more than 1/4 in; have the framing "
         "corrected before ordering"},
        {"900 x 1200", mm, "1500 / 1506", ""}, // exactly 6 mm: square
        {"900 x 1200", mm, "1500 / 1506.5",
         "out of square: the diagonals differ by 6.5 mm, more than 6 mm; have the framing "
         "corrected before ordering"},
        {"927 x 1219", mm, "1530 / 1542",
         "out of square: the diagonals differ by 12 mm, more than 6 mm; have the framing "
         "corrected before ordering"},
        {"90 x 120 cm", mm, "150 cm / 150.6 cm", ""},
        // 6.35 mm is square on an inch tape but not beside a metric one; a
        // bare diagonal is in the measurement's unit, whatever the other says.
        {"36 x 48", in, "1524 mm / 60 1/4", 
         "out of square: the diagonals differ by 6.4 mm, more than 6 mm; have the framing "
         "corrected before ordering"},
        // Bare diagonals take the unit the opening was measured in, not the job's.
        {"927 x 1219 mm", in, "1530 / 1542",
         "out of square: the diagonals differ by 12 mm, more than 6 mm; have the framing "
         "corrected before ordering"},
        {"36 x 48 in", mm, "60 / 60 1/4", ""},
        {"36 x 48", in, "", ""},
    };
    for (const auto &c : cases) {
        const JobOpening opening = Measured(c.measured, c.unit, c.diagonals);
        EXPECT_TRUE(CheckOpening(opening).empty())
            << c.measured << " | " << c.diagonals << ": " << CheckOpening(opening)[0].message;
        EXPECT_EQ(SquarenessWarning(opening), c.warning) << c.measured << " | " << c.diagonals;
    }
}

TEST(Diagonals, TheOutOfSquareWarningComesLast)
{
    // The size is 9 mm wider than the opening, and the opening out of square.
    const std::vector<std::string> warnings =
        English(Derive(Measured("600 x 457", MeasureUnit::Millimetres, "760 / 770")).warnings);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "the size is 9 mm wider than the measured opening");
    EXPECT_EQ(warnings[1].substr(0, 14), "out of square:");

    JobOpening unsized = Measured("36 x 48", MeasureUnit::Inches, "60 / 61");
    unsized.size.reset();
    EXPECT_EQ(English(Derive(unsized).warnings),
              (std::vector<std::string>{
                  "no size chosen yet",
                  "out of square: the diagonals differ by 25.4 mm, more than 1/4 in; have the "
                  "framing corrected before ordering"}));
    EXPECT_EQ(Korean(Derive(unsized).warnings.back()),
              "직각이 맞지 않습니다. 대각선 차이가 25.4 mm로 1/4 in보다 큽니다. 발주 전에 "
              "개구부를 바로잡으십시오");
}

TEST(Diagonals, ImpossibleDiagonalsAreRefusedAsTypingSlips)
{
    const auto in = MeasureUnit::Inches;
    const auto mm = MeasureUnit::Millimetres;
    const struct
    {
        const char *measured;
        MeasureUnit unit;
        const char *diagonals;
        const char *problem; // "" when the diagonals can be the opening's
    } cases[] = {
        {"36 x 48", in, "48 / 60", ""}, // as long as the longer side: not shorter
        {"36 x 48", in, "60 / 84", ""}, // as long as both sides: not longer
        {"36 x 48", in, "47 7/8 / 60",
         "The first diagonal (\u201c47 7/8\u201d) is shorter than the longer side (\u201c48\u201d): "
         "a diagonal is always longer, so one of them is mistyped."},
        {"48 x 36", in, "60 / 84 1/16",
         "The second diagonal (\u201c84 1/16\u201d) is longer than the width and the height "
         "together (84 in): one of them is mistyped."},
        {"36 1/2 x 48", in, "60 / 85",
         "The second diagonal (\u201c85\u201d) is longer than the width and the height together "
         "(84 1/2 in): one of them is mistyped."},
        {"927 x 1219", mm, "1530 / 153",
         "The second diagonal (\u201c153\u201d) is shorter than the longer side (\u201c1219\u201d): "
         "a diagonal is always longer, so one of them is mistyped."},
        {"927 x 1219", mm, "2147 / 2146",
         "The first diagonal (\u201c2147\u201d) is longer than the width and the height together "
         "(2146 mm): one of them is mistyped."},
        // Feet typed where inches were meant.
        {"36 x 48", in, "5' / 5'-0 1/4\"", ""},
        {"36 x 48", in, "60 / 5",
         "The second diagonal (\u201c5\u201d) is shorter than the longer side (\u201c48\u201d): a "
         "diagonal is always longer, so one of them is mistyped."},
        {"36 x 48", in, "60",
         "Expected exactly two diagonals, found 1. Type the two diagonals with / between them, "
         "e.g. 60 1/4 / 60 1/2 or 1530 / 1542."},
        {"36 x 48", in, "60 / 60 / 61",
         "Expected exactly two diagonals, found 3. Type the two diagonals with / between them, "
         "e.g. 60 1/4 / 60 1/2 or 1530 / 1542."},
        {"36 x 48", in, "60/60 1/4",
         "Expected exactly two diagonals, found 1. Type the two diagonals with / between them, "
         "e.g. 60 1/4 / 60 1/2 or 1530 / 1542."},
        {"36 x 48", in, "60 / ",
         "The second diagonal is missing. Type the two diagonals with / between them, e.g. 60 "
         "1/4 / 60 1/2 or 1530 / 1542."},
        {"36 x 48", in, "5' / 60", ""},
        {"36 x 48", in, "1530 / 1542",
         "The first diagonal \u201c1530\u201d is over 10 m when read as inches. In millimetres it "
         "would be 1530 mm: choose millimetres, or write mm after the numbers, as in 927 x 1219 "
         "mm."},
        {"36 x 48", in, "60 / 60 wide",
         "Unexpected \u201cwide\u201d in the second diagonal. Type the two diagonals with / "
         "between them, e.g. 60 1/4 / 60 1/2 or 1530 / 1542."},
    };
    for (const auto &c : cases) {
        const std::vector<FieldProblem> problems =
            CheckOpening(Measured(c.measured, c.unit, c.diagonals));
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << c.diagonals << ": " << problems[0].message;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.diagonals;
        EXPECT_EQ(problems[0].field, JobField::Diagonals) << c.diagonals;
        EXPECT_EQ(English(problems[0].message), c.problem) << c.diagonals;
    }
    // Said in Korean without a particle guessed after what was typed.
    EXPECT_EQ(
        Korean(CheckOpening(Measured("36 x 48", in, "47 7/8 / 60"))[0].message),
        "첫째 대각선(\u201c47 7/8\u201d)이 긴 변(\u201c48\u201d)보다 짧습니다. 대각선은 언제나 더 "
        "길므로 어느 한 값을 잘못 적었습니다.");
}

} // namespace

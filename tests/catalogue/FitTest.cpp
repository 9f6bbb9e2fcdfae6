// The fit search against the whole catalogue: every row found again from its
// own figures, the edges of the tolerance, the order of the answer, the
// filters, and the sizes that have no rough opening.
#include "catalogue/Fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using namespace catalogue;

namespace {

constexpr std::string_view WeatherSeal = "WEATHER SEAL";
constexpr std::string_view Integrity = "INTEGRITY";

struct OfferedSize
{
    const BrandEntry *brand;
    const TypeEntry *type;
    SizeCode size;
    const RoughOpening *opening; // nullptr: none listed
    int position;                // in catalogue order
};

std::vector<OfferedSize> OfferedSizes()
{
    std::vector<OfferedSize> sizes;
    for (const BrandEntry &line : Brands()) {
        for (const TypeEntry &type : line.types) {
            for (SizeCode size : type.sizes)
                sizes.push_back({&line, &type, size,
                                 FindRoughOpening(line.brand, type.windowType, size),
                                 int(sizes.size())});
        }
    }
    return sizes;
}

std::string Name(const FitMatch &m)
{
    return std::string(m.brand->brand) + " / " + std::string(m.type->windowType) + " / " +
           std::string(m.size);
}

std::string Name(const OfferedSize &s)
{
    return std::string(s.brand->brand) + " / " + std::string(s.type->windowType) + " / " +
           std::string(s.size);
}

const FitMatch *Listed(const std::vector<FitMatch> &matches, const OfferedSize &size)
{
    for (const FitMatch &m : matches) {
        if (m.brand == size.brand && m.type == size.type && m.size == size.size)
            return &m;
    }
    return nullptr;
}

Opening Parsed(std::string_view text, MeasureUnit unit = MeasureUnit::Millimetres)
{
    const OpeningParse parsed = ParseOpening(text, unit);
    EXPECT_TRUE(parsed.opening) << text << ": " << parsed.error;
    return parsed.opening.value_or(Opening{});
}

std::vector<std::string> Names(const std::vector<FitMatch> &matches)
{
    std::vector<std::string> names;
    for (const FitMatch &m : matches)
        names.push_back(Name(m));
    return names;
}

// Every offered size with a row, typed back as its own millimetre text,
// lists that size with no gap, also with no tolerance at all.
TEST(FitSearch, EveryRowsOwnMillimetresListItsSizeWithoutAGap)
{
    int checked = 0;
    for (const OfferedSize &size : OfferedSizes()) {
        if (!size.opening)
            continue;
        SCOPED_TRACE(Name(size) + "  " + std::string(size.opening->millimetres));
        const Opening measured = Parsed(size.opening->millimetres);
        for (double tolerance : {0.0, DefaultToleranceMm}) {
            const std::vector<FitMatch> matches = FindFittingSizes({measured, tolerance});
            const FitMatch *match = Listed(matches, size);
            ASSERT_NE(match, nullptr) << "tolerance " << tolerance;
            EXPECT_EQ(match->opening, size.opening);
            EXPECT_EQ(match->widthGapMm, 0.0);
            EXPECT_EQ(match->heightGapMm, 0.0);
            // Nothing is nearer than an exact fit.
            EXPECT_EQ(matches.front().totalGapMm(), 0.0);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 146);
}

// Typed back as feet and inches, a row's opening is its exact conversion,
// which is not always its millimetre figure: where the published figure is
// rounded up (to the nearest millimetre, or 610 for 2'-0") it is up to half
// a millimetre larger than the opening typed, and three figures are larger
// still; by the rule that a row may not be larger than the opening, those
// sizes are not listed. Every other size is, with the conversion's
// difference as its gap. The bay rows' heights carry no unit and are refused
// (see the parser's tests).
TEST(FitSearch, FeetAndInchesTypedBackListTheSizeUnlessItsFigureIsRoundedUp)
{
    int listed = 0;
    int roundedUp = 0;
    std::vector<std::string> largerFigures;
    for (const OfferedSize &size : OfferedSizes()) {
        if (!size.opening)
            continue;
        SCOPED_TRACE(Name(size) + "  " + std::string(size.opening->feetInches));
        const OpeningParse typed = ParseOpening(size.opening->feetInches, MeasureUnit::Inches);
        if (size.type->windowType == "BAY") {
            EXPECT_NE(typed.error.find("has no unit beside a width in feet and inches"),
                      std::string::npos);
            continue;
        }
        ASSERT_TRUE(typed.opening) << typed.error;
        const Opening stored = Parsed(size.opening->millimetres);
        const double widthGap = typed.opening->widthMm - stored.widthMm;
        const double heightGap = typed.opening->heightMm - stored.heightMm;

        // Some published figures lie far below the conversion; the widest
        // tolerance keeps those in.
        const std::vector<FitMatch> matches = FindFittingSizes({*typed.opening, MaxToleranceMm});
        const FitMatch *match = Listed(matches, size);
        if (widthGap < 0 || heightGap < 0) {
            EXPECT_EQ(match, nullptr);
            if (std::min(widthGap, heightGap) >= -0.5)
                ++roundedUp;
            else
                largerFigures.push_back(Name(size));
            continue;
        }
        ASSERT_NE(match, nullptr);
        EXPECT_NEAR(match->widthGapMm, widthGap, 1e-9);
        EXPECT_NEAR(match->heightGapMm, heightGap, 1e-9);
        ++listed;
    }
    // The three 4'-7 5/8" heights are published as 1,419, 6.1 mm over the
    // conversion (a departure the table tests pin down too).
    EXPECT_EQ(largerFigures, (std::vector<std::string>{"INTEGRITY / CASEMENT / ICA2555",
                                                       "INTEGRITY / CASEMENT / ICA2955",
                                                       "INTEGRITY / CASEMENT PICTURE / ICAP5755"}));
    EXPECT_EQ(listed + roundedUp + int(largerFigures.size()), 146 - 8);
    EXPECT_GT(listed, 0);
    EXPECT_GT(roundedUp, 0);
}

// The rows that fit, for openings around every row's own figures, are
// exactly those a plain reading of the rule picks, nearest first, equal gaps
// in catalogue order; the two bay codes without a row never appear.
TEST(FitSearch, ListsExactlyTheFittingSizesNearestFirst)
{
    const std::vector<OfferedSize> sizes = OfferedSizes();
    int answers = 0;
    for (const OfferedSize &around : sizes) {
        if (!around.opening)
            continue;
        const Opening row = Parsed(around.opening->millimetres);
        // The widest tolerance gives long answers with many equal gaps.
        for (const double tolerance : {0.0, 12.7, DefaultToleranceMm, 100.0, MaxToleranceMm}) {
            for (const Opening measured : {Opening{row.widthMm + 3, row.heightMm + 20.5},
                                           Opening{row.widthMm + 25, row.heightMm + 25.01},
                                           Opening{row.widthMm + 60, row.heightMm + 60}}) {
                SCOPED_TRACE(Name(around) + " tolerance " + std::to_string(tolerance) + " at " +
                             std::to_string(measured.widthMm) + " x " +
                             std::to_string(measured.heightMm));
                const std::vector<FitMatch> matches = FindFittingSizes({measured, tolerance});
                std::vector<std::pair<double, int>> expected;
                for (const OfferedSize &size : sizes) {
                    if (!size.opening)
                        continue;
                    const Opening r = Parsed(size.opening->millimetres);
                    const double w = measured.widthMm - r.widthMm;
                    const double h = measured.heightMm - r.heightMm;
                    // Equal totals, to well below a micrometre, keep catalogue order.
                    if (w >= 0 && w <= tolerance && h >= 0 && h <= tolerance)
                        expected.push_back({std::round((w + h) * 1e6) / 1e6, size.position});
                }
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(matches.size(), expected.size());
                for (std::size_t i = 0; i < matches.size(); ++i) {
                    const OfferedSize &want = sizes[std::size_t(expected[i].second)];
                    EXPECT_EQ(Name(matches[i]), Name(want)) << "at " << i;
                    EXPECT_EQ(matches[i].opening, want.opening);
                    EXPECT_NEAR(matches[i].totalGapMm(), expected[i].first, 1e-6);
                    EXPECT_GE(matches[i].widthGapMm, 0);
                    EXPECT_GE(matches[i].heightGapMm, 0);
                    EXPECT_FALSE(matches[i].size == "2050/3050/2050" ||
                                 matches[i].size == "2050/4050/2050");
                }
                answers += !matches.empty();
            }
        }
    }
    EXPECT_GT(answers, 146 * 2);
}

struct FitCase
{
    const char *name;
    std::string_view measured;
    MeasureUnit unit;
    double tolerance;
    std::vector<std::string> expected; // in order

    friend std::ostream &operator<<(std::ostream &out, const FitCase &c) { return out << c.name; }
};

class FitCases : public testing::TestWithParam<FitCase>
{
};

TEST_P(FitCases, ListTheseSizesInThisOrder)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(Names(FindFittingSizes({Parsed(c.measured, c.unit), c.tolerance})), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, FitCases,
    testing::Values(
        // The integrity sizes are nearer, so they come first although the
        // catalogue lists them second; the equal weather-seal gaps keep the
        // catalogue's type order.
        FitCase{"nearest_first",
                "935 x 1230",
                MeasureUnit::Millimetres,
                25,
                {"INTEGRITY / DOUBLE HUNG / IDH3648", "INTEGRITY / SLIDER(GLIDER) / IGL3648",
                 "WEATHER SEAL / FIXED / 3040", "WEATHER SEAL / SINGLE HUNG / 3040",
                 "WEATHER SEAL / SINGLE SLIDER / 3040"}},
        FitCase{"inches",
                "36 1/2 x 48",
                MeasureUnit::Inches,
                25,
                {"WEATHER SEAL / FIXED / 3040", "WEATHER SEAL / SINGLE HUNG / 3040",
                 "WEATHER SEAL / SINGLE SLIDER / 3040"}},
        // 48 inches is 1219.2 mm, 9.2 more than 1,210: the tolerance holds
        // exactly, although 1219.2 - 1210 is a hair above 9.2 in binary.
        FitCase{"tolerance_met_exactly",
                "4'-0\" x 4'-0\"",
                MeasureUnit::Inches,
                9.2,
                {"WEATHER SEAL / FIXED / 4040", "WEATHER SEAL / SINGLE HUNG / 4040",
                 "WEATHER SEAL / SINGLE SLIDER / 4040"}},
        FitCase{"tolerance_missed", "4'-0\" x 4'-0\"", MeasureUnit::Inches, 9.19, {}},
        // Tolerance at the edge, in millimetres, for the one size of 1,854 x 470.
        FitCase{"edge_both",
                "1,879 x 495",
                MeasureUnit::Millimetres,
                25,
                {"INTEGRITY / ELLIPSE / IRTDR7318"}},
        FitCase{"edge_past", "1,879.01 x 495", MeasureUnit::Millimetres, 25, {}},
        FitCase{"row_wider", "1,853.99 x 470", MeasureUnit::Millimetres, 25, {}},
        FitCase{"row_higher", "1,854 x 469.99", MeasureUnit::Millimetres, 25, {}},
        // The transom's row answers for any size: it is listed with its
        // type's one size.
        FitCase{"transom",
                "1,829 x 413",
                MeasureUnit::Millimetres,
                0,
                {"INTEGRITY / TRANSOM / ISFDG7216"}},
        FitCase{"too_small_for_anything", "12 x 12", MeasureUnit::Inches, 25, {}}),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST(FitSearch, TheTransomIsListedWithItsTypesSizeAndItsAnySizeRow)
{
    const std::vector<FitMatch> matches = FindFittingSizes({Parsed("1,829 x 413"), 0});
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].size, "ISFDG7216");
    EXPECT_EQ(matches[0].opening, FindRoughOpening(Integrity, "TRANSOM", ""));
    EXPECT_EQ(matches[0].opening->feetInches, "6'-0\" x 1'-4 1/4\"");
}

// The bays with a row are found; the two codes without one never are, even
// with the widest tolerance.
TEST(FitSearch, BayCodesWithoutARowAreNeverListed)
{
    const std::vector<FitMatch> matches =
        FindFittingSizes({Parsed("2,300 x 1,230"), MaxToleranceMm, WeatherSeal, "BAY"});
    std::vector<SizeCode> codes;
    for (const FitMatch &m : matches)
        codes.push_back(m.size);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<SizeCode>{"1640/3040/1640", "1640/4040/1640", "1840/3040/1840",
                                            "1840/4040/1840", "2040/3040/2040", "2040/4040/2040",
                                            "2440/3040/2440", "2440/4040/2440"}));
}

TEST(FitSearch, FiltersByLineAndType)
{
    const Opening measured = Parsed("1,000 x 1,000");
    const auto all = FindFittingSizes({measured, 1000});
    const auto integrity = FindFittingSizes({measured, 1000, Integrity});
    const auto integrityAwning = FindFittingSizes({measured, 1000, Integrity, "AWNING"});
    const auto awning = FindFittingSizes({measured, 1000, {}, "AWNING"});

    std::size_t integrityInAll = 0;
    for (const FitMatch &m : all)
        integrityInAll += m.brand->brand == Integrity;
    EXPECT_EQ(integrity.size(), integrityInAll);
    EXPECT_LT(integrity.size(), all.size());
    for (const FitMatch &m : integrity)
        EXPECT_EQ(m.brand->brand, Integrity);

    EXPECT_EQ(Names(integrityAwning), (std::vector<std::string>{"INTEGRITY / AWNING / IAWN3323",
                                                                "INTEGRITY / AWNING / IAWN3319",
                                                                "INTEGRITY / AWNING / IAWN2523",
                                                                "INTEGRITY / AWNING / IAWN2519"}));
    // A type without a line: that type of both lines.
    EXPECT_EQ(awning.size(), 8u);
    for (const FitMatch &m : awning)
        EXPECT_EQ(m.type->windowType, "AWNING");

    EXPECT_TRUE(FindFittingSizes({measured, 1000, "WEATHERSEAL"}).empty());
    EXPECT_TRUE(FindFittingSizes({measured, 1000, Integrity, "BAY"}).empty());
}

// Values no parser hands out still give no answer rather than a wrong one.
TEST(FitSearch, ImpossibleQueriesListNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Opening exact = Parsed("1,829 x 413");
    EXPECT_TRUE(FindFittingSizes({exact, -1}).empty());
    EXPECT_TRUE(FindFittingSizes({exact, nan}).empty());
    EXPECT_TRUE(FindFittingSizes({{nan, 413}, 25}).empty());
    EXPECT_TRUE(FindFittingSizes({{-1, -1}, 25}).empty());
}

} // namespace

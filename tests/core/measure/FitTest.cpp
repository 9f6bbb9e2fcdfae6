// The fit search against the whole catalogue: every row found again from its
// own figures, the edges of the tolerance, the order of the answer, the
// filters, and the sizes that have no rough opening.
#include "measure/Fit.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

using namespace messages;
using namespace catalogue;
using namespace measure;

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

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Halves
{
    std::string width; // as stored, without the blanks around the x
    std::string height;
};

Halves Split(std::string_view stored)
{
    const std::size_t x = stored.find('x');
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        return std::string(t);
    };
    return {trimmed(stored.substr(0, x)), trimmed(stored.substr(x + 1))};
}

// A stored text as builders type it back: as stored, with other quote
// marks, another sign or word between width and height, blanks around the
// x or none.
std::vector<std::string> TypedVariations(std::string_view stored)
{
    const std::string text(stored);
    const auto [w, h] = Split(stored);
    return {text,
            " " + text + " ",
            w + "x" + h,
            w + "   x   " + h,
            w + " X " + h,
            w + "X" + h,
            w + " \u00d7 " + h,
            w + "\u00d7" + h,
            w + "*" + h,
            w + " \u314c " + h,
            w + " by " + h,
            "W" + w + " H" + h,
            Replaced(text, "\"", "\u2033"),
            Replaced(Replaced(text, "\"", "\u201d"), "'", "\u2019"),
            Replaced(text, "'", "\u2032"),
            Replaced(text, "\"", "''")};
}

// A length of inches as a builder writes it: 30 9/16".
std::string InchesText(std::int64_t sixteenths)
{
    std::string text = std::to_string(sixteenths / 16);
    std::int64_t numerator = sixteenths % 16;
    std::int64_t denominator = 16;
    while (numerator != 0 && numerator % 2 == 0)
        numerator /= 2, denominator /= 2;
    if (numerator != 0)
        text += " " + std::to_string(numerator) + "/" + std::to_string(denominator);
    return text + "\"";
}

std::int64_t Sixteenths(const MeasuredLength &inches)
{
    EXPECT_EQ(inches.unit, MeasureUnit::Inches);
    EXPECT_EQ(16 % inches.denominator, 0) << inches.text;
    return inches.numerator * (16 / inches.denominator);
}

// Lists the size with these gaps, or does not list it.
void ExpectAnswer(std::string_view text, MeasureUnit unit, const OfferedSize &size,
                  double tolerance, std::optional<double> widthGap, double heightGap = 0)
{
    SCOPED_TRACE(std::string(text) + " tolerance " + std::to_string(tolerance));
    const OpeningParse parsed = ParseOpening(text, unit);
    ASSERT_TRUE(parsed.opening) << parsed.error;
    const std::vector<FitMatch> matches = FindFittingSizes({*parsed.opening, tolerance});
    const FitMatch *match = Listed(matches, size);
    if (!widthGap) {
        EXPECT_EQ(match, nullptr);
        return;
    }
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->opening, size.opening);
    EXPECT_EQ(match->widthGapMm, *widthGap);
    EXPECT_EQ(match->heightGapMm, heightGap);
    const std::optional<SizeGaps> gaps = GapsTo(*parsed.opening, *size.opening);
    ASSERT_TRUE(gaps);
    EXPECT_EQ(gaps->widthGapMm, *widthGap);
    EXPECT_EQ(gaps->heightGapMm, heightGap);
}

// The round trip, for every offered size with a rough opening: each of its
// two texts, typed back as stored or as builders vary it, lists it with no
// gap at the default tolerance and at none; a sixteenth of an inch (or a
// millimetre) more width lists it with that gap, as much less does not. The
// bay rows' feet-and-inches texts end in a bare "x 4", which the parser
// refuses, so only their millimetre texts come back.
TEST(FitSearch, EverySizesOwnTextsTypedBackListItWithoutAGap)
{
    constexpr double Sixteenth = 25.4 / 16;
    int millimetreTexts = 0;
    int feetInchesTexts = 0;
    for (const OfferedSize &size : OfferedSizes()) {
        if (!size.opening)
            continue;
        SCOPED_TRACE(Name(size));
        for (const std::string &text : TypedVariations(size.opening->millimetres)) {
            for (double tolerance : {0.0, DefaultToleranceMm})
                ExpectAnswer(text, MeasureUnit::Millimetres, size, tolerance, 0.0);
        }
        const auto [mmWidth, mmHeight] = Split(size.opening->millimetres);
        const Opening stored = Parsed(size.opening->millimetres);
        const std::string wider =
            std::to_string(std::lround(stored.widthMm) + 1) + " x " + mmHeight;
        const std::string narrower =
            std::to_string(std::lround(stored.widthMm) - 1) + " x " + mmHeight;
        ExpectAnswer(wider, MeasureUnit::Millimetres, size, DefaultToleranceMm, 1.0);
        ExpectAnswer(wider, MeasureUnit::Millimetres, size, 0, std::nullopt);
        ExpectAnswer(narrower, MeasureUnit::Millimetres, size, DefaultToleranceMm, std::nullopt);
        ++millimetreTexts;

        const OpeningParse typed = ParseOpening(size.opening->feetInches, MeasureUnit::Inches);
        if (size.type->windowType == "BAY") {
            EXPECT_NE(English(typed.error).find("has no unit beside a width in feet and inches"),
                      std::string::npos)
                << typed.error;
            continue;
        }
        ASSERT_TRUE(typed.opening) << typed.error;
        for (const std::string &text : TypedVariations(size.opening->feetInches)) {
            for (MeasureUnit unit : {MeasureUnit::Inches, MeasureUnit::Millimetres}) {
                for (double tolerance : {0.0, DefaultToleranceMm})
                    ExpectAnswer(text, unit, size, tolerance, 0.0);
            }
        }
        const std::int64_t width = Sixteenths(typed.opening->width);
        const std::string height = Split(size.opening->feetInches).height;
        ExpectAnswer(InchesText(width + 1) + " x " + height, MeasureUnit::Inches, size,
                     DefaultToleranceMm, Sixteenth);
        ExpectAnswer(InchesText(width + 1) + " x " + height, MeasureUnit::Inches, size, 0,
                     std::nullopt);
        ExpectAnswer(InchesText(width - 1) + " x " + height, MeasureUnit::Inches, size,
                     DefaultToleranceMm, std::nullopt);
        ++feetInchesTexts;
    }
    EXPECT_EQ(millimetreTexts, 146);
    EXPECT_EQ(feetInchesTexts, 146 - 8);
}

// The issue a builder met: a size's own feet and inches, typed as the
// catalogue prints them, must not find it "wider than its own opening"
// because its millimetre figure is rounded.
TEST(FitSearch, FeetAndInchesCompareWithTheFeetAndInchesText)
{
    const std::vector<FitMatch> matches =
        FindFittingSizes({Parsed("2'-6 1/2\" x 4'-0 1/4\"", MeasureUnit::Inches), 0});
    ASSERT_EQ(Names(matches), (std::vector<std::string>{"INTEGRITY / DOUBLE HUNG / IDH3048"}));
    EXPECT_EQ(matches[0].widthGapMm, 0.0);
    EXPECT_EQ(matches[0].heightGapMm, 0.0);
}

// Each direction is compared in its own unit; the bay rows, whose feet and
// inches are no opening, answer inch measurements from their millimetres.
TEST(FitSearch, GapsAreSignedAndTakenInTheUnitMeasured)
{
    const RoughOpening &idh3048 = *FindRoughOpening(Integrity, "DOUBLE HUNG", "IDH3048");
    struct Case
    {
        std::string_view measured;
        double widthGap;
        double heightGap;
    };
    for (const Case &c : {
             Case{"2'-6 1/2\" x 4'-0 1/4\"", 0, 0},
             Case{"775 x 1,226 mm", 0, 0},
             // 30 1/2" against the inch text, 1,230 mm against 1,226.
             Case{"30 1/2\" x 1230 mm", 0, 4},
             Case{"774 mm x 48 1/4\"", -1, 0},
             Case{"30\" x 4'", -12.7, -6.35},
         }) {
        SCOPED_TRACE(std::string(c.measured));
        const std::optional<SizeGaps> gaps =
            GapsTo(Parsed(c.measured, MeasureUnit::Inches), idh3048);
        ASSERT_TRUE(gaps);
        EXPECT_DOUBLE_EQ(gaps->widthGapMm, c.widthGap);
        EXPECT_DOUBLE_EQ(gaps->heightGapMm, c.heightGap);
    }
    // 6'-3 1/2" is 1,917.7 mm, the bay's millimetre text 1,984.
    const RoughOpening &bay = *FindRoughOpening(WeatherSeal, "BAY", "2440/3040/2440");
    const std::optional<SizeGaps> gaps =
        GapsTo(Parsed("6'-3 1/2\" x 4'", MeasureUnit::Inches), bay);
    ASSERT_TRUE(gaps);
    EXPECT_DOUBLE_EQ(gaps->widthGapMm, 1917.7 - 1984);
    EXPECT_DOUBLE_EQ(gaps->heightGapMm, 0.2);
}

// Inch measurements around every row's own feet and inches list exactly the
// sizes a plain reading of the rule picks, each size's figure read from its
// feet-and-inches text (the bays' from their millimetres).
TEST(FitSearch, InchMeasurementsListExactlyTheFittingSizesNearestFirst)
{
    const std::vector<OfferedSize> sizes = OfferedSizes();
    auto figure = [](const OfferedSize &size) {
        const OpeningParse inches = ParseOpening(size.opening->feetInches, MeasureUnit::Inches);
        return inches.opening ? *inches.opening : Parsed(size.opening->millimetres);
    };
    int answers = 0;
    for (const OfferedSize &around : sizes) {
        if (!around.opening || around.type->windowType == "BAY")
            continue;
        const std::int64_t width = Sixteenths(figure(around).width);
        const std::int64_t height = Sixteenths(figure(around).height);
        for (const double tolerance : {0.0, 12.7, DefaultToleranceMm, 100.0}) {
            for (const auto &[dw, dh] : {std::pair{0, 0}, std::pair{1, 5}, std::pair{8, 16},
                                         std::pair{15, 31}, std::pair{-1, 3}}) {
                const std::string text = InchesText(width + dw) + " x " + InchesText(height + dh);
                SCOPED_TRACE(text + " tolerance " + std::to_string(tolerance));
                const Opening measured = Parsed(text, MeasureUnit::Inches);
                std::vector<std::pair<double, int>> expected;
                for (const OfferedSize &size : sizes) {
                    if (!size.opening)
                        continue;
                    const Opening row = figure(size);
                    const double w = measured.widthMm - row.widthMm;
                    const double h = measured.heightMm - row.heightMm;
                    // Figures and measures lie on a lattice of 1/64 inch and
                    // whole millimetres: nothing falls within 1e-6 of an edge.
                    if (w >= -1e-6 && w <= tolerance + 1e-6 && h >= -1e-6 && h <= tolerance + 1e-6)
                        expected.push_back({std::round((w + h) * 1e6) / 1e6, size.position});
                }
                std::sort(expected.begin(), expected.end());
                const std::vector<FitMatch> matches = FindFittingSizes({measured, tolerance});
                ASSERT_EQ(matches.size(), expected.size());
                for (std::size_t i = 0; i < matches.size(); ++i) {
                    const OfferedSize &want = sizes[std::size_t(expected[i].second)];
                    EXPECT_EQ(Name(matches[i]), Name(want)) << "at " << i;
                    EXPECT_NEAR(matches[i].totalGapMm(), expected[i].first, 1e-6);
                }
                answers += !matches.empty();
            }
        }
    }
    EXPECT_GT(answers, 138 * 4);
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
            for (const Opening &measured : {Opening{row.widthMm + 3, row.heightMm + 20.5},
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

// Where a size's two stored texts disagree by more than the millimetre
// texts' rounding explains, the catalogue says by how much: each direction
// read where its feet and inches say a unit (here through the opening
// parser, with a foot for the other direction), the larger difference.
TEST(FitSearch, SizesWhoseTwoTextsDisagreeAreKnownByHowMuch)
{
    int disagreeing = 0;
    double largestAgreeing = 0;
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        SCOPED_TRACE(std::string(row.windowType) + " " + std::string(row.size));
        const Opening mm = Parsed(row.opening.millimetres);
        const auto [width, height] = Split(row.opening.feetInches);
        double difference = -1;
        for (const auto &[text, stored] :
             {std::pair{width, mm.widthMm}, std::pair{height, mm.heightMm}}) {
            const OpeningParse inches = ParseOpening(text + " x 1'", MeasureUnit::Inches);
            if (inches.opening)
                difference = std::max(difference, std::abs(inches.opening->widthMm - stored));
        }
        ASSERT_GE(difference, 0) << "no direction readable";
        const std::optional<double> disagreement = FigureDisagreementMm(row.opening);
        if (difference > DisagreementThresholdMm) {
            ASSERT_TRUE(disagreement);
            EXPECT_NEAR(*disagreement, difference, 1e-9);
            ++disagreeing;
        } else {
            EXPECT_FALSE(disagreement) << *disagreement;
            largestAgreeing = std::max(largestAgreeing, difference);
        }
    }
    EXPECT_EQ(disagreeing, 36);
    // Whole millimetres, rounded or cut, explain the rest: at most the bay's
    // 5'- 4" (1,625.6 mm) published as 1,624.
    EXPECT_NEAR(largestAgreeing, 1.6, 1e-9);

    struct Known
    {
        std::string_view brand, type, size;
        double mm;
    };
    for (const Known &k :
         {Known{WeatherSeal, "PATIO DOOR", "2868", 54.8},
          Known{WeatherSeal, "BAY", "2440/3040/2440", 66.3},
          Known{WeatherSeal, "BAY", "2440/4040/2440", 64.325},
          Known{WeatherSeal, "FIXED", "4040", 9.2}, Known{Integrity, "CASEMENT", "ICA2555", 6.125},
          Known{Integrity, "SLIDING PATIO DOOR", "ISPD9068 OXO", 25.5}}) {
        const std::optional<double> d =
            FigureDisagreementMm(*FindRoughOpening(k.brand, k.type, k.size));
        ASSERT_TRUE(d) << k.size;
        EXPECT_NEAR(*d, k.mm, 1e-9) << k.size;
    }
    for (std::string_view size : {"1640/3040/1640", "2040/4040/2040"})
        EXPECT_FALSE(FigureDisagreementMm(*FindRoughOpening(WeatherSeal, "BAY", size))) << size;
    EXPECT_FALSE(FigureDisagreementMm(*FindRoughOpening(Integrity, "DOUBLE HUNG", "IDH3048")));
}

TEST(FitSearch, DisagreeingSizesAreListedWithTheirWarning)
{
    EXPECT_EQ(English(DisagreementWarning(54.8)),
              "the two catalogue figures for this size differ by 55 mm: confirm with the "
              "distributor");
    EXPECT_EQ(English(DisagreementWarning(6.125)),
              "the two catalogue figures for this size differ by 6 mm: confirm with the "
              "distributor");

    const std::vector<FitMatch> matches =
        FindFittingSizes({Parsed("2'-8\" x 6'-8\"", MeasureUnit::Inches), 0});
    ASSERT_EQ(Names(matches), (std::vector<std::string>{"WEATHER SEAL / PATIO DOOR / 2868"}));
    ASSERT_TRUE(matches[0].disagreementMm);
    EXPECT_NEAR(*matches[0].disagreementMm, 54.8, 1e-9);
    for (const FitMatch &m : FindFittingSizes({Parsed("1,000 x 1,000"), MaxToleranceMm}))
        EXPECT_EQ(m.disagreementMm, FigureDisagreementMm(*m.opening)) << Name(m);
}

// Nothing fits, but width and height swapped would: the answer says so and
// lists nothing.
TEST(FitSearch, TheAnswerSaysWhenTheSwappedOpeningWouldFit)
{
    const FitAnswer swapped =
        AnswerFit({Parsed("6'-10 1/2\" x 3'-1 5/16\"", MeasureUnit::Inches), DefaultToleranceMm});
    EXPECT_TRUE(swapped.matches.empty());
    EXPECT_EQ(swapped.swappedFits, 2u);
    EXPECT_EQ(English(swapped.swappedHint),
              "width comes first: 3'-1 5/16\" x 6'-10 1/2\" fits 2 sizes");

    const FitAnswer right =
        AnswerFit({Parsed("3'-1 5/16\" x 6'-10 1/2\"", MeasureUnit::Inches), DefaultToleranceMm});
    EXPECT_EQ(Names(right.matches),
              (std::vector<std::string>{"INTEGRITY / INSWING DOOR / IIFD3068 O",
                                        "INTEGRITY / INSWING DOOR / IIFD3068 XR"}));
    EXPECT_EQ(right.swappedFits, 0u);
    EXPECT_TRUE(right.swappedHint.empty());

    const FitAnswer one = AnswerFit({Parsed("470 x 1,854"), 0});
    EXPECT_EQ(English(one.swappedHint), "width comes first: 1,854 x 470 fits 1 size");

    const FitAnswer none = AnswerFit({Parsed("12 x 12", MeasureUnit::Inches), DefaultToleranceMm});
    EXPECT_TRUE(none.matches.empty());
    EXPECT_EQ(none.swappedFits, 0u);
    EXPECT_TRUE(none.swappedHint.empty());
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
        // 1219.2 mm is 9.2 more than 1,210: the tolerance holds exactly,
        // although 1219.2 - 1210 is a hair above 9.2 in binary.
        FitCase{"tolerance_met_exactly",
                "1,219.2 x 1,219.2",
                MeasureUnit::Millimetres,
                9.2,
                {"WEATHER SEAL / FIXED / 4040", "WEATHER SEAL / SINGLE HUNG / 4040",
                 "WEATHER SEAL / SINGLE SLIDER / 4040"}},
        FitCase{"tolerance_missed", "1,219.2 x 1,219.2", MeasureUnit::Millimetres, 9.19, {}},
        // In feet and inches the same opening is those sizes' own, stored as
        // 1,210 mm.
        FitCase{"feet_and_inches_exact",
                "4'-0\" x 4'-0\"",
                MeasureUnit::Inches,
                0,
                {"WEATHER SEAL / FIXED / 4040", "WEATHER SEAL / SINGLE HUNG / 4040",
                 "WEATHER SEAL / SINGLE SLIDER / 4040"}},
        // 1/64 inch is 0.396875 mm: a tolerance of exactly that keeps it.
        FitCase{"sixty_fourth_within",
                "48 1/64 x 48",
                MeasureUnit::Inches,
                0.396875,
                {"WEATHER SEAL / FIXED / 4040", "WEATHER SEAL / SINGLE HUNG / 4040",
                 "WEATHER SEAL / SINGLE SLIDER / 4040"}},
        FitCase{"sixty_fourth_past", "48 1/64 x 48", MeasureUnit::Inches, 0.396874, {}},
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

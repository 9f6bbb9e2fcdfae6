// "Which sizes fit this opening?": the reverse of the rough-opening lookup,
// for replacement work where a builder has measured a framed opening and
// wants the offered sizes whose rough opening it can take. Every front end
// reads what people type with the same parser, so the window, the chart and
// the job-site page understand a text the same way.
//
// A measurement is compared in the unit it was taken in: one typed in inches
// or feet and inches with each size's feet-and-inches text, read exactly
// (fractions stay fractions); one typed in millimetres with its millimetre
// text. The published millimetre figures are rounded, so comparing an inch
// measurement with them would make some sizes "wider than their own opening".
//
// Standard C++ only, like the rest of the catalogue.
#pragma once

#include "messages/Message.h"
#include "catalogue/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

enum class MeasureUnit { Inches, Millimetres }; // the caller's unit where the text does not say it

// One direction of a measured opening, exactly as it was typed: the unit it
// was measured in (feet and inches count as inches; centimetres and metres as
// millimetres) and its length as the fraction numerator / denominator of that
// unit, so "36 1/2" is 73/2 inches and "1219.25" is 4877/4 millimetres.
struct MeasuredLength
{
    MeasureUnit unit = MeasureUnit::Millimetres;
    std::int64_t numerator = 0;
    std::int64_t denominator = 0; // 0: not typed; the length is its millimetres alone
    std::string text;             // as typed, for messages: "3'-0 1/2\"", "927", "48 in"
};

struct Opening
{
    double widthMm = 0; // the nearest double to the exact length
    double heightMm = 0;
    // Filled in by the parser. An opening built from millimetres alone is
    // read as millimetres, to the micrometre.
    MeasuredLength width = {};
    MeasuredLength height = {};
};

// Limits of what the parsers accept.
inline constexpr double MaxOpeningMm = 10000.0;    // 10 m: anything longer is a typing slip
inline constexpr double MaxToleranceMm = 1000.0;   // 1 m
inline constexpr std::size_t MaxInputLength = 100; // bytes of UTF-8, surrounding blanks not counted
inline constexpr int MaxMeasures = 3;              // of each direction, separated by " / "
inline constexpr int MaxDecimals = 6;              // digits after a decimal point
inline constexpr int MaxDenominator = 1000;        // of a fraction of an inch

// What a person typed: "927 x 1219", "927x1,219", "36 1/2 x 48", "36½ by 48",
// "3'-0 1/2\" x 4'-0\"", "900*1200", "W900 H1200" ... Either an opening, or a
// clear message saying what was expected (never both, never a guess).
//
// - Width first, then height, with "x", "X", "×", "*", "by" or "ㅌ" (the x key
//   in Hangul input mode) between them, or marked "W" and "H".
// - A size says its unit with feet and inch marks (' and ", also ′ ″ and the
//   curly quotes phone keyboards put in), or with a word after it: ft, feet,
//   in, inch, inches, mm, cm, m.
// - A size without a unit takes the unit of the other measures when they say
//   one ("36 1/2 x 48 in"), and the caller's unit when none does. Beside
//   feet and inches a bare number is refused: "5'- 4\" x 4" may mean 4 feet
//   or 4 inches.
// - Numbers: whole ("1219", "1,219" with groups of three), decimal ("36.5")
//   or with a fraction ("36 1/2", "36-1/2", "1/2", "36½").
// - Builders measure each direction in up to three places and order by the
//   smallest: "36 1/2 / 36 3/8 x 48 / 47 7/8" gives 36 3/8 x 47 7/8.
struct OpeningParse
{
    std::optional<Opening> opening;
    Message error; // none when opening is set
    // How many measures each direction had, and which one (from 0) is the
    // smallest, the one used.
    int widthMeasures = 0;
    int widthUsed = 0;
    int heightMeasures = 0;
    int heightUsed = 0;
    // "Smallest of 3 widths used: 36 3/8." for more than one measure, else none.
    Message measuresNote;
};
OpeningParse ParseOpening(std::string_view text, MeasureUnit unit);

// Same rules for the tolerance field ("25", "12.5", "25 mm"): millimetres,
// from 0 up to MaxToleranceMm.
struct ToleranceParse
{
    std::optional<double> toleranceMm;
    Message error; // none when toleranceMm is set
};
ToleranceParse ParseTolerance(std::string_view text);

inline constexpr double DefaultToleranceMm = 25.0;

// The unit a builder who speaks the language measures in, for a length that
// does not say its own: Korean tapes are metric.
constexpr MeasureUnit DefaultUnit(Language language)
{
    return language == Language::Korean ? MeasureUnit::Millimetres : MeasureUnit::Inches;
}

struct FitQuery
{
    Opening measured;
    double toleranceMm = DefaultToleranceMm; // read to the micrometre
    std::string_view brand = {};             // "" = both lines
    std::string_view windowType = {};        // "" = every type (of the chosen line, or of both)
};

struct FitMatch
{
    const BrandEntry *brand;
    const TypeEntry *type;
    SizeCode size; // the offered size code (an any-size row: each of its type's sizes)
    const RoughOpening *opening; // the row's stored texts
    double widthGapMm;           // measured - row, >= 0
    double heightGapMm;
    // Set when the row's two texts disagree: see FigureDisagreementMm.
    std::optional<double> disagreementMm = {};
    double totalGapMm() const { return widthGapMm + heightGapMm; }
};

// Signed gaps (measured - the size's rough opening), each direction compared
// in the unit it was measured in (inches: the feet-and-inches text read
// exactly; mm: the millimetre text). A feet-and-inches text that is no
// opening (the bay rows' bare "x 4") leaves inch measurements to the
// millimetre text. nullopt when the row has no readable figure to compare with.
struct SizeGaps
{
    double widthGapMm;
    double heightGapMm;
};
std::optional<SizeGaps> GapsTo(const Opening &measured, const RoughOpening &row);

// Every offered size whose rough opening is no wider and no higher than the
// measured opening and at most the tolerance smaller in each direction (as
// GapsTo compares them, exactly). Sizes without a rough opening never
// appear. Nearest first (smallest total gap), ties in catalogue order (line,
// type, size as the lists show them).
std::vector<FitMatch> FindFittingSizes(const FitQuery &query);

// The answer a front end shows: the fitting sizes, and when there are none
// but the same numbers with width and height swapped would fit some, how
// many and a hint saying so (those are not fits and are not listed).
struct FitAnswer
{
    std::vector<FitMatch> matches;
    std::size_t swappedFits = 0;
    Message swappedHint; // none unless matches is empty and swappedFits > 0
};
FitAnswer AnswerFit(const FitQuery &query);

// "width comes first: 36 1/2 x 48 fits 3 sizes", for a measurement whose
// swapped reading fits count sizes.
Message SwappedHint(const Opening &measured, std::size_t count);

// The difference between a size's two stored texts in mm (the larger of
// width and height, each read where it is readable) when it is over 2 mm;
// nullopt when they agree. The millimetre texts are whole millimetres, which
// explains differences up to a little over 1 mm; beyond 2 mm one of the two
// figures is wrong and the builder has to ask.
std::optional<double> FigureDisagreementMm(const RoughOpening &row);
inline constexpr double DisagreementThresholdMm = 2.0;

// The short plain warning for such a size: "the two catalogue figures for
// this size differ by 55 mm: confirm with the distributor".
Message DisagreementWarning(double differenceMm);

// A stored millimetre text ("1,219 x 457", "609x 609") as an opening; empty
// when the text is not one (the tests hold every stored text to parse).
std::optional<Opening> StoredOpening(const RoughOpening &opening);

} // namespace catalogue

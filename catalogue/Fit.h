// "Which sizes fit this opening?": the reverse of the rough-opening lookup,
// for replacement work where a builder has measured a framed opening and
// wants the offered sizes whose rough opening it can take. Every front end
// reads what people type with the same parser, so the window, the chart and
// the job-site page understand a text the same way.
//
// Standard C++ only, like the rest of the catalogue.
#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

enum class MeasureUnit { Inches, Millimetres }; // the caller's unit where the text does not say it

struct Opening
{
    double widthMm = 0;
    double heightMm = 0;
};

// Limits of what the parsers accept.
inline constexpr double MaxOpeningMm = 10000.0;    // 10 m: anything longer is a typing slip
inline constexpr double MaxToleranceMm = 1000.0;   // 1 m
inline constexpr std::size_t MaxInputLength = 100; // bytes of UTF-8

// What a person typed: "927 x 1219", "927x1,219", "36 1/2 x 48", "36.5 x 48",
// "3'-0 1/2\" x 4'-0\"" ... Either an opening, or a clear message saying what
// was expected (never both, never a guess).
//
// - Width first, then height, with "x", "X" or "×" between them.
// - A size says its unit with feet and inch marks (' and ", also ′ ″ and the
//   curly quotes phone keyboards put in), or with "mm" or "in" after it.
// - A size without a unit takes the other size's unit when that one is in
//   inches or millimetres, and the caller's unit when neither says one.
//   Beside feet and inches a bare number is refused: "5'-4\" x 4" may mean
//   4 feet or 4 inches.
// - Numbers: whole ("1219", "1,219" with groups of three), decimal ("36.5")
//   or with a fraction ("36 1/2", "36-1/2", "1/2").
struct OpeningParse
{
    std::optional<Opening> opening;
    std::string error; // "" when opening is set
};
OpeningParse ParseOpening(std::string_view text, MeasureUnit unit);

// Same rules for the tolerance field ("25", "12.5", "25 mm"): millimetres,
// from 0 up to MaxToleranceMm.
struct ToleranceParse
{
    std::optional<double> toleranceMm;
    std::string error; // "" when toleranceMm is set
};
ToleranceParse ParseTolerance(std::string_view text);

inline constexpr double DefaultToleranceMm = 25.0;

struct FitQuery
{
    Opening measured;
    double toleranceMm = DefaultToleranceMm;
    std::string_view brand = {};      // "" = both lines
    std::string_view windowType = {}; // "" = every type (of the chosen line, or of both)
};

struct FitMatch
{
    const BrandEntry *brand;
    const TypeEntry *type;
    SizeCode size; // the offered size code (an any-size row: each of its type's sizes)
    const RoughOpening *opening; // the row's stored texts
    double widthGapMm;           // measured - row, >= 0
    double heightGapMm;
    double totalGapMm() const { return widthGapMm + heightGapMm; }
};

// Every offered size whose rough opening, read from its stored millimetre
// text, is no wider and no higher than the measured opening and at most the
// tolerance smaller in each direction. Sizes without a rough opening never
// appear. Nearest first (smallest total gap), ties in catalogue order (line,
// type, size as the lists show them).
std::vector<FitMatch> FindFittingSizes(const FitQuery &query);

// A stored millimetre text ("1,219 x 457", "609x 609") as an opening; empty
// when the text is not one (the tests hold every stored text to parse).
std::optional<Opening> StoredOpening(const RoughOpening &opening);

} // namespace catalogue

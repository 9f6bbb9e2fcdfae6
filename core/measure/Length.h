// Lengths as people measure them: the unit a measurement was taken in, the
// length exactly as typed, an opening of two of them, and the limits of what
// the readers accept.
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "measure/Fraction.h"
#include "messages/Language.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace measure {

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

inline constexpr double DefaultToleranceMm = 25.0;

// The unit a builder who speaks the language measures in, for a length that
// does not say its own: Korean tapes are metric.
constexpr MeasureUnit DefaultUnit(messages::Language language)
{
    return language == messages::Language::Korean ? MeasureUnit::Millimetres : MeasureUnit::Inches;
}

// A typed length in millimetres, exactly; one not typed (denominator 0) from
// its millimetres, to the micrometre.
std::optional<Fraction> MillimetresOf(const MeasuredLength &length, double fallbackMm);

} // namespace measure

// Reading one measure of an opening as typed ("36 1/2", "3'-0 1/2\"",
// "1,219 mm", "3 ft 6 in") from printable ASCII (see TypedText.h), and
// the measure as an opening keeps it, in range.
#pragma once

#include "measure/Fraction.h"
#include "measure/Length.h"
#include "measure/MeasureMessages.h"
#include "messages/Result.h"

#include <string_view>

namespace measure::reading {

// One measure of the opening, as typed: a number and the unit it states, if any.
struct Length
{
    enum class Unit { Unstated, Inches, FeetInches, Millimetres, Centimetres, Metres };
    Fraction magnitude; // inches for Inches and FeetInches
    Unit unit = Unit::Unstated;
    std::string_view text; // as typed, for messages
};

// name: the width, the height, the tolerance ...; expected: the hint that
// ends a message about the form of the text.
messages::Result<Length> ReadLength(std::string_view text, MeasureMessage name, MeasureMessage expected);

// The measure in millimetres, read in the given unit.
Fraction InMillimetres(const Fraction &magnitude, Length::Unit unit);

// The measure as the opening keeps it, or a message when it is none or out
// of range.
messages::Result<MeasuredLength> Measured(const Length &length, Length::Unit unit, MeasureMessage name);

} // namespace measure::reading

// The two diagonals of a framed opening, corner to corner, which tell
// whether the framing is square: a window goes into a rectangle, and an
// opening whose diagonals differ by more than a tape's usual allowance needs
// its framing corrected before the window is ordered, or the window is
// remade. Read with the measured opening's parser and compared exactly, as
// the fit search compares.
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "measure/Length.h"
#include "messages/Message.h"

#include <optional>
#include <string_view>

namespace measure {

struct Diagonals
{
    MeasuredLength first;
    MeasuredLength second;
};

// Exactly two lengths with " / " between them ("60 1/4 / 60 1/2",
// "1530 / 1542", "5'-0 1/4\" / 5'-0 1/2\""), each in the forms the opening
// parser reads. A length without a unit is in the unit given: the unit the
// opening itself was measured in, whatever the other diagonal says.
struct DiagonalsParse
{
    std::optional<Diagonals> diagonals;
    messages::Message error; // none when diagonals is set
};
DiagonalsParse ParseDiagonals(std::string_view text, MeasureUnit unit);

// Out of square: the diagonals differ by more than a quarter of an inch when
// both were typed in inches (feet and inches count as inches), or by more
// than 6 mm otherwise. The difference in mm when they do; nullopt when the
// opening is square enough.
inline constexpr double OutOfSquareInchMm = 6.35; // 1/4 in
inline constexpr double OutOfSquareMetricMm = 6.0;
std::optional<double> OutOfSquareMm(const Diagonals &diagonals);

// The warning for such an opening, the difference and the allowance given.
messages::Message OutOfSquareWarning(const Diagonals &diagonals, double differenceMm);

// Whether the diagonals can be those of the measured opening: none of them
// shorter than its longer side, none longer than its width and height
// together. Anything else is a typing slip; the message says which diagonal.
messages::Message DiagonalsProblem(const Diagonals &diagonals, const Opening &measured);

} // namespace measure

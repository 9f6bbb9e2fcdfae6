// Reading what a person types for an opening or a tolerance. Every front end
// reads with this one parser, so the window, the chart and the job-site page
// understand a text the same way.
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "measure/Length.h"
#include "messages/Message.h"

#include <optional>
#include <string_view>

namespace measure {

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
    messages::Message error; // none when opening is set
    // How many measures each direction had, and which one (from 0) is the
    // smallest, the one used.
    int widthMeasures = 0;
    int widthUsed = 0;
    int heightMeasures = 0;
    int heightUsed = 0;
    // "Smallest of 3 widths used: 36 3/8." for more than one measure, else none.
    messages::Message measuresNote;
};
OpeningParse ParseOpening(std::string_view text, MeasureUnit unit);

// Same rules for the tolerance field ("25", "12.5", "25 mm"): millimetres,
// from 0 up to MaxToleranceMm.
struct ToleranceParse
{
    std::optional<double> toleranceMm;
    messages::Message error; // none when toleranceMm is set
};
ToleranceParse ParseTolerance(std::string_view text);

// One length of a stored feet-and-inches text ("2'-6 1/2\"", "5'- 4\"")
// when it says its own unit; nullopt for a bare number such as the bay
// rows' "4", which may mean feet or inches.
std::optional<MeasuredLength> ReadMarkedLength(std::string_view text);

} // namespace measure

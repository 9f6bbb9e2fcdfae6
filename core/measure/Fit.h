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
// The lengths are in Length.h, the reader of typed openings in
// OpeningParser.h (included here, since every caller of the search reads
// what was typed first).
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "catalogue/catalogue.h"
#include "measure/Length.h"
#include "measure/OpeningParser.h"
#include "messages/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace measure {

struct FitQuery
{
    Opening measured;
    double toleranceMm = DefaultToleranceMm; // read to the micrometre
    std::string_view brand = {};             // "" = both lines
    std::string_view windowType = {};        // "" = every type (of the chosen line, or of both)
};

struct FitMatch
{
    const catalogue::BrandEntry *brand;
    const catalogue::TypeEntry *type;
    catalogue::SizeCode size; // the offered size code (an any-size row: each of its type's sizes)
    const catalogue::RoughOpening *opening; // the row's stored texts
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
std::optional<SizeGaps> GapsTo(const Opening &measured, const catalogue::RoughOpening &row);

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
    messages::Message swappedHint; // none unless matches is empty and swappedFits > 0
};
FitAnswer AnswerFit(const FitQuery &query);

// "width comes first: 36 1/2 x 48 fits 3 sizes", for a measurement whose
// swapped reading fits count sizes.
messages::Message SwappedHint(const Opening &measured, std::size_t count);

// The difference between a size's two stored texts in mm (the larger of
// width and height, each read where it is readable) when it is over 2 mm;
// nullopt when they agree. The millimetre texts are whole millimetres, which
// explains differences up to a little over 1 mm; beyond 2 mm one of the two
// figures is wrong and the builder has to ask.
std::optional<double> FigureDisagreementMm(const catalogue::RoughOpening &row);
inline constexpr double DisagreementThresholdMm = 2.0;

// The short plain warning for such a size: "the two catalogue figures for
// this size differ by 55 mm: confirm with the distributor".
messages::Message DisagreementWarning(double differenceMm);

// A stored millimetre text ("1,219 x 457", "609x 609") as an opening; empty
// when the text is not one (the tests hold every stored text to parse).
std::optional<Opening> StoredOpening(const catalogue::RoughOpening &opening);

} // namespace measure

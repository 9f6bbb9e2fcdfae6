/*
 * Looks a chosen size up in the catalogue, line, then type, then size, giving nullopt at the first
 * miss, and settles the unit for diagonals.
 */
#include "job/JobRules.h"

#include "measure/OpeningParser.h"

namespace job {

std::optional<ListedSize> FindListedSize(const ChosenSize &size)
{
    const catalogue::BrandEntry *line = catalogue::FindBrand(size.line);
    if (!line)
        return std::nullopt;
    const catalogue::TypeEntry *type = catalogue::FindType(*line, size.type);
    if (!type)
        return std::nullopt;
    for (std::size_t i = 0; i < type->sizes.size(); ++i) {
        if (type->sizes[i] == size.size)
            return ListedSize{line, type, i};
    }
    return std::nullopt;
}

measure::MeasureUnit DiagonalsUnit(const JobOpening &opening)
{
    const std::optional<measure::Opening> measured = measure::ParseOpening(opening.measured, opening.unit).opening;
    // Falls back to the opening's own unit when the text does not parse or the width's denominator
    // is zero.
    return measured && measured->width.denominator > 0 ? measured->width.unit : opening.unit;
}

} // namespace job

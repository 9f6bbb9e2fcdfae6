// What the job's rules share: a chosen size as the catalogue lists it, and
// the unit an opening's diagonals are read in. Inside the job library only.
#pragma once

#include "job/Job.h"

#include <cstddef>
#include <optional>

namespace job {

// The catalogue's entries for a chosen size, when its lists offer it.
struct ListedSize
{
    const catalogue::BrandEntry *line = nullptr;
    const catalogue::TypeEntry *type = nullptr;
    std::size_t sizeIndex = 0;
};
std::optional<ListedSize> FindListedSize(const ChosenSize &size);

// Diagonals without a unit are in the unit the opening was measured in: a
// width typed "927 mm" with the job's unit in inches makes "1530 / 1542" mm.
measure::MeasureUnit DiagonalsUnit(const JobOpening &opening);

} // namespace job

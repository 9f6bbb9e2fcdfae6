// One line of the chart: a size as the SIZE box offers it, with the product
// line and type it belongs to and its stored rough opening.
#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <vector>

namespace chart {

struct ChartRow
{
    const catalogue::BrandEntry *brand;
    const catalogue::TypeEntry *type;
    catalogue::SizeCode size;
    const catalogue::RoughOpening *opening; // nullptr: the catalogue lists none
    // How much its two texts disagree, when more than their rounding explains.
    std::optional<double> disagreementMm = {};
};

// Every offered size, product line by product line, type by type, in the
// order the boxes list them.
std::vector<ChartRow> chartRows();

} // namespace chart

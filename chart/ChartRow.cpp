/*
 * Flattens the static catalogue tables into one row per offered size, in stored order.
 */
#include "chart/ChartRow.h"

namespace chart {

std::vector<ChartRow> chartRows()
{
    std::vector<ChartRow> rows;
    for (const catalogue::BrandEntry &brand : catalogue::Brands()) {
        for (const catalogue::TypeEntry &type : brand.types) {
            for (catalogue::SizeCode size : type.sizes) {
                // The opening is nullptr when the tables hold none for the size.
                rows.push_back({&brand, &type, size,
                                catalogue::FindRoughOpening(brand.brand, type.windowType, size)});
            }
        }
    }
    return rows;
}

} // namespace chart

/*
 * Flattens the catalogue's nested product lines, types and sizes into one list of rows. The rows
 * point at the catalogue's entries and do not own them.
 */
#include "chart/ChartRow.h"

#include "measure/Fit.h"

namespace chart {

std::vector<ChartRow> chartRows()
{
    std::vector<ChartRow> rows;
    for (const catalogue::BrandEntry &brand : catalogue::Brands()) {
        for (const catalogue::TypeEntry &type : brand.types) {
            for (catalogue::SizeCode size : type.sizes) {
                // May be null; the row is kept, and no disagreement is computed.
                const catalogue::RoughOpening *opening =
                    catalogue::FindRoughOpening(brand.brand, type.windowType, size);
                rows.push_back(
                    {&brand, &type, size, opening,
                     opening ? measure::FigureDisagreementMm(*opening) : std::nullopt});
            }
        }
    }
    return rows;
}

} // namespace chart

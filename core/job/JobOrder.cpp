// The order summary: how many windows of each size, in catalogue order.
#include "job/Job.h"

#include "job/JobRules.h"

#include <map>
#include <tuple>

namespace job {

OrderSummary SummariseOrder(const std::vector<JobOpening> &openings)
{
    OrderSummary summary;
    // Keyed by the positions in the lists, so the map's order is the catalogue's.
    std::map<std::tuple<std::size_t, std::size_t, std::size_t>, int> quantities;
    for (const JobOpening &opening : openings) {
        const std::optional<ListedSize> listed =
            opening.size ? FindListedSize(*opening.size) : std::nullopt;
        if (!listed) {
            ++summary.unsizedOpenings;
            summary.unsizedQuantity += opening.quantity;
            continue;
        }
        const auto line = static_cast<std::size_t>(listed->line - catalogue::Brands().data());
        const auto type = static_cast<std::size_t>(listed->type - listed->line->types.data());
        quantities[{line, type, listed->sizeIndex}] += opening.quantity;
    }
    for (const auto &[key, quantity] : quantities) {
        const auto &[line, type, size] = key;
        const catalogue::BrandEntry &brand = catalogue::Brands()[line];
        const catalogue::TypeEntry &entry = brand.types[type];
        summary.lines.push_back({&brand, &entry, entry.sizes[size], quantity});
    }
    return summary;
}

} // namespace job

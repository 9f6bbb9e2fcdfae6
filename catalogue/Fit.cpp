// The fit search: every offered size, in catalogue order, held against the
// measured opening by the millimetre figures the manufacturer publishes.
#include "catalogue/Fit.h"

#include <algorithm>

namespace catalogue {
namespace {

// Lengths reach this code through decimal and fractional texts converted to
// doubles, so an opening that fits exactly in real arithmetic may come out a
// few units of the last place (about 1e-12 mm at 10 m) too small or too
// large. A millionth of a millimetre absorbs that and stays far below
// anything a tape measures (1/64 inch is 0.397 mm), so no real difference is
// rounded away.
constexpr double Slack = 1e-6;

// measured - row when the row fits within the tolerance in this direction.
std::optional<double> Gap(double measured, double row, double tolerance)
{
    const double gap = measured - row;
    if (!(gap >= -Slack && gap <= tolerance + Slack)) // also false for NaN
        return std::nullopt;
    return gap < Slack ? 0.0 : gap;
}

} // namespace

std::optional<Opening> StoredOpening(const RoughOpening &opening)
{
    return ParseOpening(opening.millimetres, MeasureUnit::Millimetres).opening;
}

std::vector<FitMatch> FindFittingSizes(const FitQuery &query)
{
    struct Candidate
    {
        FitMatch match;
        double rowSum; // row width + height
    };
    std::vector<Candidate> found;
    for (const BrandEntry &line : Brands()) {
        if (!query.brand.empty() && line.brand != query.brand)
            continue;
        for (const TypeEntry &type : line.types) {
            if (!query.windowType.empty() && type.windowType != query.windowType)
                continue;
            for (SizeCode size : type.sizes) {
                const RoughOpening *opening = FindRoughOpening(line.brand, type.windowType, size);
                if (!opening)
                    continue;
                const std::optional<Opening> row = StoredOpening(*opening);
                if (!row)
                    continue;
                const auto width = Gap(query.measured.widthMm, row->widthMm, query.toleranceMm);
                const auto height = Gap(query.measured.heightMm, row->heightMm, query.toleranceMm);
                if (width && height)
                    found.push_back({{&line, &type, size, opening, *width, *height},
                                     row->widthMm + row->heightMm});
            }
        }
    }
    // The total gap is the measured sum less the row's sum, so the largest
    // row sum is the nearest. Stored rows are whole millimetres, whose sums
    // are exact: equal totals compare equal and keep catalogue order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate &a, const Candidate &b) { return a.rowSum > b.rowSum; });
    std::vector<FitMatch> matches;
    matches.reserve(found.size());
    for (const Candidate &candidate : found)
        matches.push_back(candidate.match);
    return matches;
}

} // namespace catalogue

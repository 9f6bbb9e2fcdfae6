// The fit search: every offered size, in catalogue order, held against the
// measured opening by the figure published in the unit it was measured in.
#include "measure/Fit.h"

#include "measure/MeasureMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace measure {
namespace {

// A row's figures, each direction in both units where the text gives it,
// and how far its two texts disagree.
struct RowFigures
{
    std::optional<Opening> inches;      // the feet-and-inches text, when it is an opening
    std::optional<Opening> millimetres; // the millimetre text
    std::optional<double> disagreementMm;
};

std::optional<double> Disagreement(const catalogue::RoughOpening &row, const std::optional<Opening> &millimetres)
{
    const std::size_t x = row.feetInches.find('x');
    if (!millimetres || x == std::string_view::npos)
        return std::nullopt;
    // Each direction where the feet-and-inches text says its unit: the bay
    // rows' widths are readable although their heights are not.
    std::optional<Fraction> largest;
    const std::string_view parts[] = {row.feetInches.substr(0, x), row.feetInches.substr(x + 1)};
    const MeasuredLength *stored[] = {&millimetres->width, &millimetres->height};
    const double storedMm[] = {millimetres->widthMm, millimetres->heightMm};
    for (int i = 0; i < 2; ++i) {
        const std::optional<MeasuredLength> inches = ReadMarkedLength(parts[i]);
        if (!inches)
            continue;
        const auto a = MillimetresOf(*inches, 0);
        const auto b = MillimetresOf(*stored[i], storedMm[i]);
        if (!a || !b)
            continue;
        const Fraction difference = Absolute(*a - *b);
        if (!largest || difference > *largest)
            largest = difference;
    }
    const auto threshold = FromDouble(DisagreementThresholdMm);
    if (!largest || *largest <= *threshold)
        return std::nullopt;
    return ToDouble(*largest);
}

RowFigures ReadFigures(const catalogue::RoughOpening &row)
{
    RowFigures figures{ParseOpening(row.feetInches, MeasureUnit::Inches).opening,
                       ParseOpening(row.millimetres, MeasureUnit::Millimetres).opening, {}};
    figures.disagreementMm = Disagreement(row, figures.millimetres);
    return figures;
}

// The table's figures are read once, on first use, in the table's order.
const std::vector<RowFigures> &TableFigures()
{
    static const std::vector<RowFigures> figures = [] {
        std::vector<RowFigures> all;
        for (const catalogue::RoughOpeningRow &row : catalogue::RoughOpeningRows())
            all.push_back(ReadFigures(row.opening));
        return all;
    }();
    return figures;
}

// The figures of a row of the table, found by its place in the table (the
// lookups hand out pointers into it); texts from elsewhere are read into own.
const RowFigures &FiguresOf(const catalogue::RoughOpening &opening, RowFigures &own)
{
    const std::span<const catalogue::RoughOpeningRow> rows = catalogue::RoughOpeningRows();
    const auto address = reinterpret_cast<std::uintptr_t>(&opening);
    const auto first = reinterpret_cast<std::uintptr_t>(&rows.front().opening);
    if (address >= first) {
        const std::size_t index = (address - first) / sizeof(catalogue::RoughOpeningRow);
        if (index < rows.size() && &rows[index].opening == &opening)
            return TableFigures()[index];
    }
    own = ReadFigures(opening);
    return own;
}

struct ExactGaps
{
    Fraction width;
    Fraction height;
    Fraction rowSum; // the row's width + height, as compared
};

// One direction: the measured length less the row's figure in the unit it
// was measured in.
std::optional<Fraction> DirectionGap(const MeasuredLength &measured, double measuredMm,
                                     const std::optional<Opening> &inches,
                                     const std::optional<Opening> &millimetres, bool width,
                                     Fraction &figure)
{
    const std::optional<Fraction> length = MillimetresOf(measured, measuredMm);
    const bool inInches = measured.denominator > 0 && measured.unit == MeasureUnit::Inches;
    const std::optional<Opening> &row = inInches && inches ? inches : millimetres;
    if (!length || !row)
        return std::nullopt;
    const std::optional<Fraction> rowLength = MillimetresOf(
        width ? row->width : row->height, width ? row->widthMm : row->heightMm);
    if (!rowLength)
        return std::nullopt;
    figure = *rowLength;
    return *length - *rowLength;
}

std::optional<ExactGaps> Gaps(const Opening &measured, const RowFigures &row)
{
    Fraction rowWidth;
    Fraction rowHeight;
    const auto width =
        DirectionGap(measured.width, measured.widthMm, row.inches, row.millimetres, true, rowWidth);
    const auto height = DirectionGap(measured.height, measured.heightMm, row.inches,
                                     row.millimetres, false, rowHeight);
    if (!width || !height)
        return std::nullopt;
    return ExactGaps{*width, *height, rowWidth + rowHeight};
}

bool Within(const Fraction &gap, const Fraction &tolerance)
{
    return gap.numerator >= 0 && gap <= tolerance;
}

Opening Swapped(const Opening &measured)
{
    Opening swapped = measured;
    std::swap(swapped.widthMm, swapped.heightMm);
    std::swap(swapped.width, swapped.height);
    return swapped;
}

} // namespace

std::optional<Opening> StoredOpening(const catalogue::RoughOpening &opening)
{
    RowFigures own;
    return FiguresOf(opening, own).millimetres;
}

std::optional<SizeGaps> GapsTo(const Opening &measured, const catalogue::RoughOpening &row)
{
    RowFigures own;
    const std::optional<ExactGaps> gaps = Gaps(measured, FiguresOf(row, own));
    if (!gaps)
        return std::nullopt;
    return SizeGaps{ToDouble(gaps->width), ToDouble(gaps->height)};
}

std::optional<double> FigureDisagreementMm(const catalogue::RoughOpening &row)
{
    RowFigures own;
    return FiguresOf(row, own).disagreementMm;
}

messages::Message DisagreementWarning(double differenceMm)
{
    return messages::Message(MeasureMessage::FiguresDisagree)
        .with("difference", std::to_string(std::lround(differenceMm)));
}

std::vector<FitMatch> FindFittingSizes(const FitQuery &query)
{
    struct Candidate
    {
        FitMatch match;
        Fraction rowSum;
    };
    std::vector<Candidate> found;
    const std::optional<Fraction> tolerance = FromDouble(query.toleranceMm);
    if (!tolerance || tolerance->numerator < 0)
        return {};
    for (const catalogue::BrandEntry &line : catalogue::Brands()) {
        if (!query.brand.empty() && line.brand != query.brand)
            continue;
        for (const catalogue::TypeEntry &type : line.types) {
            if (!query.windowType.empty() && type.windowType != query.windowType)
                continue;
            for (catalogue::SizeCode size : type.sizes) {
                const catalogue::RoughOpening *opening = catalogue::FindRoughOpening(line.brand, type.windowType, size);
                if (!opening)
                    continue;
                RowFigures own;
                const RowFigures &figures = FiguresOf(*opening, own);
                const std::optional<ExactGaps> gaps = Gaps(query.measured, figures);
                if (gaps && Within(gaps->width, *tolerance) && Within(gaps->height, *tolerance))
                    found.push_back({{&line, &type, size, opening, ToDouble(gaps->width),
                                      ToDouble(gaps->height), figures.disagreementMm},
                                     gaps->rowSum});
            }
        }
    }
    // The total gap is the measured sum less the row's sum, so the largest
    // row sum is the nearest; exact sums keep equal totals in catalogue order.
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        return a.rowSum > b.rowSum;
    });
    std::vector<FitMatch> matches;
    matches.reserve(found.size());
    for (const Candidate &candidate : found)
        matches.push_back(candidate.match);
    return matches;
}

FitAnswer AnswerFit(const FitQuery &query)
{
    FitAnswer answer;
    answer.matches = FindFittingSizes(query);
    if (!answer.matches.empty())
        return answer;
    FitQuery swapped = query;
    swapped.measured = Swapped(query.measured);
    answer.swappedFits = FindFittingSizes(swapped).size();
    if (answer.swappedFits > 0)
        answer.swappedHint = SwappedHint(query.measured, answer.swappedFits);
    return answer;
}

messages::Message SwappedHint(const Opening &measured, std::size_t count)
{
    auto text = [](const MeasuredLength &length, double mm) {
        return length.text.empty() ? std::to_string(std::lround(mm)) + " mm" : length.text;
    };
    return messages::Message(count == 1 ? MeasureMessage::SwappedFitsOne : MeasureMessage::SwappedFitsMany)
        .with("swapped", text(measured.height, measured.heightMm) + " x " +
                             text(measured.width, measured.widthMm))
        .with("count", std::to_string(count));
}

} // namespace measure

// The fit search: every offered size, in catalogue order, held against the
// measured opening by the figure published in the unit it was measured in.
#include "measure/Fit.h"
#include "measure/ExactLength.h"

#include <algorithm>
#include <cmath>

namespace catalogue {
namespace detail {

namespace {

// Euclid's algorithm. Gcd(0, d) gives d, so Reduced turns a zero length into 0/1.
Wide Gcd(Wide a, Wide b)
{
    if (a < 0)
        a = -a;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r < 0 ? -r : r;
    }
    return a;
}

} // namespace

Fraction Reduced(Wide numerator, Wide denominator)
{
    // The sign has to sit on the numerator: Compare multiplies by the denominators as they are,
    // and a negative one would turn its answer round.
    if (denominator < 0)
        numerator = -numerator, denominator = -denominator;
    const Wide divisor = Gcd(numerator, denominator);
    // Skips the division when there is nothing to cancel, and when both parts are 0 and the
    // divisor is 0 too.
    if (divisor > 1)
        numerator /= divisor, denominator /= divisor;
    return {numerator, denominator};
}

Fraction Difference(const Fraction &a, const Fraction &b)
{
    // For 9271/10 less 927/1 this is (9271 - 9270) / 10 = 1/10 mm. Reducing each result keeps the
    // next cross products small.
    return Reduced(a.numerator * b.denominator - b.numerator * a.denominator,
                   a.denominator * b.denominator);
}

Fraction Sum(const Fraction &a, const Fraction &b)
{
    return Reduced(a.numerator * b.denominator + b.numerator * a.denominator,
                   a.denominator * b.denominator);
}

int Compare(const Fraction &a, const Fraction &b)
{
    // Multiplying across keeps the order because both denominators are positive: 251/10 against
    // 25/1 becomes 251 against 250.
    const Wide left = a.numerator * b.denominator;
    const Wide right = b.numerator * a.denominator;
    return left < right ? -1 : left > right ? 1 : 0;
}

Fraction Absolute(const Fraction &a)
{
    return {a.numerator < 0 ? -a.numerator : a.numerator, a.denominator};
}

double ToDouble(const Fraction &a)
{
    // Both parts stay below 2^53 for every length the parsers hand out, so
    // each converts exactly and the division rounds once.
    return double(a.numerator) / double(a.denominator);
}

std::optional<Fraction> FromDouble(double mm)
{
    // Written as a negated <= so that NaN, which fails every comparison, is turned away as well.
    // It has to come before llround, which has no defined result for NaN or for values too large
    // for its type.
    if (!(std::abs(mm) <= 1e6))
        return std::nullopt;
    return Reduced(Wide(std::llround(mm * 1e6)), 1000000);
}

std::optional<Fraction> MillimetresOf(const MeasuredLength &length, double fallbackMm)
{
    // A denominator of 0 marks a length that was not typed, so its double is all there is to go
    // by.
    if (length.denominator <= 0)
        return FromDouble(fallbackMm);
    // An inch is 254/10 mm, so 73/2 inches become 18542/20, reduced to 9271/10, or 927.1 mm. The
    // numerator is widened first so that the product is not formed in 64 bits.
    if (length.unit == MeasureUnit::Inches)
        return Reduced(Wide(length.numerator) * 254, Wide(length.denominator) * 10);
    return Reduced(length.numerator, length.denominator);
}

} // namespace detail

namespace {

using detail::Fraction;

// A row's figures, each direction in both units where the text gives it.
struct RowFigures
{
    std::optional<Opening> inches;      // the feet-and-inches text, when it is an opening
    std::optional<Opening> millimetres; // the millimetre text
};

RowFigures ReadFigures(const RoughOpening &row)
{
    return {ParseOpening(row.feetInches, MeasureUnit::Inches).opening, StoredOpening(row)};
}

// The table's figures are read once, on first use, in the table's order.
const std::vector<RowFigures> &TableFigures()
{
    // A local static is initialised once, even when several threads arrive together. Entry i
    // belongs to RoughOpeningRows()[i], and FiguresOf relies on that when it uses one index for
    // both.
    static const std::vector<RowFigures> figures = [] {
        std::vector<RowFigures> all;
        for (const RoughOpeningRow &row : RoughOpeningRows())
            all.push_back(ReadFigures(row.opening));
        return all;
    }();
    return figures;
}

// The figures of a row of the table; texts from elsewhere are read into own.
const RowFigures &FiguresOf(const RoughOpening &opening, RowFigures &own)
{
    const std::span<const RoughOpeningRow> rows = RoughOpeningRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are recognised by address, not by content, so a copy of a table row is parsed
        // afresh into own. The result may therefore refer to own, which the caller must keep alive
        // as long as it uses the figures.
        if (&rows[i].opening == &opening)
            return TableFigures()[i];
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
    const std::optional<Fraction> length = detail::MillimetresOf(measured, measuredMm);
    const bool inInches = measured.denominator > 0 && measured.unit == MeasureUnit::Inches;
    // An inch measurement falls back to the millimetre figures when the row's feet-and-inches text
    // did not parse. An opening without typed lengths counts as millimetres here.
    const std::optional<Opening> &row = inInches && inches ? inches : millimetres;
    if (!length || !row)
        return std::nullopt;
    const std::optional<Fraction> rowLength = detail::MillimetresOf(
        width ? row->width : row->height, width ? row->widthMm : row->heightMm);
    if (!rowLength)
        return std::nullopt;
    // Set only on success, so Gaps reads the two row figures only after both directions have given
    // a gap.
    figure = *rowLength;
    return detail::Difference(*length, *rowLength);
}

std::optional<ExactGaps> Gaps(const Opening &measured, const RowFigures &row)
{
    Fraction rowWidth;
    Fraction rowHeight;
    // Each direction picks its own unit, so a width typed in inches and a height typed in
    // millimetres are held against different texts of the same row.
    const auto width =
        DirectionGap(measured.width, measured.widthMm, row.inches, row.millimetres, true, rowWidth);
    const auto height = DirectionGap(measured.height, measured.heightMm, row.inches,
                                     row.millimetres, false, rowHeight);
    if (!width || !height)
        return std::nullopt;
    return ExactGaps{*width, *height, detail::Sum(rowWidth, rowHeight)};
}

bool Within(const Fraction &gap, const Fraction &tolerance)
{
    // The denominator is positive, so the numerator alone carries the sign. Both ends count as
    // fits: a gap of 0 and a gap equal to the tolerance.
    return gap.numerator >= 0 && detail::Compare(gap, tolerance) <= 0;
}

Opening Swapped(const Opening &measured)
{
    Opening swapped = measured;
    // The doubles and the typed lengths must change places together: MillimetresOf prefers the
    // typed length, so swapping the doubles alone would leave a typed opening comparing as before.
    std::swap(swapped.widthMm, swapped.heightMm);
    std::swap(swapped.width, swapped.height);
    return swapped;
}

} // namespace

std::optional<Opening> StoredOpening(const RoughOpening &opening)
{
    return ParseOpening(opening.millimetres, MeasureUnit::Millimetres).opening;
}

std::optional<SizeGaps> GapsTo(const Opening &measured, const RoughOpening &row)
{
    RowFigures own;
    const std::optional<ExactGaps> gaps = Gaps(measured, FiguresOf(row, own));
    if (!gaps)
        return std::nullopt;
    return SizeGaps{detail::ToDouble(gaps->width), detail::ToDouble(gaps->height)};
}

std::optional<double> FigureDisagreementMm(const RoughOpening &row)
{
    const std::optional<Opening> millimetres = StoredOpening(row);
    const std::size_t x = row.feetInches.find('x');
    if (!millimetres || x == std::string_view::npos)
        return std::nullopt;
    // Each direction where the feet-and-inches text says its unit: the bay
    // rows' widths are readable although their heights are not.
    std::optional<Fraction> largest;
    // Split at the first x, width before it and height after it, in the same order as the two
    // arrays below.
    const std::string_view parts[] = {row.feetInches.substr(0, x), row.feetInches.substr(x + 1)};
    const MeasuredLength *stored[] = {&millimetres->width, &millimetres->height};
    const double storedMm[] = {millimetres->widthMm, millimetres->heightMm};
    for (int i = 0; i < 2; ++i) {
        const std::optional<MeasuredLength> inches = detail::ReadMarkedLength(parts[i]);
        if (!inches)
            continue;
        const auto a = detail::MillimetresOf(*inches, 0);
        const auto b = detail::MillimetresOf(*stored[i], storedMm[i]);
        if (!a || !b)
            continue;
        // The sign is dropped so that either text may be the larger. A width of 2'-6" is 762 mm;
        // beside a stored 707 it differs by 55.
        const Fraction difference = detail::Absolute(detail::Difference(*a, *b));
        if (!largest || detail::Compare(difference, *largest) > 0)
            largest = difference;
    }
    const auto threshold = detail::FromDouble(DisagreementThresholdMm);
    // Exactly 2 mm still counts as agreement. An empty largest means that neither direction could
    // be compared, which also gives nullopt.
    if (!largest || detail::Compare(*largest, *threshold) <= 0)
        return std::nullopt;
    return detail::ToDouble(*largest);
}

Message DisagreementWarning(double differenceMm)
{
    return Message(MessageId::FiguresDisagree)
        .with("difference", std::to_string(std::lround(differenceMm)));
}

std::vector<FitMatch> FindFittingSizes(const FitQuery &query)
{
    struct Candidate
    {
        // The match holds its gaps as rounded doubles, so the exact row sum travels beside it for
        // the sort.
        FitMatch match;
        Fraction rowSum;
    };
    std::vector<Candidate> found;
    const std::optional<Fraction> tolerance = detail::FromDouble(query.toleranceMm);
    // A negative, NaN or out-of-range tolerance matches nothing, while 0 still admits exact fits.
    if (!tolerance || tolerance->numerator < 0)
        return {};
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
                RowFigures own;
                const std::optional<ExactGaps> gaps =
                    Gaps(query.measured, FiguresOf(*opening, own));
                // The test runs on the exact fractions; they become doubles only for the match
                // that is handed out.
                if (gaps && Within(gaps->width, *tolerance) && Within(gaps->height, *tolerance))
                    found.push_back(
                        {{&line, &type, size, opening, detail::ToDouble(gaps->width),
                          detail::ToDouble(gaps->height), FigureDisagreementMm(*opening)},
                         gaps->rowSum});
            }
        }
    }
    // The total gap is the measured sum less the row's sum, so the largest
    // row sum is the nearest; exact sums keep equal totals in catalogue order.
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        // The comparison must be strict: equal sums then count as ties, which stable_sort leaves
        // in the order they were found. Against a measured sum of 2200, row sums of 2190 and 2180
        // mean total gaps of 10 and 20, so 2190 goes first.
        return detail::Compare(a.rowSum, b.rowSum) > 0;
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
    // Copying the query keeps the tolerance and the brand and type filters, so the swapped count
    // answers the same question.
    FitQuery swapped = query;
    swapped.measured = Swapped(query.measured);
    answer.swappedFits = FindFittingSizes(swapped).size();
    // Takes the opening as measured, not the swapped one, because SwappedHint turns the order
    // round itself.
    if (answer.swappedFits > 0)
        answer.swappedHint = SwappedHint(query.measured, answer.swappedFits);
    return answer;
}

Message SwappedHint(const Opening &measured, std::size_t count)
{
    auto text = [](const MeasuredLength &length, double mm) {
        return length.text.empty() ? std::to_string(std::lround(mm)) + " mm" : length.text;
    };
    // Height is printed before width: an opening typed as 48 x 36 1/2 reads "36 1/2 x 48" in the
    // hint.
    return Message(count == 1 ? MessageId::SwappedFitsOne : MessageId::SwappedFitsMany)
        .with("swapped", text(measured.height, measured.heightMm) + " x " +
                             text(measured.width, measured.widthMm))
        .with("count", std::to_string(count));
}

} // namespace catalogue

// Feeds arbitrary texts to the parsers of a measured opening and of a
// tolerance, and every opening they accept to the fit search. A text gives
// either an opening or a message, never both; what is accepted lies within
// the limits, its exact lengths agree with its millimetres and the measure
// used is the smallest; a message quotes only valid UTF-8; blanks around a
// text change nothing; and the search answers with fitting sizes only,
// nearest first, each with the gaps and warning the catalogue gives for it.
#include "FuzzSupport.h"

#include "measure/Fit.h"

#include <cmath>
#include <string>

using namespace catalogue;
using namespace measure;

namespace {

std::string g_opening, g_tolerance;
MeasureUnit g_unit = MeasureUnit::Inches;

std::string context()
{
    return "opening " + fuzz::Printable(g_opening) + ", tolerance " + fuzz::Printable(g_tolerance) +
           (g_unit == MeasureUnit::Inches ? ", in inches" : ", in millimetres");
}

bool Same(const OpeningParse &a, const OpeningParse &b)
{
    if (a.opening.has_value() != b.opening.has_value() || a.error != b.error)
        return false;
    return a.measuresNote == b.measuresNote && a.widthUsed == b.widthUsed &&
           a.heightUsed == b.heightUsed &&
           (!a.opening || (a.opening->widthMm == b.opening->widthMm &&
                           a.opening->heightMm == b.opening->heightMm &&
                           a.opening->width.text == b.opening->width.text &&
                           a.opening->height.text == b.opening->height.text));
}

// The exact length and the millimetres the opening gives agree.
void CheckLength(const MeasuredLength &length, double mm)
{
    FUZZ_CHECK(length.denominator > 0 && length.numerator > 0);
    FUZZ_CHECK(!length.text.empty() && fuzz::ValidUtf8(length.text));
    const double exact = double(length.numerator) / double(length.denominator) *
                         (length.unit == MeasureUnit::Inches ? 25.4 : 1.0);
    FUZZ_CHECK(std::abs(exact - mm) <= 1e-9 * mm);
}

void CheckSearch(const Opening &measured, double tolerance)
{
    const std::vector<FitMatch> matches = FindFittingSizes({measured, tolerance});
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const FitMatch &m = matches[i];
        FUZZ_CHECK(m.opening == FindRoughOpening(m.brand->brand, m.type->windowType, m.size));
        FUZZ_CHECK(m.widthGapMm >= 0 && m.widthGapMm <= tolerance + 1e-6);
        FUZZ_CHECK(m.heightGapMm >= 0 && m.heightGapMm <= tolerance + 1e-6);
        const std::optional<SizeGaps> gaps = GapsTo(measured, *m.opening);
        FUZZ_CHECK(gaps);
        FUZZ_CHECK(gaps->widthGapMm == m.widthGapMm && gaps->heightGapMm == m.heightGapMm);
        FUZZ_CHECK(m.disagreementMm == FigureDisagreementMm(*m.opening));
        if (i > 0)
            FUZZ_CHECK(matches[i - 1].totalGapMm() <= m.totalGapMm() + 1e-6);
    }
    const FitAnswer answer = AnswerFit({measured, tolerance});
    FUZZ_CHECK(answer.matches.size() == matches.size());
    FUZZ_CHECK(answer.swappedHint.empty() == (!matches.empty() || answer.swappedFits == 0));
    FUZZ_CHECK(matches.empty() || answer.swappedFits == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::TextReader reader(data, size);
    g_opening = reader.text();
    g_tolerance = reader.text();
    g_unit = reader.byte() == 'm' ? MeasureUnit::Millimetres : MeasureUnit::Inches;

    const OpeningParse opening = ParseOpening(g_opening, g_unit);
    FUZZ_CHECK(opening.opening.has_value() == opening.error.empty());
    FUZZ_CHECK(fuzz::SaidWell(opening.error) && fuzz::SaidWell(opening.measuresNote));
    FUZZ_CHECK(Same(opening, ParseOpening(g_opening, g_unit)));
    FUZZ_CHECK(Same(opening, ParseOpening(" " + g_opening + "\t", g_unit)));
    if (opening.opening) {
        const Opening o = *opening.opening;
        FUZZ_CHECK(std::isfinite(o.widthMm) && o.widthMm > 0 && o.widthMm <= MaxOpeningMm);
        FUZZ_CHECK(std::isfinite(o.heightMm) && o.heightMm > 0 && o.heightMm <= MaxOpeningMm);
        CheckLength(o.width, o.widthMm);
        CheckLength(o.height, o.heightMm);
        FUZZ_CHECK(opening.widthMeasures >= 1 && opening.widthMeasures <= MaxMeasures);
        FUZZ_CHECK(opening.heightMeasures >= 1 && opening.heightMeasures <= MaxMeasures);
        FUZZ_CHECK(opening.widthUsed >= 0 && opening.widthUsed < opening.widthMeasures);
        FUZZ_CHECK(opening.heightUsed >= 0 && opening.heightUsed < opening.heightMeasures);
        FUZZ_CHECK(opening.measuresNote.empty() ==
                   (opening.widthMeasures == 1 && opening.heightMeasures == 1));
    }

    const ToleranceParse tolerance = ParseTolerance(g_tolerance);
    FUZZ_CHECK(tolerance.toleranceMm.has_value() == tolerance.error.empty());
    FUZZ_CHECK(fuzz::SaidWell(tolerance.error));
    if (tolerance.toleranceMm)
        FUZZ_CHECK(*tolerance.toleranceMm >= 0 && *tolerance.toleranceMm <= MaxToleranceMm);

    if (opening.opening)
        CheckSearch(*opening.opening, tolerance.toleranceMm.value_or(DefaultToleranceMm));
    return 0;
}

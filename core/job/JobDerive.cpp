// What the catalogue derives from an opening: its rough opening, the gaps
// and the warnings, and how they are written.
#include "job/Job.h"

#include "job/JobMessages.h"
#include "job/JobRules.h"
#include "measure/Diagonals.h"
#include "measure/Fit.h"
#include "measure/OpeningParser.h"
#include "support/Text.h"

#include <cmath>
#include <cstdlib>

namespace job {
namespace {

namespace msg = jobmessages;
using support::Trimmed;

// The out-of-square warning, when the diagonals say so.
void WarnOutOfSquare(std::vector<messages::Message> &warnings, const JobOpening &opening)
{
    if (Trimmed(opening.diagonals).empty())
        return;
    const measure::DiagonalsParse parse = measure::ParseDiagonals(opening.diagonals, DiagonalsUnit(opening));
    if (!parse.diagonals)
        return; // CheckOpening says what is wrong with them
    if (const std::optional<double> difference = measure::OutOfSquareMm(*parse.diagonals))
        warnings.push_back(measure::OutOfSquareWarning(*parse.diagonals, *difference));
}

// Gaps are shown to a tenth of a millimetre, and judged as shown: an opening
// does not read as too small by an amount the page would show as 0.
double Tenths(double mm)
{
    return std::round(mm * 10.0);
}

// What the catalogue says about the opening's size, and its warnings.
DerivedOpening DeriveSize(const JobOpening &opening)
{
    DerivedOpening derived;
    measure::OpeningParse parse = measure::ParseOpening(opening.measured, opening.unit);
    derived.measured = parse.opening;
    derived.measuresNote = std::move(parse.measuresNote);
    if (!opening.size) {
        derived.warnings.push_back(msg::NoSizeChosen());
        return derived;
    }
    if (!FindListedSize(*opening.size))
        return derived; // CheckOpening says what is wrong with it
    derived.roughOpening =
        catalogue::FindRoughOpening(opening.size->line, opening.size->type, opening.size->size);
    if (!derived.roughOpening) {
        derived.warnings.push_back(msg::NoRoughOpeningListed());
        return derived;
    }
    if (derived.measured)
        derived.gaps = measure::GapsTo(*derived.measured, *derived.roughOpening);
    if (derived.gaps) {
        const double width = Tenths(derived.gaps->widthGapMm);
        const double height = Tenths(derived.gaps->heightGapMm);
        if (width < 0)
            derived.warnings.push_back(msg::SizeWider(GapText(-derived.gaps->widthGapMm)));
        if (height < 0)
            derived.warnings.push_back(msg::SizeHigher(GapText(-derived.gaps->heightGapMm)));
        const std::string tolerance = GapText(measure::DefaultToleranceMm);
        if (width > Tenths(measure::DefaultToleranceMm))
            derived.warnings.push_back(
                msg::WidthGapOverTolerance(GapText(derived.gaps->widthGapMm), tolerance));
        if (height > Tenths(measure::DefaultToleranceMm))
            derived.warnings.push_back(
                msg::HeightGapOverTolerance(GapText(derived.gaps->heightGapMm), tolerance));
    }
    if (const std::optional<double> difference = measure::FigureDisagreementMm(*derived.roughOpening))
        derived.warnings.push_back(measure::DisagreementWarning(*difference));
    return derived;
}

} // namespace

DerivedOpening Derive(const JobOpening &opening)
{
    DerivedOpening derived = DeriveSize(opening);
    WarnOutOfSquare(derived.warnings, opening);
    return derived;
}

// Written by hand rather than with printf or to_chars: the result must not
// follow the C locale a toolkit may have set, and must be the same in every
// build of the catalogue.
std::string GapText(double gapMm)
{
    const long long tenths = std::llround(gapMm * 10.0);
    const long long size = std::llabs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(size / 10);
    if (size % 10 != 0)
        text += "." + std::to_string(size % 10);
    return text;
}

std::string WarningText(const std::vector<messages::Message> &warnings, messages::Language language)
{
    std::string text;
    for (const messages::Message &warning : warnings) {
        if (!text.empty())
            text += "; ";
        text += messages::Say(warning, language);
    }
    return text;
}

} // namespace job

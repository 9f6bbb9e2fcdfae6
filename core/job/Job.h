// A builder's job: every opening of a house, measured with a tape, each with
// the size chosen for it, kept as the window schedule an order is made from.
// What a person enters is kept as typed; everything the catalogue knows about
// an opening (its rough-opening texts, gaps and warnings) is derived here,
// fresh, every time it is asked for, and never stored by hand.
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "measure/Diagonals.h"
#include "measure/Fit.h"
#include "messages/Message.h"
#include "catalogue/catalogue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace job {

inline constexpr int MinQuantity = 1;
inline constexpr int MaxQuantity = 999;

// The size chosen for an opening, as the catalogue lists spell it.
struct ChosenSize
{
    std::string line; // "WEATHER SEAL", "INTEGRITY"
    std::string type;
    std::string size;

    friend bool operator==(const ChosenSize &, const ChosenSize &) = default;
};

// One opening as the builder entered it.
struct JobOpening
{
    std::string mark;                       // "W1": unique within its job, whatever the letter case
    std::string location;                   // free text: "Kitchen, north wall"
    std::string measured;                   // as typed: "36 1/2 x 48"
    measure::MeasureUnit unit = measure::MeasureUnit::Inches; // for a measurement that does not say its unit
    int quantity = 1;
    std::optional<ChosenSize> size; // none yet
    std::string note;
    // The two diagonals as typed ("60 1/4 / 60 1/2"); empty when not measured.
    std::string diagonals;

    friend bool operator==(const JobOpening &, const JobOpening &) = default;
};

struct Job
{
    std::string name;
    std::string site;                 // the site address
    std::vector<JobOpening> openings; // in the builder's order

    friend bool operator==(const Job &, const Job &) = default;
};

// The fields of an opening or a job, named as the job file's columns name them.
enum class JobField {
    Job,
    Site,
    Mark,
    Location,
    MeasuredOpening,
    Unit,
    Quantity,
    ProductLine,
    Type,
    Size,
    Note,
    Diagonals,
    RoughOpeningFeetInches,
    RoughOpeningMillimetres,
    WidthGap,
    HeightGap,
    Warning,
};
inline constexpr int JobFieldCount = 17;
std::string_view JobFieldName(JobField field); // "Measured opening"

// Something that keeps an opening or a job from being stored or written.
struct FieldProblem
{
    JobField field;
    messages::Message message; // "is empty", "must be a whole number from 1 to 999"
};

// The unit's text in the job file and the page: "in" or "mm".
std::string_view UnitText(measure::MeasureUnit unit);
std::optional<measure::MeasureUnit> ParseUnit(std::string_view text); // "in", "mm", any letter case
// "1" ... "999" (blanks around it allowed); nullopt for anything else.
std::optional<int> ParseQuantity(std::string_view text);

// The form a mark is compared in: "w1" for "W1", " w1 " and "w1". Two marks
// with the same key cannot be in one job.
std::string MarkKey(std::string_view mark);

// An opening from the texts of its entered fields as typed (a file's row, a
// page's form), each asked for by its field: a unit other than "in" or "mm"
// is kept as inches and a quantity outside 1-999 as 0, for CheckOpening with
// the unit's text to report; a size is chosen when any of its three fields
// is filled.
JobOpening OpeningFromCells(const std::function<std::string(JobField)> &cell);

// Everything wrong with an opening taken on its own, field by field: an
// empty or multi-line mark, a measurement the fit parser cannot read, a
// quantity out of range, a line, type or size the catalogue does not list,
// diagonals that are not two lengths or cannot be the measured opening's.
// Empty when the opening can be stored. Marks are checked against each other
// by the job (FindDuplicateMarks).
std::vector<FieldProblem> CheckOpening(const JobOpening &opening);
// The same for an opening whose unit is still text as typed (a file's cell,
// a form's field): a unit other than "in" or "mm" is a problem, and the
// measurement, which can only be read in its unit, is then not judged.
std::vector<FieldProblem> CheckOpening(const JobOpening &opening, std::string_view unitText);
// The job's own fields: a name is needed.
std::vector<FieldProblem> CheckJobFields(std::string_view name, std::string_view site);

// Pairs of openings (by index, later one second) whose marks share a key.
struct DuplicateMark
{
    std::size_t first;
    std::size_t duplicate;
};
std::vector<DuplicateMark> FindDuplicateMarks(const std::vector<JobOpening> &openings);

// What the catalogue says about an opening.
struct DerivedOpening
{
    std::optional<measure::Opening> measured;            // nullopt when the text cannot be read
    messages::Message measuresNote;                       // which of several measures was used, or none
    const catalogue::RoughOpening *roughOpening = nullptr; // the chosen size's stored texts; nullptr for none
    std::optional<measure::SizeGaps> gaps;               // measured - rough opening, when both are known
    std::vector<messages::Message> warnings;              // short plain sentences, in a fixed order

    std::string_view feetInches() const { return roughOpening ? roughOpening->feetInches : ""; }
    std::string_view millimetres() const { return roughOpening ? roughOpening->millimetres : ""; }
};
// Warnings, in this order: no size chosen yet; the catalogue lists no rough
// opening for the size; the size is wider or higher than the measurement;
// the size leaves more than the default tolerance of gap in width or height;
// the size's two catalogue figures disagree; the opening is out of square
// (whatever its size, so this one last).
DerivedOpening Derive(const JobOpening &opening);

// A gap as the job file and the page show it: millimetres to one decimal,
// without a trailing ".0" ("12", "3.5", "-4").
std::string GapText(double gapMm);
// The warnings of one opening as one text ("; " between them).
std::string WarningText(const std::vector<messages::Message> &warnings, messages::Language language);

// The mark proposed for the next opening: the last mark's prefix with its
// number one higher ("W3" -> "W4", "PW-1" -> "PW-2", "W09" -> "W10"), "W1"
// for the first opening, and never a mark the job already uses.
std::string NextMark(const std::vector<std::string> &marks);

// How many windows of each size to order, in catalogue order (line, type,
// size as the lists offer them); openings without a size are counted apart.
struct OrderLine
{
    const catalogue::BrandEntry *line;
    const catalogue::TypeEntry *type;
    catalogue::SizeCode size;
    int quantity;
};
struct OrderSummary
{
    std::vector<OrderLine> lines;
    int unsizedOpenings = 0; // openings with no size chosen yet
    int unsizedQuantity = 0; // their windows
};
OrderSummary SummariseOrder(const std::vector<JobOpening> &openings);

} // namespace job

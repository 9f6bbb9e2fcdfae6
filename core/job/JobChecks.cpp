// What an opening and a job may hold: every field checked, each problem
// named by its field.
#include "job/Job.h"

#include "job/JobMessages.h"
#include "job/JobRules.h"
#include "measure/Diagonals.h"
#include "measure/OpeningParser.h"
#include "support/Text.h"

#include <algorithm>
#include <array>

namespace job {
namespace {

namespace msg = jobmessages;
using support::Trimmed;

// One text per JobField in the enum's order, since JobFieldName uses the enumerator's value as the
// index: JobField::Unit is 5 and picks "Unit". A field added or moved in the enum has to move here
// too. The texts are also the column names in the job file's header, so changing one changes the
// file format.
constexpr std::array<std::string_view, JobFieldCount> FieldNames = {
    "Job",
    "Site",
    "Mark",
    "Location",
    "Measured opening",
    "Unit",
    "Quantity",
    "Product line",
    "Type",
    "Size",
    "Note",
    "Diagonals",
    "Rough opening (feet-inches)",
    "Rough opening (mm)",
    "Width gap (mm)",
    "Height gap (mm)",
    "Warning",
};

enum class Lines { One, Many };

// A problem with the characters of a free text, or none:
// C0 and C1 control characters and DEL are not text. Tabs may stand in any
// text of many lines; line breaks only there.
messages::Message TextProblem(std::string_view text, Lines lines)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 a C1 control character is two bytes, 0xc2 and then 0x80 to 0x9f. 0xc2 alone
        // proves nothing: 0xc2 0xa0 is a no-break space and passes. The size is tested first so
        // that a text ending in 0xc2 is not read past its end.
        const bool c1 = c == 0xc2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9f;
        if (c == '\r' || c == '\n') {
            if (lines == Lines::One)
                return msg::NotOneLine();
        } else if (c == '\t') {
            if (lines == Lines::One)
                return msg::ControlCharacter();
        } else if (c < 0x20 || c == 0x7f || c1) {
            return msg::ControlCharacter();
        }
    }
    return {};
}

// Adds at most one problem for the field, because TextProblem stops at the first character it
// refuses.
void CheckText(std::vector<FieldProblem> &problems, JobField field, std::string_view text,
               Lines lines)
{
    messages::Message problem = TextProblem(text, lines);
    if (!problem.empty())
        problems.push_back({field, std::move(problem)});
}

void CheckSize(std::vector<FieldProblem> &problems, const ChosenSize &size)
{
    // With a part missing, each empty part gets its own problem. A filled line is still looked up,
    // as that needs nothing else, but a filled type or size is not judged without the parts around
    // it. A known line with an empty type and some size gives one problem, on Type.
    if (size.line.empty() || size.type.empty() || size.size.empty()) {
        if (size.line.empty())
            problems.push_back({JobField::ProductLine, msg::SizeIncomplete()});
        else if (!catalogue::FindBrand(size.line))
            problems.push_back({JobField::ProductLine, msg::UnknownLine(size.line)});
        if (size.type.empty())
            problems.push_back({JobField::Type, msg::SizeIncomplete()});
        if (size.size.empty())
            problems.push_back({JobField::Size, msg::SizeIncomplete()});
        return;
    }
    // All three parts are filled from here on. They are looked up from line to type to size,
    // stopping at the first that fails, so an unknown line does not also report its type and size.
    const catalogue::BrandEntry *line = catalogue::FindBrand(size.line);
    if (!line) {
        problems.push_back({JobField::ProductLine, msg::UnknownLine(size.line)});
        return;
    }
    if (!catalogue::FindType(*line, size.type)) {
        problems.push_back({JobField::Type, msg::UnknownType(size.line, size.type)});
        return;
    }
    if (!FindListedSize(size))
        problems.push_back({JobField::Size, msg::UnknownSize(size.line, size.type, size.size)});
}

} // namespace

std::string_view JobFieldName(JobField field)
{
    return FieldNames[static_cast<std::size_t>(field)];
}

std::string_view UnitText(measure::MeasureUnit unit)
{
    return unit == measure::MeasureUnit::Millimetres ? "mm" : "in";
}

std::optional<measure::MeasureUnit> ParseUnit(std::string_view text)
{
    text = Trimmed(text);
    if (support::EqualsIgnoringCase(text, "in"))
        return measure::MeasureUnit::Inches;
    if (support::EqualsIgnoringCase(text, "mm"))
        return measure::MeasureUnit::Millimetres;
    return std::nullopt;
}

std::optional<int> ParseQuantity(std::string_view text)
{
    text = Trimmed(text);
    // At most nine characters, so that value cannot overflow an int: 999999999 still fits in 32
    // bits. Leading zeros count towards the nine, and "007" reads as 7.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        // Signs and points are refused here as well, so "+5" and "2.0" are no quantities.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < MinQuantity || value > MaxQuantity)
        return std::nullopt;
    return value;
}

JobOpening OpeningFromCells(const std::function<std::string(JobField)> &cell)
{
    JobOpening opening;
    opening.mark = cell(JobField::Mark);
    opening.location = cell(JobField::Location);
    opening.measured = cell(JobField::MeasuredOpening);
    opening.unit = ParseUnit(cell(JobField::Unit)).value_or(measure::MeasureUnit::Inches);
    opening.quantity = ParseQuantity(cell(JobField::Quantity)).value_or(0);
    ChosenSize size{cell(JobField::ProductLine), cell(JobField::Type), cell(JobField::Size)};
    // One filled part is enough to keep the size, so that CheckSize can report the empty ones. The
    // cells are not trimmed, so a cell holding just a blank counts as filled.
    if (!size.line.empty() || !size.type.empty() || !size.size.empty())
        opening.size = std::move(size);
    opening.note = cell(JobField::Note);
    opening.diagonals = cell(JobField::Diagonals);
    return opening;
}

// Problems are added in the order of the JobField enum, which the overload taking the unit's text
// relies on to place its own. A new check belongs at its field's place in that order.
std::vector<FieldProblem> CheckOpening(const JobOpening &opening)
{
    std::vector<FieldProblem> problems;
    // A mark of nothing but blanks counts as empty. Any other is checked untrimmed, so a line
    // break at its end is still found.
    if (Trimmed(opening.mark).empty())
        problems.push_back({JobField::Mark, msg::Empty()});
    else
        CheckText(problems, JobField::Mark, opening.mark, Lines::One);
    CheckText(problems, JobField::Location, opening.location, Lines::Many);
    if (Trimmed(opening.measured).empty()) {
        problems.push_back({JobField::MeasuredOpening, msg::Empty()});
    } else {
        measure::OpeningParse parse = measure::ParseOpening(opening.measured, opening.unit);
        if (!parse.opening)
            problems.push_back({JobField::MeasuredOpening, std::move(parse.error)});
    }
    if (opening.quantity < MinQuantity || opening.quantity > MaxQuantity)
        problems.push_back({JobField::Quantity, msg::QuantityOutOfRange(MinQuantity, MaxQuantity)});
    if (opening.size)
        CheckSize(problems, *opening.size);
    CheckText(problems, JobField::Note, opening.note, Lines::Many);
    // Blank diagonals mean none were measured, which is no problem. Otherwise they must be
    // readable on their own, and are held against the opening just when that can be read too; an
    // unreadable measurement already has its problem from above.
    if (!Trimmed(opening.diagonals).empty()) {
        const std::optional<measure::Opening> measured = measure::ParseOpening(opening.measured, opening.unit).opening;
        const measure::DiagonalsParse diagonals = measure::ParseDiagonals(opening.diagonals, DiagonalsUnit(opening));
        if (!diagonals.diagonals)
            problems.push_back({JobField::Diagonals, diagonals.error});
        else if (measured)
            if (messages::Message problem = measure::DiagonalsProblem(*diagonals.diagonals, *measured); !problem.empty())
                problems.push_back({JobField::Diagonals, std::move(problem)});
    }
    return problems;
}

std::vector<FieldProblem> CheckOpening(const JobOpening &opening, std::string_view unitText)
{
    std::vector<FieldProblem> problems = CheckOpening(opening);
    if (ParseUnit(unitText))
        return problems;
    // The measurement was read in opening.unit, which the unit's text does not confirm, so
    // whatever was found about it is dropped, including that it is empty.
    std::erase_if(problems, [](const FieldProblem &problem) {
        return problem.field == JobField::MeasuredOpening;
    });
    // Finds the first problem of a field after Unit, to keep the enum's order: with problems on
    // Mark (2) and Quantity (6), Unit (5) goes between them. When there is none, the end is
    // returned and the problem is appended.
    const auto after = std::find_if(problems.begin(), problems.end(), [](const FieldProblem &p) {
        return static_cast<int>(p.field) > static_cast<int>(JobField::Unit);
    });
    problems.insert(after, {JobField::Unit,
                            Trimmed(unitText).empty() ? msg::Empty() : msg::UnknownUnit(unitText)});
    return problems;
}

std::vector<FieldProblem> CheckJobFields(std::string_view name, std::string_view site)
{
    std::vector<FieldProblem> problems;
    if (Trimmed(name).empty())
        problems.push_back({JobField::Job, msg::Empty()});
    else
        CheckText(problems, JobField::Job, name, Lines::One);
    // The site may be empty and may have several lines, unlike the name.
    CheckText(problems, JobField::Site, site, Lines::Many);
    return problems;
}

} // namespace job

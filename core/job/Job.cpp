// The job's rules: what an opening may hold, what the catalogue derives from
// it, marks, and the order summary.
#include "job/Job.h"

#include "job/JobMessages.h"
#include "support/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>

namespace job {
namespace {

namespace msg = jobmessages;
using support::Trimmed;

// Indexed by the numeric value of JobField in JobFieldName, so the names must stand in the enum's
// order. Too many names fail to compile, but a missing one only leaves an empty text at the end,
// so add a field in both places.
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
    // Works on bytes, not characters. Bytes of 0x80 and above pass, so Korean text is accepted,
    // and the first offending byte decides which message is returned.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 the C1 controls U+0080 to U+009F are the byte pairs C2 80 to C2 9F, so the lead
        // byte alone decides nothing: C2 85 is refused, while C2 B0, the degree sign, passes.
        const bool c1 = c == 0xc2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9f;
        if (c == '\r' || c == '\n') {
            if (lines == Lines::One)
                return msg::NotOneLine();
        } else if (c == '\t') {
            // In a one-line text a tab is reported as a control character, while a line break gets
            // its own message.
            if (lines == Lines::One)
                return msg::ControlCharacter();
        } else if (c < 0x20 || c == 0x7f || c1) {
            return msg::ControlCharacter();
        }
    }
    return {};
}

void CheckText(std::vector<FieldProblem> &problems, JobField field, std::string_view text,
               Lines lines)
{
    messages::Message problem = TextProblem(text, lines);
    if (!problem.empty())
        problems.push_back({field, std::move(problem)});
}

// The catalogue's entries for a chosen size, when its lists offer it.
struct ListedSize
{
    const catalogue::BrandEntry *line = nullptr;
    const catalogue::TypeEntry *type = nullptr;
    // Position in type->sizes. SummariseOrder uses it as the last part of its sort key and to find
    // the size text again.
    std::size_t sizeIndex = 0;
};

// Succeeds only when line, type and size are all found, each looked up within the one before. The
// comparison is exact, so a size with a trailing space is not listed.
std::optional<ListedSize> FindListedSize(const ChosenSize &size)
{
    const catalogue::BrandEntry *line = catalogue::FindBrand(size.line);
    if (!line)
        return std::nullopt;
    const catalogue::TypeEntry *type = catalogue::FindType(*line, size.type);
    if (!type)
        return std::nullopt;
    // Takes the first match, so equal size texts give the same index and are added up together in
    // SummariseOrder.
    for (std::size_t i = 0; i < type->sizes.size(); ++i) {
        if (type->sizes[i] == size.size)
            return ListedSize{line, type, i};
    }
    return std::nullopt;
}

// Reports the first level that fails and stops there, because types are only known within a line
// and sizes only within a type.
void CheckSize(std::vector<FieldProblem> &problems, const ChosenSize &size)
{
    // With a part missing, each empty part gets its own problem. The line can still be judged by
    // itself: an unknown line with an empty type gives UnknownLine on the line and SizeIncomplete
    // on the type.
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

// Diagonals without a unit are in the unit the opening was measured in: a
// width typed "927 mm" with the job's unit in inches makes "1530 / 1542" mm.
measure::MeasureUnit DiagonalsUnit(const JobOpening &opening)
{
    // The width's unit speaks for the whole opening. Text that does not parse, or a width without
    // a positive denominator, falls back to the job's unit.
    const std::optional<measure::Opening> measured = measure::ParseOpening(opening.measured, opening.unit).opening;
    return measured && measured->width.denominator > 0 ? measured->width.unit : opening.unit;
}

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
    // Returns a count of tenths, not millimetres, so compare it only with zero or another Tenths
    // result. A gap of -0.04 mm rounds to zero and gives no warning; -0.06 mm rounds to -1 and
    // does.
    return std::round(mm * 10.0);
}

// What the catalogue says about the opening's size, and its warnings.
DerivedOpening DeriveSize(const JobOpening &opening)
{
    DerivedOpening derived;
    measure::OpeningParse parse = measure::ParseOpening(opening.measured, opening.unit);
    derived.measured = parse.opening;
    derived.measuresNote = std::move(parse.measuresNote);
    // The measured opening and its note are already stored at this point, so they are kept even
    // without a size.
    if (!opening.size) {
        derived.warnings.push_back(msg::NoSizeChosen());
        return derived;
    }
    if (!FindListedSize(*opening.size))
        return derived; // CheckOpening says what is wrong with it
    // Points into the catalogue's tables, which have static storage duration, so the result may
    // outlive the opening it was derived from.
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
        // A negative gap means the size needs more than was measured. The sign is turned for the
        // text, so a gap of -12.5 mm is reported as 12.5.
        if (width < 0)
            derived.warnings.push_back(msg::SizeWider(GapText(-derived.gaps->widthGapMm)));
        if (height < 0)
            derived.warnings.push_back(msg::SizeHigher(GapText(-derived.gaps->heightGapMm)));
        const std::string tolerance = GapText(measure::DefaultToleranceMm);
        // The tolerance goes through Tenths as well, so a gap that is displayed as equal to the
        // tolerance does not warn.
        if (width > Tenths(measure::DefaultToleranceMm))
            derived.warnings.push_back(
                msg::WidthGapOverTolerance(GapText(derived.gaps->widthGapMm), tolerance));
        if (height > Tenths(measure::DefaultToleranceMm))
            derived.warnings.push_back(
                msg::HeightGapOverTolerance(GapText(derived.gaps->heightGapMm), tolerance));
    }
    // Compares the catalogue's two stored texts with each other, so it runs even when the measured
    // opening could not be read and there are no gaps.
    if (const std::optional<double> difference = measure::FigureDisagreementMm(*derived.roughOpening))
        derived.warnings.push_back(measure::DisagreementWarning(*difference));
    return derived;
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
    // Accepts what UnitText writes, in either case and with blanks around it. Anything else, an
    // empty text included, gives nullopt and leaves the fallback to the caller.
    if (support::EqualsIgnoringCase(text, "in"))
        return measure::MeasureUnit::Inches;
    if (support::EqualsIgnoringCase(text, "mm"))
        return measure::MeasureUnit::Millimetres;
    return std::nullopt;
}

std::optional<int> ParseQuantity(std::string_view text)
{
    text = Trimmed(text);
    // Nine digits are at most 999,999,999, which fits a 32-bit int, so the loop cannot overflow.
    // Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        // Digits only: a sign, a decimal point or a blank inside the number makes the whole text
        // unreadable.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < MinQuantity || value > MaxQuantity)
        return std::nullopt;
    return value;
}

// The form in which marks are compared, by FindDuplicateMarks and NextMark alike: " w1 " and "W1"
// are the same mark. The stored mark itself is left as typed.
std::string MarkKey(std::string_view mark)
{
    return support::Lowered(Trimmed(mark));
}

JobOpening OpeningFromCells(const std::function<std::string(JobField)> &cell)
{
    JobOpening opening;
    opening.mark = cell(JobField::Mark);
    opening.location = cell(JobField::Location);
    opening.measured = cell(JobField::MeasuredOpening);
    // An unreadable unit becomes inches here and the original text is lost. To have it reported,
    // pass the cell's text to the CheckOpening overload that takes unitText.
    opening.unit = ParseUnit(cell(JobField::Unit)).value_or(measure::MeasureUnit::Inches);
    // Zero stands for an unreadable quantity; CheckOpening reports it as out of range as long as
    // MinQuantity is above zero.
    opening.quantity = ParseQuantity(cell(JobField::Quantity)).value_or(0);
    ChosenSize size{cell(JobField::ProductLine), cell(JobField::Type), cell(JobField::Size)};
    // One filled cell is enough to make a size, so that a half-made choice reaches CheckSize and
    // is reported. Only three empty cells mean that no size was chosen.
    if (!size.line.empty() || !size.type.empty() || !size.size.empty())
        opening.size = std::move(size);
    opening.note = cell(JobField::Note);
    opening.diagonals = cell(JobField::Diagonals);
    return opening;
}

// Problems are added in the order of the fields, from Mark to Diagonals. The overload with
// unitText relies on that order to find its insertion point, so put a new check where its field
// belongs.
std::vector<FieldProblem> CheckOpening(const JobOpening &opening)
{
    std::vector<FieldProblem> problems;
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
    if (!Trimmed(opening.diagonals).empty()) {
        const std::optional<measure::Opening> measured = measure::ParseOpening(opening.measured, opening.unit).opening;
        // Unreadable diagonals are reported by themselves; they are compared with the opening only
        // when both texts parse.
        const measure::DiagonalsParse diagonals = measure::ParseDiagonals(opening.diagonals, DiagonalsUnit(opening));
        if (!diagonals.diagonals)
            problems.push_back({JobField::Diagonals, diagonals.error});
        else if (measured)
            if (messages::Message problem = measure::DiagonalsProblem(*diagonals.diagonals, *measured); !problem.empty())
                problems.push_back({JobField::Diagonals, std::move(problem)});
    }
    return problems;
}

// For a caller that still has the unit as typed. With a readable unit it gives the same result as
// the plain check.
std::vector<FieldProblem> CheckOpening(const JobOpening &opening, std::string_view unitText)
{
    std::vector<FieldProblem> problems = CheckOpening(opening);
    if (ParseUnit(unitText))
        return problems;
    // The measured opening was judged in a fallback unit, so its problem may only follow from the
    // bad unit. The unit's problem replaces it.
    std::erase_if(problems, [](const FieldProblem &problem) {
        return problem.field == JobField::MeasuredOpening;
    });
    // Finds the first problem of a field after Unit, or the end, so the new entry keeps the list
    // in field order.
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
    CheckText(problems, JobField::Site, site, Lines::Many);
    return problems;
}

std::vector<DuplicateMark> FindDuplicateMarks(const std::vector<JobOpening> &openings)
{
    std::vector<DuplicateMark> duplicates;
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        // emplace leaves an existing entry alone, so each repeat is paired with the first opening
        // of that mark: the same mark at 0, 1 and 2 gives {0, 1} and {0, 2}. Blank marks share the
        // empty key and pair up too.
        const auto [at, inserted] = first.emplace(MarkKey(openings[i].mark), i);
        if (!inserted)
            duplicates.push_back({at->second, i});
    }
    return duplicates;
}

DerivedOpening Derive(const JobOpening &opening)
{
    DerivedOpening derived = DeriveSize(opening);
    // Runs whatever DeriveSize found, so an opening without a size can still be warned about its
    // diagonals; this warning comes last.
    WarnOutOfSquare(derived.warnings, opening);
    return derived;
}

// Written by hand rather than with printf or to_chars: the result must not
// follow the C locale a toolkit may have set, and must be the same in every
// build of the catalogue.
std::string GapText(double gapMm)
{
    // Rounding comes before the sign is chosen, so -0.04 gives "0" and not "-0". 12.34 becomes 123
    // tenths and reads "12.3"; 12.0 reads "12".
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

namespace {

// "W09" -> "W10", "99" -> "100": the digits one higher, as wide as before
// or one wider.
std::string Incremented(std::string digits)
{
    // Carries from the right: "199" turns both nines to 0 and raises the 1, giving "200". Working
    // on text keeps leading zeros and sets no limit on the length.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

} // namespace

// Continues from the last mark that is not blank, whatever the earlier ones are; with no such mark
// the result is "W1".
std::string NextMark(const std::vector<std::string> &marks)
{
    std::string prefix = "W";
    std::string number = "1";
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        const std::string_view last = Trimmed(*mark);
        if (last.empty())
            continue;
        std::size_t digits = last.size();
        while (digits > 0 && support::IsDigit(last[digits - 1]))
            --digits;
        // Everything before the trailing digits is kept as typed: "A-09" splits into "A-" and "09"
        // and leads to "A-10". A mark of digits only has an empty prefix.
        prefix = std::string(last.substr(0, digits));
        // A mark without a number was the first of its kind.
        number = Incremented(digits == last.size() ? "1" : std::string(last.substr(digits)));
        break;
    }
    std::unordered_map<std::string, bool> used;
    for (const std::string &mark : marks)
        used[MarkKey(mark)] = true;
    // Skips numbers already taken: after "W1", "W2", "W1" the first try is "W2", which is used, so
    // the result is "W3". It ends because the number keeps growing and the marks are finite.
    while (used.count(MarkKey(prefix + number)))
        number = Incremented(number);
    return prefix + number;
}

OrderSummary SummariseOrder(const std::vector<JobOpening> &openings)
{
    OrderSummary summary;
    // Keyed by the positions in the lists, so the map's order is the catalogue's.
    std::map<std::tuple<std::size_t, std::size_t, std::size_t>, int> quantities;
    for (const JobOpening &opening : openings) {
        const std::optional<ListedSize> listed =
            opening.size ? FindListedSize(*opening.size) : std::nullopt;
        // Covers both no size and a size the catalogue does not list. These openings are counted
        // apart, so their quantities are not lost from the order.
        if (!listed) {
            ++summary.unsizedOpenings;
            summary.unsizedQuantity += opening.quantity;
            continue;
        }
        // Both pointers lead into the catalogue's own tables, so subtracting the start of the
        // table gives the entry's position. This holds only while the lookups return pointers into
        // those same tables.
        const auto line = static_cast<std::size_t>(listed->line - catalogue::Brands().data());
        const auto type = static_cast<std::size_t>(listed->type - listed->line->types.data());
        quantities[{line, type, listed->sizeIndex}] += opening.quantity;
    }
    for (const auto &[key, quantity] : quantities) {
        const auto &[line, type, size] = key;
        const catalogue::BrandEntry &brand = catalogue::Brands()[line];
        const catalogue::TypeEntry &entry = brand.types[type];
        // The summary line refers to the catalogue's entries and not to the openings, so it stays
        // valid after the list of openings is gone.
        summary.lines.push_back({&brand, &entry, entry.sizes[size], quantity});
    }
    return summary;
}

} // namespace job

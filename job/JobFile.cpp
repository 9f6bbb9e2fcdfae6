// Writing and reading the job file. Reading checks the whole file before it
// hands anything out: a job comes back complete or not at all.
#include "job/JobFile.h"
#include "support/Utf8.h"

#include "support/Csv.h"
#include "job/JobMessages.h"

#include <algorithm>

namespace catalogue {
namespace {

namespace msg = jobmessages;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Header =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
    "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning";
// The columns up to Note are what a person entered; the rest is derived and
// may be left out.
constexpr std::size_t EnteredColumns = static_cast<std::size_t>(JobField::Note) + 1;

// Cells a spreadsheet would run as a formula start with one of these.
bool NeedsNeutralising(std::string_view text)
{
    return !text.empty() &&
           std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

void AppendCell(std::string &out, std::string_view text)
{
    if (NeedsNeutralising(text)) {
        std::string neutral = "'";
        neutral += text;
        csv::AppendField(out, neutral);
    } else {
        csv::AppendField(out, text);
    }
}

std::string_view Unneutralised(std::string_view text)
{
    if (!text.empty() && text.front() == '\'')
        text.remove_prefix(1);
    return text;
}

// The cells of one opening's row, in the header's order, the warnings in the
// language given.
std::vector<std::string> RowCells(const Job &job, const JobOpening &opening, Language language)
{
    const DerivedOpening derived = Derive(opening);
    return {
        job.name,
        job.site,
        opening.mark,
        opening.location,
        opening.measured,
        std::string(UnitText(opening.unit)),
        std::to_string(opening.quantity),
        opening.size ? opening.size->line : std::string(),
        opening.size ? opening.size->type : std::string(),
        opening.size ? opening.size->size : std::string(),
        opening.note,
        std::string(derived.feetInches()),
        std::string(derived.millimetres()),
        derived.gaps ? GapText(derived.gaps->widthGapMm) : std::string(),
        derived.gaps ? GapText(derived.gaps->heightGapMm) : std::string(),
        WarningText(derived.warnings, language),
    };
}

// The line an offset is on, counting CRLF, LF and CR as line ends.
std::size_t LineAt(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

std::string_view ColumnName(std::size_t index)
{
    return JobFieldName(static_cast<JobField>(index));
}

Message SyntaxMessage(csv::SyntaxError kind)
{
    switch (kind) {
    case csv::SyntaxError::QuoteInsideField:
        return msg::QuoteInsideField();
    case csv::SyntaxError::TextAfterQuote:
        return msg::TextAfterQuote();
    case csv::SyntaxError::QuoteNeverClosed:
        break;
    }
    return msg::QuoteNeverClosed();
}

// Problems found on the way, put in line order at the end.
class Findings
{
public:
    void cell(std::size_t line, std::size_t column, const Message &what)
    {
        m_items.push_back({line, column < JobFieldCount
                                     ? msg::AtCell(line, ColumnName(column), what)
                                     : msg::AtLine(line, what)});
    }
    void line(std::size_t line, const Message &what)
    {
        m_items.push_back({line, msg::AtLine(line, what)});
    }
    bool empty() const { return m_items.empty(); }
    std::vector<Message> messages()
    {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const Item &a, const Item &b) { return a.line < b.line; });
        std::vector<Message> messages;
        messages.reserve(m_items.size());
        for (Item &item : m_items)
            messages.push_back(std::move(item.message));
        return messages;
    }

private:
    struct Item
    {
        std::size_t line;
        Message message;
    };
    std::vector<Item> m_items;
};

// The header row; false when rows cannot be read by it.
bool CheckHeader(const csv::Record &header, Findings &problems)
{
    bool good = true;
    const std::size_t found = header.fields.size();
    for (std::size_t i = 0; i < std::min<std::size_t>(found, JobFieldCount); ++i) {
        if (header.fields[i].text != ColumnName(i)) {
            problems.cell(header.fields[i].line, i,
                          msg::HeaderCell(ColumnName(i), header.fields[i].text));
            good = false;
        }
    }
    if (found < EnteredColumns) {
        problems.line(header.line, msg::HeaderMissing(ColumnName(found)));
        good = false;
    } else if (found > JobFieldCount) {
        problems.line(header.line, msg::HeaderTooLong(found, JobFieldCount));
        good = false;
    }
    return good;
}

bool IsBlank(const csv::Record &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const csv::Field &field) { return field.text.empty(); });
}

JobFileRead Read(std::string_view bytes, Message notice)
{
    JobFileRead result;
    result.notice = std::move(notice);
    if (bytes.size() > MaxJobFileBytes) {
        result.problems.push_back(msg::FileTooLarge(MaxJobFileBytes));
        return result;
    }
    std::string_view text = bytes;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    if (const std::size_t bad = utf8::FirstInvalid(text); bad != std::string_view::npos) {
        result.problems.push_back(msg::AtLine(LineAt(text, bad), msg::NotUtf8()));
        result.notUtf8 = true;
        return result;
    }

    const csv::Parse parse = csv::Read(text);
    Findings problems, warnings;
    if (parse.error)
        problems.cell(parse.error->line, parse.error->field, SyntaxMessage(parse.error->kind));
    if (parse.records.empty()) {
        if (!parse.error)
            problems.line(1, msg::EmptyFile());
        result.problems = problems.messages();
        return result;
    }
    const csv::Record &header = parse.records.front();
    if (!CheckHeader(header, problems)) {
        result.problems = problems.messages();
        return result;
    }

    Job job;
    std::size_t firstLine = 0;             // the first opening's line
    std::vector<std::size_t> markLines;    // each opening's Mark cell
    std::vector<std::size_t> openingLines; // each opening's first line
    for (std::size_t r = 1; r < parse.records.size(); ++r) {
        const csv::Record &record = parse.records[r];
        if (IsBlank(record))
            continue;
        if (job.openings.size() == MaxJobOpenings) {
            problems.line(record.line, msg::TooManyOpenings(MaxJobOpenings));
            break;
        }
        const std::size_t count = record.fields.size();
        if (count < EnteredColumns || count > header.fields.size()) {
            problems.line(record.line,
                          msg::FieldCount(count, header.fields.size(), EnteredColumns));
            continue;
        }
        const auto cell = [&](JobField field) {
            return Unneutralised(record.fields[static_cast<std::size_t>(field)].text);
        };
        const auto lineOf = [&](JobField field) {
            return record.fields[static_cast<std::size_t>(field)].line;
        };

        bool rowGood = true;
        const auto report = [&](JobField field, const Message &what) {
            problems.cell(lineOf(field), static_cast<std::size_t>(field), what);
            rowGood = false;
        };
        if (job.openings.empty() && firstLine == 0) {
            firstLine = record.line;
            job.name = cell(JobField::Job);
            job.site = cell(JobField::Site);
            for (const FieldProblem &problem : CheckJobFields(job.name, job.site))
                report(problem.field, problem.message);
        } else {
            if (cell(JobField::Job) != job.name)
                report(JobField::Job, msg::RowDisagrees(cell(JobField::Job), job.name, firstLine));
            if (cell(JobField::Site) != job.site)
                report(JobField::Site,
                       msg::RowDisagrees(cell(JobField::Site), job.site, firstLine));
        }

        JobOpening opening;
        opening.mark = cell(JobField::Mark);
        opening.location = cell(JobField::Location);
        opening.measured = cell(JobField::MeasuredOpening);
        opening.unit = ParseUnit(cell(JobField::Unit)).value_or(MeasureUnit::Inches);
        opening.quantity = ParseQuantity(cell(JobField::Quantity)).value_or(0);
        ChosenSize size{std::string(cell(JobField::ProductLine)), std::string(cell(JobField::Type)),
                        std::string(cell(JobField::Size))};
        if (!size.line.empty() || !size.type.empty() || !size.size.empty())
            opening.size = std::move(size);
        opening.note = cell(JobField::Note);
        for (const FieldProblem &problem : CheckOpening(opening, cell(JobField::Unit)))
            report(problem.field, problem.message);

        if (rowGood) {
            // The warnings may have been written in either language.
            const std::vector<std::string> fresh = RowCells(job, opening, Language::English);
            const std::string freshKorean = WarningText(Derive(opening).warnings, Language::Korean);
            constexpr auto WarningColumn = static_cast<std::size_t>(JobField::Warning);
            for (std::size_t i = EnteredColumns; i < count; ++i) {
                const std::string_view found = Unneutralised(record.fields[i].text);
                if (found.empty() || found == fresh[i] ||
                    (i == WarningColumn && found == freshKorean))
                    continue;
                warnings.cell(record.fields[i].line, i,
                              i == WarningColumn
                                  ? msg::DerivedDiffers(found, Derive(opening).warnings)
                                  : msg::DerivedDiffers(found, fresh[i]));
            }
        }
        markLines.push_back(lineOf(JobField::Mark));
        openingLines.push_back(record.line);
        job.openings.push_back(std::move(opening));
    }
    for (const DuplicateMark &duplicate : FindDuplicateMarks(job.openings)) {
        problems.cell(markLines[duplicate.duplicate], static_cast<std::size_t>(JobField::Mark),
                      msg::DuplicateMark(job.openings[duplicate.duplicate].mark,
                                         openingLines[duplicate.first]));
    }
    if (job.openings.empty() && problems.empty())
        problems.line(header.line + 1, msg::NoOpenings());

    result.warnings = warnings.messages();
    if (!problems.empty()) {
        result.problems = problems.messages();
        return result;
    }
    result.job = std::move(job);
    return result;
}

} // namespace

std::string_view JobFileHeader()
{
    return Header;
}

JobFileWrite WriteJobFile(const Job &job, Language language)
{
    JobFileWrite result;
    for (const FieldProblem &problem : CheckJobFields(job.name, job.site))
        result.problems.push_back(msg::InColumn(JobFieldName(problem.field), problem.message));
    if (job.openings.empty())
        result.problems.push_back(msg::NothingToExport());
    if (job.openings.size() > MaxJobOpenings)
        result.problems.push_back(msg::TooManyToExport(MaxJobOpenings));
    for (std::size_t i = 0; i < job.openings.size(); ++i) {
        for (const FieldProblem &problem : CheckOpening(job.openings[i]))
            result.problems.push_back(
                msg::AtOpening(i + 1, JobFieldName(problem.field), problem.message));
    }
    for (const DuplicateMark &duplicate : FindDuplicateMarks(job.openings)) {
        result.problems.push_back(
            msg::AtOpening(duplicate.duplicate + 1, JobFieldName(JobField::Mark),
                           msg::DuplicateMarkInJob(job.openings[duplicate.duplicate].mark)));
    }
    if (!result.problems.empty())
        return result;

    std::string out(ByteOrderMark);
    out += Header;
    out += "\r\n";
    for (const JobOpening &opening : job.openings) {
        bool first = true;
        for (const std::string &cell : RowCells(job, opening, language)) {
            if (!first)
                out += ',';
            first = false;
            AppendCell(out, cell);
        }
        out += "\r\n";
    }
    if (out.size() > MaxJobFileBytes) {
        result.problems.push_back(msg::ExportTooLarge(MaxJobFileBytes));
        return result;
    }
    result.bytes = std::move(out);
    return result;
}

std::string JobFileName(std::string_view jobName)
{
    std::string name;
    for (const char c : jobName) {
        const auto u = static_cast<unsigned char>(c);
        name += (u < 0x20 || u == 0x7f ||
                 std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                    ? '-'
                    : c;
    }
    // Windows refuses names that end in a dot or a blank.
    while (!name.empty() && (name.front() == ' ' || name.front() == '.'))
        name.erase(name.begin());
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    // File systems take 255 bytes; cut at a character's start.
    constexpr std::size_t MaxStem = 200;
    if (name.size() > MaxStem) {
        std::size_t cut = MaxStem;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return (name.empty() ? std::string("job") : name) + ".csv";
}

JobFileRead ReadJobFile(std::string_view bytes)
{
    return Read(bytes, {});
}

JobFileRead ReadConvertedJobFile(std::string_view utf8Text)
{
    return Read(utf8Text, msg::ConvertedFromCp949());
}

} // namespace catalogue

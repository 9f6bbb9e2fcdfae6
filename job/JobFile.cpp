// Writing and reading the job file. Reading checks the whole file before it
// hands anything out: a job comes back complete or not at all.
#include "job/JobFile.h"

#include "job/JobMessages.h"
#include "support/Csv.h"
#include "support/Text.h"
#include "support/Utf8.h"

#include <algorithm>

namespace catalogue {
namespace {

namespace msg = jobmessages;
namespace csv = support::csv;
namespace utf8 = support::utf8;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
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
std::vector<std::string> RowCells(const Job &job, const JobOpening &opening,
                                  const DerivedOpening &derived, Language language)
{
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

bool IsBlank(const csv::Record &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const csv::Field &field) { return field.text.empty(); });
}

// Reading, step by step: the bytes, their UTF-8, the CSV records, the
// header, each row as an opening with its checks and its derived cells, and
// the marks across rows. Problems and warnings are gathered as they are
// found; the job is handed out only when there is no problem at all.
class Reader
{
public:
    explicit Reader(Message notice) { m_result.notice = std::move(notice); }

    JobFileRead read(std::string_view bytes)
    {
        const std::optional<std::string_view> text = utf8Text(bytes);
        if (!text)
            return std::move(m_result);
        const csv::Parse parse = csv::Read(*text);
        if (parse.error)
            m_problems.cell(parse.error->line, parse.error->field,
                            SyntaxMessage(parse.error->kind));
        if (parse.records.empty()) {
            if (!parse.error)
                m_problems.line(1, msg::EmptyFile());
            return finished();
        }
        const csv::Record &header = parse.records.front();
        if (!headerReads(header))
            return finished();
        for (std::size_t r = 1; r < parse.records.size(); ++r) {
            const csv::Record &record = parse.records[r];
            if (IsBlank(record))
                continue;
            if (m_job.openings.size() == MaxJobOpenings) {
                m_problems.line(record.line, msg::TooManyOpenings(MaxJobOpenings));
                break;
            }
            row(record, header.fields.size());
        }
        duplicateMarks();
        if (m_job.openings.empty() && m_problems.empty())
            m_problems.line(header.line + 1, msg::NoOpenings());
        return finished();
    }

private:
    // Within the size limit, the byte-order mark taken off, and UTF-8.
    std::optional<std::string_view> utf8Text(std::string_view bytes)
    {
        if (bytes.size() > MaxJobFileBytes) {
            m_result.problems.push_back(msg::FileTooLarge(MaxJobFileBytes));
            return std::nullopt;
        }
        std::string_view text = bytes;
        if (text.starts_with(ByteOrderMark))
            text.remove_prefix(ByteOrderMark.size());
        if (const std::size_t bad = utf8::FirstInvalid(text); bad != std::string_view::npos) {
            m_result.problems.push_back(msg::AtLine(LineAt(text, bad), msg::NotUtf8()));
            m_result.notUtf8 = true;
            return std::nullopt;
        }
        return text;
    }

    // The header row; false when rows cannot be read by it.
    bool headerReads(const csv::Record &header)
    {
        bool good = true;
        const std::size_t found = header.fields.size();
        for (std::size_t i = 0; i < std::min<std::size_t>(found, JobFieldCount); ++i) {
            if (header.fields[i].text != ColumnName(i)) {
                m_problems.cell(header.fields[i].line, i,
                                msg::HeaderCell(ColumnName(i), header.fields[i].text));
                good = false;
            }
        }
        if (found < EnteredColumns) {
            m_problems.line(header.line, msg::HeaderMissing(ColumnName(found)));
            good = false;
        } else if (found > JobFieldCount) {
            m_problems.line(header.line, msg::HeaderTooLong(found, JobFieldCount));
            good = false;
        }
        return good;
    }

    // One row: the job's fields, the opening it holds, its checks and, when
    // those pass, its derived cells held against the catalogue.
    void row(const csv::Record &record, std::size_t columns)
    {
        const std::size_t count = record.fields.size();
        if (count < EnteredColumns || count > columns) {
            m_problems.line(record.line, msg::FieldCount(count, columns, EnteredColumns));
            return;
        }
        const auto cell = [&record](JobField field) {
            return Unneutralised(record.fields[static_cast<std::size_t>(field)].text);
        };
        const auto lineOf = [&record](JobField field) {
            return record.fields[static_cast<std::size_t>(field)].line;
        };
        bool rowGood = true;
        const auto report = [&](JobField field, const Message &what) {
            m_problems.cell(lineOf(field), static_cast<std::size_t>(field), what);
            rowGood = false;
        };

        if (m_job.openings.empty() && m_firstLine == 0) {
            m_firstLine = record.line;
            m_job.name = cell(JobField::Job);
            m_job.site = cell(JobField::Site);
            for (const FieldProblem &problem : CheckJobFields(m_job.name, m_job.site))
                report(problem.field, problem.message);
        } else {
            if (cell(JobField::Job) != m_job.name)
                report(JobField::Job,
                       msg::RowDisagrees(cell(JobField::Job), m_job.name, m_firstLine));
            if (cell(JobField::Site) != m_job.site)
                report(JobField::Site,
                       msg::RowDisagrees(cell(JobField::Site), m_job.site, m_firstLine));
        }

        JobOpening opening =
            OpeningFromCells([&cell](JobField field) { return std::string(cell(field)); });
        for (const FieldProblem &problem : CheckOpening(opening, cell(JobField::Unit)))
            report(problem.field, problem.message);
        if (rowGood)
            derivedCells(record, opening);
        m_markLines.push_back(lineOf(JobField::Mark));
        m_openingLines.push_back(record.line);
        m_job.openings.push_back(std::move(opening));
    }

    // A derived cell that is filled and differs from what the catalogue
    // derives is a warning. The warnings may have been written in either
    // language.
    void derivedCells(const csv::Record &record, const JobOpening &opening)
    {
        const DerivedOpening derived = Derive(opening);
        const std::vector<std::string> fresh =
            RowCells(m_job, opening, derived, Language::English);
        const std::string freshKorean = WarningText(derived.warnings, Language::Korean);
        constexpr auto WarningColumn = static_cast<std::size_t>(JobField::Warning);
        for (std::size_t i = EnteredColumns; i < record.fields.size(); ++i) {
            const std::string_view found = Unneutralised(record.fields[i].text);
            if (found.empty() || found == fresh[i] ||
                (i == WarningColumn && found == freshKorean))
                continue;
            m_warnings.cell(record.fields[i].line, i,
                            i == WarningColumn ? msg::DerivedDiffers(found, derived.warnings)
                                               : msg::DerivedDiffers(found, fresh[i]));
        }
    }

    void duplicateMarks()
    {
        for (const DuplicateMark &duplicate : FindDuplicateMarks(m_job.openings)) {
            m_problems.cell(m_markLines[duplicate.duplicate],
                            static_cast<std::size_t>(JobField::Mark),
                            msg::DuplicateMark(m_job.openings[duplicate.duplicate].mark,
                                               m_openingLines[duplicate.first]));
        }
    }

    JobFileRead finished()
    {
        m_result.warnings = m_warnings.messages();
        if (!m_problems.empty())
            m_result.problems = m_problems.messages();
        else
            m_result.job = std::move(m_job);
        return std::move(m_result);
    }

    JobFileRead m_result;
    Findings m_problems;
    Findings m_warnings;
    Job m_job;
    std::size_t m_firstLine = 0;             // the first opening's line
    std::vector<std::size_t> m_markLines;    // each opening's Mark cell
    std::vector<std::size_t> m_openingLines; // each opening's first line
};

} // namespace

// The columns are the job's fields, named as JobFieldName names them.
std::string_view JobFileHeader()
{
    static const std::string header = [] {
        std::string row;
        for (std::size_t i = 0; i < JobFieldCount; ++i) {
            if (i > 0)
                row += ',';
            csv::AppendField(row, ColumnName(i));
        }
        return row;
    }();
    return header;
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
    out += JobFileHeader();
    out += "\r\n";
    for (const JobOpening &opening : job.openings) {
        bool first = true;
        for (const std::string &cell : RowCells(job, opening, Derive(opening), language)) {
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
    name = std::string(support::Trimmed(name, " ."));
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
    return Reader({}).read(bytes);
}

JobFileRead ReadConvertedJobFile(std::string_view utf8Text)
{
    return Reader(msg::ConvertedFromCp949()).read(utf8Text);
}

} // namespace catalogue

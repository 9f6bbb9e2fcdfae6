// Reading the job file. It checks the whole file before it hands anything
// out: a job comes back complete or not at all.
#include "job/JobFile.h"

#include "job/JobFileFormat.h"
#include "job/JobMessages.h"
#include "support/Csv.h"
#include "support/Text.h"
#include "support/Utf8.h"

#include <algorithm>
#include <array>

namespace job {
namespace {

namespace msg = jobmessages;
namespace csv = support::csv;
namespace utf8 = support::utf8;
using namespace format;

// Where each field's column is in a file, found by the header's names.
struct Columns
{
    std::array<std::optional<std::size_t>, JobFieldCount> at;
    std::size_t fewest = 0; // cells a row needs: up to the last entered column

    std::optional<std::size_t> operator[](JobField field) const
    {
        return at[static_cast<std::size_t>(field)];
    }
};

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

messages::Message SyntaxMessage(csv::SyntaxError kind)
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
    void cell(std::size_t line, JobField column, const messages::Message &what)
    {
        m_items.push_back({line, msg::AtCell(line, JobFieldName(column), what)});
    }
    void line(std::size_t line, const messages::Message &what)
    {
        m_items.push_back({line, msg::AtLine(line, what)});
    }
    bool empty() const { return m_items.empty(); }
    std::vector<messages::Message> messages()
    {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const Item &a, const Item &b) { return a.line < b.line; });
        std::vector<messages::Message> messages;
        messages.reserve(m_items.size());
        for (Item &item : m_items)
            messages.push_back(std::move(item.message));
        return messages;
    }

private:
    struct Item
    {
        std::size_t line;
        messages::Message message;
    };
    std::vector<Item> m_items;
};

// A spreadsheet that opened the file without noticing its byte-order mark
// took it for a character of the first cell, and writes it back there,
// inside the cell's quotes when it quotes it: it is still that mark.
void TakeOffByteOrderMark(std::string &firstCell)
{
    if (firstCell.starts_with(ByteOrderMark))
        firstCell.erase(0, ByteOrderMark.size());
}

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
    explicit Reader(messages::Message notice) { m_result.notice = std::move(notice); }

    JobFileRead read(std::string_view bytes)
    {
        const std::optional<std::string_view> text = utf8Text(bytes);
        if (!text)
            return std::move(m_result);
        csv::Parse parse = csv::Read(*text);
        if (!parse.records.empty() && !parse.records.front().fields.empty())
            TakeOffByteOrderMark(parse.records.front().fields.front().text);
        if (parse.error)
            syntaxError(parse);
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
            row(record, header);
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

    // The column a syntax error is in, named as the header names it when
    // the error is below the header.
    void syntaxError(const csv::Parse &parse)
    {
        const std::size_t at = parse.error->field;
        const std::optional<JobField> column =
            !parse.records.empty() && parse.records.front().line < parse.error->line &&
                    at < parse.records.front().fields.size()
                ? FieldNamed(parse.records.front().fields[at].text)
            : at < EnteredColumns ? std::optional(static_cast<JobField>(at))
                                  : std::nullopt;
        if (column)
            m_problems.cell(parse.error->line, *column, SyntaxMessage(parse.error->kind));
        else
            m_problems.line(parse.error->line, SyntaxMessage(parse.error->kind));
    }

    // The header row's columns, found by their names, so that a file with
    // the Diagonals column and one without read alike; false when rows cannot
    // be read by it. A name the job file does not have is reported where the
    // usual header has a column that is missing, so a misspelt name says
    // which one it should be; one that only differs from a name by
    // characters no one sees says which they are, for the person who sees
    // the two names alike. Columns past the usual ones that have no name
    // are most likely a spreadsheet's doing, and that is said.
    bool headerReads(const csv::Record &header)
    {
        bool good = true;
        const std::size_t found = header.fields.size();
        for (std::size_t i = 0; i < found; ++i) {
            const std::optional<JobField> field = FieldNamed(header.fields[i].text);
            if (field && !m_columns[*field]) {
                m_columns.at[static_cast<std::size_t>(*field)] = i;
                continue;
            }
            good = false;
            if (field)
                m_problems.line(header.line, msg::HeaderColumnTwice(JobFieldName(*field)));
        }
        const std::vector<JobField> usual = FileFields(m_columns[JobField::Diagonals].has_value());
        std::array<bool, JobFieldCount> hiding{}; // said at a cell that hides characters
        std::vector<std::string_view> extra;      // cells past the usual ones, of no column
        for (std::size_t i = 0; i < found; ++i) {
            const std::string_view text = header.fields[i].text;
            if (FieldNamed(text))
                continue;
            const std::vector<char32_t> unseen = support::UnseenCharacters(text);
            const std::optional<JobField> seen =
                unseen.empty() ? std::nullopt
                               : FieldNamed(support::Trimmed(support::AsSeen(text), " "));
            if (seen && !m_columns[*seen] && !hiding[static_cast<std::size_t>(*seen)]) {
                hiding[static_cast<std::size_t>(*seen)] = true;
                m_problems.cell(header.fields[i].line, *seen,
                                msg::HeaderCellHides(JobFieldName(*seen), text, unseen));
            } else if (i < usual.size() && !m_columns[usual[i]]) {
                m_problems.cell(header.fields[i].line, usual[i],
                                msg::HeaderCell(JobFieldName(usual[i]), text));
            } else if (found > usual.size()) {
                extra.push_back(text);
            } else {
                m_problems.line(header.line, msg::HeaderUnknownColumn(text));
            }
        }
        if (!extra.empty()) {
            const bool unnamed = std::all_of(extra.begin(), extra.end(),
                                             [](std::string_view text) { return text.empty(); });
            m_problems.line(header.line, unnamed
                                             ? msg::HeaderSplitBySpreadsheet(found, usual.size())
                                             : msg::HeaderTooLong(found, usual.size()));
        }
        for (std::size_t i = 0; i < EnteredColumns; ++i) {
            const auto field = static_cast<JobField>(i);
            if (m_columns[field]) {
                m_columns.fewest = std::max(m_columns.fewest, *m_columns[field] + 1);
                continue;
            }
            if (hiding[i])
                continue;
            // Said once already, for the cell that took its place.
            const auto place = std::size_t(std::find(usual.begin(), usual.end(), field) - usual.begin());
            if (place < found && !FieldNamed(header.fields[place].text))
                continue;
            m_problems.line(header.line, place >= found ? msg::HeaderMissing(JobFieldName(field))
                                                        : msg::HeaderLacks(JobFieldName(field)));
            good = false;
        }
        return good;
    }

    // One row: the job's fields, the opening it holds, its checks and, when
    // those pass, its derived cells held against the catalogue.
    void row(const csv::Record &record, const csv::Record &header)
    {
        const std::size_t count = record.fields.size();
        const std::size_t columns = header.fields.size();
        if (count > columns) {
            m_problems.line(record.line, msg::RowSplitBySpreadsheet(count, columns));
            return;
        }
        if (count < m_columns.fewest) {
            m_problems.line(record.line, msg::FieldCount(count, columns, m_columns.fewest));
            return;
        }
        // A cell a row ends before (Diagonals or a derived one) is empty.
        const auto cell = [&](JobField field) -> std::string_view {
            const std::optional<std::size_t> at = m_columns[field];
            return at && *at < count ? JobCellText(record.fields[*at].text) : std::string_view();
        };
        const auto lineOf = [&](JobField field) {
            const std::optional<std::size_t> at = m_columns[field];
            return at && *at < count ? record.fields[*at].line : record.line;
        };
        bool rowGood = true;
        const auto report = [&](JobField field, const messages::Message &what) {
            m_problems.cell(lineOf(field), field, what);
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
            derivedCells(opening, cell, lineOf);
        m_markLines.push_back(lineOf(JobField::Mark));
        m_openingLines.push_back(record.line);
        m_job.openings.push_back(std::move(opening));
    }

    // A derived cell that is filled and differs from what the catalogue
    // derives is a warning. The warnings may have been written in either
    // language.
    template <class Cell, class LineOf>
    void derivedCells(const JobOpening &opening, const Cell &cell, const LineOf &lineOf)
    {
        const DerivedOpening derived = Derive(opening);
        const std::vector<std::string> fresh =
            RowCells(m_job, opening, derived, messages::Language::English);
        const std::string freshKorean = WarningText(derived.warnings, messages::Language::Korean);
        for (int f = 0; f < JobFieldCount; ++f) {
            const auto field = static_cast<JobField>(f);
            const std::string_view found = cell(field);
            if (!IsDerived(field) || found.empty() || found == fresh[std::size_t(f)] ||
                (field == JobField::Warning && found == freshKorean))
                continue;
            m_warnings.cell(lineOf(field), field,
                            field == JobField::Warning
                                ? msg::DerivedDiffers(found, derived.warnings)
                                : msg::DerivedDiffers(found, fresh[std::size_t(f)]));
        }
    }

    void duplicateMarks()
    {
        for (const DuplicateMark &duplicate : FindDuplicateMarks(m_job.openings)) {
            m_problems.cell(m_markLines[duplicate.duplicate], JobField::Mark,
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
    Columns m_columns;
    Findings m_problems;
    Findings m_warnings;
    Job m_job;
    std::size_t m_firstLine = 0;             // the first opening's line
    std::vector<std::size_t> m_markLines;    // each opening's Mark cell
    std::vector<std::size_t> m_openingLines; // each opening's first line
};

} // namespace

JobFileRead ReadJobFile(std::string_view bytes)
{
    return Reader({}).read(bytes);
}

JobFileRead ReadConvertedJobFile(std::string_view utf8Text)
{
    return Reader(msg::ConvertedFromCp949()).read(utf8Text);
}

} // namespace job

// Writing the job file, as it reads right in the programs people open it
// with. Its reading is JobFileReader.cpp's.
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
using namespace format;

// A number as the job file writes one, which a spreadsheet reads as that
// same number and never runs: an optional minus, digits, and a point with
// digits after it or none ("-54", "-9.5"). Nothing wider: "-1e5", "-0x1",
// "--5", "-5 ", "-.5" and "-5." are text that only starts like a number, and
// keep their ' so that a spreadsheet neither runs nor reshapes them.
bool IsPlainNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(),
                                             [](char c) { return support::IsDigit(c); });
    };
    return digits(whole) && digits(fraction);
}

// Cells a spreadsheet would run as a formula start with one of these; a
// negative number starts with its minus and is no formula.
bool NeedsNeutralising(std::string_view text)
{
    return !text.empty() &&
           std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos &&
           !IsPlainNumber(text);
}

} // namespace

void AppendJobCell(std::string &out, std::string_view text)
{
    if (NeedsNeutralising(text)) {
        std::string neutral = "'";
        neutral += text;
        csv::AppendField(out, neutral);
    } else {
        csv::AppendField(out, text);
    }
}

std::string_view JobCellText(std::string_view text)
{
    if (!text.empty() && text.front() == '\'')
        text.remove_prefix(1);
    return text;
}

// The columns are the job's fields, named as JobFieldName names them.
std::string_view JobFileHeader(bool diagonals)
{
    static const auto header = [](bool withDiagonals) {
        std::string row;
        for (const JobField field : FileFields(withDiagonals)) {
            if (!row.empty())
                row += ',';
            csv::AppendField(row, JobFieldName(field));
        }
        return row;
    };
    static const std::string without = header(false);
    static const std::string with = header(true);
    return diagonals ? with : without;
}

JobFileWrite WriteJobFile(const Job &job, messages::Language language)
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

    // A job without diagonals is written as before they existed, so that a
    // reader that does not know the column reads it still.
    const bool diagonals = std::any_of(job.openings.begin(), job.openings.end(),
                                       [](const JobOpening &o) { return !o.diagonals.empty(); });
    const std::vector<JobField> fields = FileFields(diagonals);
    std::string out(ByteOrderMark);
    out += JobFileHeader(diagonals);
    out += "\r\n";
    for (const JobOpening &opening : job.openings) {
        const std::vector<std::string> cells = RowCells(job, opening, Derive(opening), language);
        bool first = true;
        for (const JobField field : fields) {
            if (!first)
                out += ',';
            first = false;
            AppendJobCell(out, cells[static_cast<std::size_t>(field)]);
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

} // namespace job

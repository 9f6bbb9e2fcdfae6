// Writing and reading the job file. Reading checks the whole file before it
// hands anything out: a job comes back complete or not at all.
#include "catalogue/JobFile.h"
#include "catalogue/Utf8.h"

#include "catalogue/Csv.h"
#include "catalogue/JobMessages.h"

#include <algorithm>
#include <array>

namespace catalogue {
namespace {

namespace msg = jobmessages;

// Written first so that spreadsheets take the file as UTF-8. Read drops it again, or it would
// stick to the first header name and "Job" would not be recognised.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// These names must match JobFieldName letter for letter, because ReadHeader finds the columns by
// it. Their order must match FileFields(false), which sets the order of the cells below them.
constexpr std::string_view Header =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
    "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning";
// The same 16 names with Diagonals put in after Note, which makes 17; it pairs with
// FileFields(true).
constexpr std::string_view HeaderWithDiagonals =
    "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,Diagonals,"
    "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning";
// The columns up to Note are what every job file holds; Diagonals, when the
// job has some, follows, and the rest is derived and may be left out.
constexpr std::size_t EnteredColumns = static_cast<std::size_t>(JobField::Note) + 1;

// Rests on the order of JobField: whatever comes after Diagonals is worked out from the opening. A
// new field that people enter must go before that point, or Read would compare it with a computed
// text instead of taking it in.
bool IsDerived(JobField field)
{
    return static_cast<int>(field) > static_cast<int>(JobField::Diagonals);
}

// The fields in the order of a file's columns, with or without Diagonals.
std::vector<JobField> FileFields(bool diagonals)
{
    std::vector<JobField> fields;
    for (int i = 0; i < JobFieldCount; ++i) {
        if (diagonals || static_cast<JobField>(i) != JobField::Diagonals)
            fields.push_back(static_cast<JobField>(i));
    }
    return fields;
}

// Cells a spreadsheet would run as a formula start with one of these.
bool NeedsNeutralising(std::string_view text)
{
    // The apostrophe is in this set for the way back, not as a formula sign. A note that begins
    // with one is written with two, and reading takes one off; without this, the user's own
    // apostrophe would be lost.
    return !text.empty() &&
           std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

// Puts the apostrophe on before the CSV quoting, so it becomes part of the cell's text: "-5" is
// written as "'-5", and Unneutralised gives "-5" back.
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

// Takes off a single apostrophe whatever follows it, so "''abc" becomes "'abc". The result is a
// view into the same bytes and lives no longer than they do.
std::string_view Unneutralised(std::string_view text)
{
    if (!text.empty() && text.front() == '\'')
        text.remove_prefix(1);
    return text;
}

// The cells of one opening's row, one for each field in JobField's order,
// the warnings in the language given.
std::vector<std::string> RowCells(const Job &job, const JobOpening &opening, Language language)
{
    // The derived cells are computed anew from the opening at each call. WriteJobFile writes them,
    // and Read compares a file's cells with them. Where there is no size or no gap the cell is an
    // empty string rather than left out, because both callers pick cells by the field's number.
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
        opening.diagonals,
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

// Exact match, case and blanks included; nullopt makes ReadHeader treat the cell as unknown.
std::optional<JobField> FieldNamed(std::string_view name)
{
    for (int i = 0; i < JobFieldCount; ++i) {
        if (JobFieldName(static_cast<JobField>(i)) == name)
            return static_cast<JobField>(i);
    }
    return std::nullopt;
}

// Problems found on the way, put in line order at the end.
class Findings
{
public:
    void cell(std::size_t line, JobField column, const Message &what)
    {
        m_items.push_back({line, msg::AtCell(line, JobFieldName(column), what)});
    }
    void line(std::size_t line, const Message &what)
    {
        m_items.push_back({line, msg::AtLine(line, what)});
    }
    bool empty() const { return m_items.empty(); }
    // Moves the texts out, so it is to be called once, when nothing more will be added. The sort
    // is stable: findings on the same line keep the order in which they were reported.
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

// Where each field's column is in a file: found by the header's names, so a
// file with the Diagonals column and one without read alike.
struct Columns
{
    std::array<std::optional<std::size_t>, JobFieldCount> at;
    // One more than the highest position of an entered column. With the usual header Note is at
    // position 10, so a row needs 11 cells; with Diagonals placed before Note it needs 12.
    std::size_t fewest = 0; // cells a row needs: up to the last entered column

    std::optional<std::size_t> operator[](JobField field) const
    {
        return at[static_cast<std::size_t>(field)];
    }
};

// The header row's columns; nullopt when rows cannot be read by it. A cell
// the job file does not name is reported where the usual header has a
// column that is missing, so a misspelt name says which one it should be.
std::optional<Columns> ReadHeader(const csv::Record &header, Findings &problems)
{
    // Works in three passes: place the known names, report the unknown ones, then report entered
    // columns that are still missing. The second pass needs the first to be complete, since it
    // asks which usual columns were not found anywhere. Columns may stand in any order, and
    // missing derived ones are no problem.
    Columns columns;
    bool good = true;
    const std::size_t found = header.fields.size();
    for (std::size_t i = 0; i < found; ++i) {
        const std::optional<JobField> field = FieldNamed(header.fields[i].text);
        if (field && !columns[*field]) {
            columns.at[static_cast<std::size_t>(*field)] = i;
            continue;
        }
        // Reached by an unknown name or a repeated one; the first column of a name keeps its
        // place.
        good = false;
        if (field)
            problems.line(header.line, msg::HeaderColumnTwice(JobFieldName(*field)));
    }
    const bool diagonals = columns[JobField::Diagonals].has_value();
    const std::vector<JobField> usual = FileFields(diagonals);
    bool tooLong = false;
    for (std::size_t i = 0; i < found; ++i) {
        const std::optional<JobField> field = FieldNamed(header.fields[i].text);
        if (field)
            continue;
        // With "Marks" as the third cell and no Mark column elsewhere, the cell is reported as
        // standing where Mark belongs. If Mark was found in another place, the cell is a surplus
        // one: it is reported by name, or, in a header longer than the usual one, once for the
        // whole header.
        if (i < usual.size() && !columns[usual[i]])
            problems.cell(header.fields[i].line, usual[i],
                          msg::HeaderCell(JobFieldName(usual[i]), header.fields[i].text));
        else if (found > usual.size() && !tooLong)
            problems.line(header.line, msg::HeaderTooLong(found, usual.size())), tooLong = true;
        else if (found <= usual.size())
            problems.line(header.line, msg::HeaderUnknownColumn(header.fields[i].text));
    }
    for (std::size_t i = 0; i < EnteredColumns; ++i) {
        const auto field = static_cast<JobField>(i);
        if (columns[field]) {
            columns.fewest = std::max(columns.fewest, *columns[field] + 1);
            continue;
        }
        // Said once for the cell that took its place.
        const auto misspelt = std::find(usual.begin(), usual.end(), field) - usual.begin();
        // An unknown cell in the missing column's usual place was reported in the pass above and
        // has already made the header bad, so it is skipped here.
        if (std::size_t(misspelt) < found && !FieldNamed(header.fields[misspelt].text))
            continue;
        problems.line(header.line, std::size_t(misspelt) >= found
                                       ? msg::HeaderMissing(JobFieldName(field))
                                       : msg::HeaderLacks(JobFieldName(field)));
        good = false;
    }
    if (!good)
        return std::nullopt;
    return columns;
}

bool IsBlank(const csv::Record &record)
{
    // A row of bare commas counts as blank too, but a cell holding a space does not.
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const csv::Field &field) { return field.text.empty(); });
}

JobFileRead Read(std::string_view bytes, Message notice)
{
    JobFileRead result;
    result.notice = std::move(notice);
    // Checked first, so an oversized file costs no decoding or parsing.
    if (bytes.size() > MaxJobFileBytes) {
        result.problems.push_back(msg::FileTooLarge(MaxJobFileBytes));
        return result;
    }
    std::string_view text = bytes;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // The offset counts from after the byte order mark, which holds no line end, so the line
    // number comes out the same.
    if (const std::size_t bad = utf8::FirstInvalid(text); bad != std::string_view::npos) {
        result.problems.push_back(msg::AtLine(LineAt(text, bad), msg::NotUtf8()));
        result.notUtf8 = true;
        return result;
    }

    // A syntax error does not end the reading. The records the parser did return are still
    // checked, so one attempt can report more than the first mistake, and the recorded problem
    // keeps the job from being handed out.
    const csv::Parse parse = csv::Read(text);
    Findings problems, warnings;
    if (parse.error) {
        // The column is named as the header names it, when there is one.
        const std::size_t at = parse.error->field;
        // The header can name the column just when it ended before the line of the error.
        // Otherwise the position is taken in the usual order, which is the same with and without
        // Diagonals up to Note; beyond that no column is named.
        const std::optional<JobField> column =
            !parse.records.empty() && parse.records.front().line < parse.error->line &&
                    at < parse.records.front().fields.size()
                ? FieldNamed(parse.records.front().fields[at].text)
            : at < EnteredColumns ? std::optional(static_cast<JobField>(at))
                                  : std::nullopt;
        if (column)
            problems.cell(parse.error->line, *column, SyntaxMessage(parse.error->kind));
        else
            problems.line(parse.error->line, SyntaxMessage(parse.error->kind));
    }
    if (parse.records.empty()) {
        if (!parse.error)
            problems.line(1, msg::EmptyFile());
        result.problems = problems.messages();
        return result;
    }
    const csv::Record &header = parse.records.front();
    const std::optional<Columns> columns = ReadHeader(header, problems);
    if (!columns) {
        result.problems = problems.messages();
        return result;
    }

    Job job;
    std::size_t firstLine = 0;             // the first opening's line
    // This and openingLines run in step with job.openings. A row adds to all three or to none,
    // because the duplicate check at the end uses an opening's index in each of them.
    std::vector<std::size_t> markLines;    // each opening's Mark cell
    std::vector<std::size_t> openingLines; // each opening's first line
    for (std::size_t r = 1; r < parse.records.size(); ++r) {
        const csv::Record &record = parse.records[r];
        if (IsBlank(record))
            continue;
        // Comes after the blank test, so empty rows at the end of a full file are not counted as
        // one opening too many.
        if (job.openings.size() == MaxJobOpenings) {
            problems.line(record.line, msg::TooManyOpenings(MaxJobOpenings));
            break;
        }
        const std::size_t count = record.fields.size();
        // A row may stop early after the last entered column but may not be longer than the
        // header, as a surplus cell would belong to no column.
        if (count < columns->fewest || count > header.fields.size()) {
            problems.line(record.line,
                          msg::FieldCount(count, header.fields.size(), columns->fewest));
            continue;
        }
        // A cell a row ends before (a derived one, or Diagonals) is empty.
        const auto cell = [&](JobField field) -> std::string_view {
            const std::optional<std::size_t> at = (*columns)[field];
            return at && *at < count ? Unneutralised(record.fields[*at].text) : std::string_view();
        };
        // A quoted cell can contain line breaks, so a cell may start on a later line than its row.
        // A cell that is not there is reported on the row's first line.
        const auto lineOf = [&](JobField field) {
            const std::optional<std::size_t> at = (*columns)[field];
            return at && *at < count ? record.fields[*at].line : record.line;
        };

        bool rowGood = true;
        const auto report = [&](JobField field, const Message &what) {
            problems.cell(lineOf(field), field, what);
            rowGood = false;
        };
        // The first row that can be read sets the job's name and site, and each later row must
        // repeat them. They are checked once here; afterwards a difference is enough to refuse the
        // row, and the message points back to firstLine.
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
        // Three empty cells mean that no size was chosen, which is how RowCells writes it. With
        // even one filled in, the size is kept, so that CheckOpening gets to see the incomplete
        // choice.
        if (!size.line.empty() || !size.type.empty() || !size.size.empty())
            opening.size = std::move(size);
        opening.note = cell(JobField::Note);
        opening.diagonals = cell(JobField::Diagonals);
        for (const FieldProblem &problem : CheckOpening(opening, cell(JobField::Unit)))
            report(problem.field, problem.message);

        // Derived cells are compared just for a row without problems, as they follow from the
        // entered ones. A difference is a warning and the computed value counts; an empty or
        // missing cell passes without one.
        if (rowGood) {
            // The warnings may have been written in either language.
            const std::vector<std::string> fresh = RowCells(job, opening, Language::English);
            const std::string freshKorean = WarningText(Derive(opening).warnings, Language::Korean);
            for (int f = 0; f < JobFieldCount; ++f) {
                const auto field = static_cast<JobField>(f);
                if (!IsDerived(field))
                    continue;
                const std::string_view found = cell(field);
                if (found.empty() || found == fresh[f] ||
                    (field == JobField::Warning && found == freshKorean))
                    continue;
                warnings.cell(lineOf(field), field,
                              field == JobField::Warning
                                  ? msg::DerivedDiffers(found, Derive(opening).warnings)
                                  : msg::DerivedDiffers(found, fresh[f]));
            }
        }
        markLines.push_back(lineOf(JobField::Mark));
        openingLines.push_back(record.line);
        // A row with problems is added too, so that its mark takes part in the duplicate check and
        // it counts towards the limit.
        job.openings.push_back(std::move(opening));
    }
    // Waits until the rows are read. The finding goes to the later opening's Mark cell and names
    // the line where the first one starts.
    for (const DuplicateMark &duplicate : FindDuplicateMarks(job.openings)) {
        problems.cell(markLines[duplicate.duplicate], JobField::Mark,
                      msg::DuplicateMark(job.openings[duplicate.duplicate].mark,
                                         openingLines[duplicate.first]));
    }
    // Said just when nothing else was found, since a row refused for its cell count also leaves
    // the job without openings.
    if (job.openings.empty() && problems.empty())
        problems.line(header.line + 1, msg::NoOpenings());

    // Warnings are handed out even when problems hold the job back.
    result.warnings = warnings.messages();
    if (!problems.empty()) {
        result.problems = problems.messages();
        return result;
    }
    result.job = std::move(job);
    return result;
}

} // namespace

std::string_view JobFileHeader(bool diagonals)
{
    return diagonals ? HeaderWithDiagonals : Header;
}

JobFileWrite WriteJobFile(const Job &job, Language language)
{
    // Collects the problems of the whole job before writing anything; bytes is set just when there
    // are none.
    JobFileWrite result;
    for (const FieldProblem &problem : CheckJobFields(job.name, job.site))
        result.problems.push_back(msg::InColumn(JobFieldName(problem.field), problem.message));
    if (job.openings.empty())
        result.problems.push_back(msg::NothingToExport());
    if (job.openings.size() > MaxJobOpenings)
        result.problems.push_back(msg::TooManyToExport(MaxJobOpenings));
    for (std::size_t i = 0; i < job.openings.size(); ++i) {
        // Openings are counted from 1 in messages, so index 0 is reported as opening 1.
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
    // reader that does not know the column can still read it.
    const bool diagonals = std::any_of(job.openings.begin(), job.openings.end(),
                                       [](const JobOpening &o) { return !o.diagonals.empty(); });
    const std::vector<JobField> fields = FileFields(diagonals);
    std::string out(ByteOrderMark);
    out += JobFileHeader(diagonals);
    out += "\r\n";
    for (const JobOpening &opening : job.openings) {
        const std::vector<std::string> cells = RowCells(job, opening, language);
        bool first = true;
        for (const JobField field : fields) {
            if (!first)
                out += ',';
            first = false;
            // Cells are picked by field number, not by position in the row. Without Diagonals the
            // twelfth column is the rough opening in feet and inches, which is cell 12 of
            // RowCells, while cell 11 holds the left-out diagonals.
            AppendCell(out, cells[static_cast<std::size_t>(field)]);
        }
        out += "\r\n";
    }
    // The size is known once the text is built, with quoting and added apostrophes included. The
    // limit is the one Read applies, so a file written here is not refused for its size.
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
        // Where char is signed, the bytes of a Hangul letter are negative and would pass for
        // control characters; unsigned, they are 0x80 or more and stay as they are.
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
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first
        // byte. For 67 Hangul syllables of 3 bytes, 201 in all, it goes from 200 to 198 and keeps
        // 66 whole ones.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut;
        name.resize(cut);
    }
    // A name made up of dots and blanks has nothing left by now and becomes "job.csv".
    return (name.empty() ? std::string("job") : name) + ".csv";
}

JobFileRead ReadJobFile(std::string_view bytes)
{
    return Read(bytes, {});
}

// Takes text that is already UTF-8 and converts nothing itself; it differs from ReadJobFile in the
// notice, which is set even when the job is refused.
JobFileRead ReadConvertedJobFile(std::string_view utf8Text)
{
    return Read(utf8Text, msg::ConvertedFromCp949());
}

} // namespace catalogue

/*
 * Decides whether a job package is acceptable, first from the sizes and names its directory
 * states, then from what was unpacked. Both steps feed their entries in order through a Roll,
 * which gives each a role and collects problems, and then call its finish for the rules about the
 * whole. The second step goes on to read the job file and the index, and ties each listed photo to
 * an opening. Problems are gathered rather than thrown, and a single one is enough to withhold the
 * job and its photos.
 */
#include "package/PackageCheck.h"

#include "job/JobFile.h"
#include "job/JobMessages.h"
#include "package/PackageMessages.h"
#include "support/Csv.h"
#include "support/Text.h"
#include "support/Utf8.h"

#include <algorithm>
#include <map>
#include <set>

namespace package {

namespace {

namespace msg = packagemessages;
namespace csv = support::csv;

// A name's problem, or its role.
struct NameVerdict
{
    // Stays Refused whenever problem is filled, so a caller may test either one.
    EntryRole role = EntryRole::Refused;
    // Empty means the name passed; Roll::add relies on this.
    messages::Message problem;
};

bool HasControlCharacter(std::string_view name)
{
    // The cast matters where char is signed: the bytes of a Korean name would be negative there,
    // compare below 0x20 and be taken for control characters.
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Compares whole segments between slashes, so "a/../b" gives "a", ".." and climbs out, while
// "a..b" or "..." does not.
bool ClimbsOut(std::string_view name)
{
    // The bound is <= so that a last segment is looked at even when empty: for "photos/" the final
    // start is 7, the name's size, which substr still accepts. The next start is 8 and ends the
    // loop.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

bool IsImageName(std::string_view name)
{
    // The last dot counts, so "a.png.exe" has the extension ".exe" and fails.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot);
    return support::EqualsIgnoringCase(extension, ".jpg") ||
           support::EqualsIgnoringCase(extension, ".jpeg") ||
           support::EqualsIgnoringCase(extension, ".png");
}

// The first rule broken decides, so a name yields at most one problem. The text check comes first
// because the later messages quote the name, while this one gives the entry's number instead.
NameVerdict JudgeName(std::string_view name, std::size_t number)
{
    if (name.empty() || support::utf8::FirstInvalid(name) != std::string_view::npos ||
        HasControlCharacter(name))
        return {EntryRole::Refused, msg::EntryNameNotText(number)};
    if (name.front() == '/')
        return {EntryRole::Refused, msg::EntryAbsolute(name)};
    if (name.find('\\') != std::string_view::npos ||
        (name.size() >= 2 && support::IsLetter(name[0]) && name[1] == ':'))
        return {EntryRole::Refused, msg::EntryWindowsPath(name)};
    if (ClimbsOut(name))
        return {EntryRole::Refused, msg::EntryClimbsOut(name)};
    const EntryRole role = RoleOfName(name);
    if (role == EntryRole::Refused)
        return {role, msg::EntryUnknown(name)};
    if (role == EntryRole::Photo && !IsImageName(name))
        return {EntryRole::Refused, msg::PhotoNameNotImage(name)};
    return {role, {}};
}

// Unsigned addition wraps, and a wrapped sum is smaller than what it started from: UINT64_MAX plus
// 1 gives 0. Capping it keeps huge stated sizes from bringing the total back under the limit.
std::uint64_t Saturated(std::uint64_t sum, std::uint64_t more)
{
    return sum + more < sum ? UINT64_MAX : sum + more;
}

// The name rules and the limits both steps share, over the entries' names
// and their sizes (stated or unpacked).
class Roll
{
public:
    EntryRole add(std::string_view name, std::uint64_t size)
    {
        // Counted before judging, so the first entry is number 1 and refused entries keep their
        // place in the count.
        ++m_number;
        NameVerdict verdict = JudgeName(name, m_number);
        if (!verdict.problem.empty()) {
            problems.push_back(std::move(verdict.problem));
        } else if (!m_names.insert(support::Lowered(name)).second) {
            // The second set holds names already reported, so three copies of one name give one
            // message, though the second and third are both refused.
            if (m_twice.insert(support::Lowered(name)).second)
                problems.push_back(msg::EntryTwice(name));
            verdict.role = EntryRole::Refused;
        } else if (verdict.role == EntryRole::JobFile && ++m_jobFiles > 1) {
            problems.push_back(msg::JobFileTwice(name));
            verdict.role = EntryRole::Refused;
        }
        // Photos and the index are counted before the size limit is applied. An index over its
        // limit thus gives its own problem and not also the one about a missing index; the job
        // file's count works the same way.
        m_photos += verdict.role == EntryRole::Photo ? 1 : 0;
        m_index = m_index || verdict.role == EntryRole::Index;
        if (verdict.role != EntryRole::Refused && verdict.role != EntryRole::Folder &&
            size > EntryLimit(verdict.role)) {
            problems.push_back(msg::EntryOverLimit(name, EntryLimit(verdict.role)));
            verdict.role = EntryRole::Refused;
        }
        // Refused entries add to the sum too, since their bytes are part of what the package
        // unpacks to.
        m_total = Saturated(m_total, size);
        return verdict.role;
    }

    // What the whole lacks or exceeds.
    void finish()
    {
        if (m_total > MaxPackageBytes)
            problems.push_back(msg::PackageUnpacksOverLimit(MaxPackageBytes));
        if (m_jobFiles == 0)
            problems.push_back(msg::NoJobFile());
        if (m_photos > 0 && !m_index)
            problems.push_back(msg::NoIndex());
    }

    std::vector<messages::Message> problems;

private:
    std::size_t m_number = 0;
    std::set<std::string> m_names, m_twice;
    std::size_t m_jobFiles = 0;
    std::size_t m_photos = 0;
    bool m_index = false;
    std::uint64_t m_total = 0;
};

// The last kind breaks out to the final return, so each path gives a message. The job file's
// wordings are reused, as both files are CSV.
messages::Message SyntaxMessage(csv::SyntaxError kind)
{
    switch (kind) {
    case csv::SyntaxError::QuoteInsideField:
        return job::jobmessages::QuoteInsideField();
    case csv::SyntaxError::TextAfterQuote:
        return job::jobmessages::TextAfterQuote();
    case csv::SyntaxError::QuoteNeverClosed:
        break;
    }
    return job::jobmessages::QuoteNeverClosed();
}

// A record without fields is blank as well, since all_of is true of nothing; so is a row holding
// just a comma.
bool IsBlank(const csv::Record &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const csv::Field &field) { return field.text.empty(); });
}

struct IndexRow
{
    // Kept so that problems found after reading can still point at the row.
    std::size_t line;
    std::string mark;
    std::string file;
};

// photos.csv's rows, or problems.
std::vector<IndexRow> ReadIndex(std::string_view bytes, std::vector<messages::Message> &problems)
{
    // A UTF-8 byte order mark would otherwise become part of the first cell, which would then not
    // equal "Mark".
    if (bytes.starts_with("\xef\xbb\xbf"))
        bytes.remove_prefix(3);
    if (support::utf8::FirstInvalid(bytes) != std::string_view::npos) {
        problems.push_back(msg::IndexNotUtf8());
        return {};
    }
    const csv::Parse parse = csv::Read(bytes);
    std::vector<IndexRow> rows;
    const auto &records = parse.records;
    if (records.empty() || records[0].fields.size() != 2 || records[0].fields[0].text != "Mark" ||
        records[0].fields[1].text != "File")
        problems.push_back(msg::IndexHeader());
    // Record 0 is taken as the header even when it is wrong, so one run reports a bad header and
    // bad rows together.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const csv::Record &record = records[r];
        if (IsBlank(record))
            continue;
        if (record.fields.size() != 2) {
            problems.push_back(msg::IndexAtLine(record.line, msg::IndexFieldCount()));
            continue;
        }
        rows.push_back({record.line, std::string(job::JobCellText(record.fields[0].text)),
                        record.fields[1].text});
    }
    if (parse.error)
        problems.push_back(msg::IndexAtLine(parse.error->line, SyntaxMessage(parse.error->kind)));
    return rows;
}

} // namespace

DirectoryVerdict JudgeDirectory(std::span<const PackageEntry> entries, std::uint64_t archiveBytes)
{
    DirectoryVerdict verdict;
    // Roles match entries by position. Starting them all as Refused makes the early return below
    // refuse the whole directory.
    verdict.roles.assign(entries.size(), EntryRole::Refused);
    if (archiveBytes > MaxPackageBytes)
        verdict.problems.push_back(msg::PackageOverLimit(MaxPackageBytes));
    // A directory this long is refused as a whole, not entry by entry.
    if (entries.size() > MaxPackageEntries) {
        verdict.problems.push_back(msg::TooManyEntries(MaxPackageEntries));
        return verdict;
    }
    Roll roll;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PackageEntry &entry = entries[i];
        verdict.roles[i] = roll.add(entry.name, entry.size);
        // The division rounds down, so an entry smaller than MaxPackedRatio bytes gives 0 and
        // passes at any packed size. Dividing the size also avoids the overflow that multiplying
        // the packed size could bring.
        if (entry.compressedSize < entry.size / MaxPackedRatio) {
            roll.problems.push_back(msg::EntryRatio(entry.name, MaxPackedRatio));
            verdict.roles[i] = EntryRole::Refused;
        }
    }
    roll.finish();
    verdict.problems.insert(verdict.problems.end(), roll.problems.begin(), roll.problems.end());
    return verdict;
}

PackageRead JudgeContents(std::span<const UnpackedEntry> entries)
{
    PackageRead read;
    if (entries.size() > MaxPackageEntries) {
        read.problems.push_back(msg::TooManyEntries(MaxPackageEntries));
        return read;
    }
    Roll roll;
    // These point into the caller's entries and stay null when the entry is absent or refused.
    const UnpackedEntry *jobFile = nullptr;
    const UnpackedEntry *index = nullptr;
    std::map<std::string, PhotoType> photos; // the sound ones, by name
    for (const UnpackedEntry &entry : entries) {
        EntryRole role = roll.add(entry.name, entry.size);
        // Checked after add, so an entry of the wrong size still counts towards the sum and as
        // present; it just is not read.
        if (entry.declared && *entry.declared != entry.size) {
            roll.problems.push_back(msg::EntrySizeDiffers(entry.name, *entry.declared));
            role = EntryRole::Refused;
        }
        switch (role) {
        case EntryRole::JobFile:
            jobFile = &entry;
            break;
        case EntryRole::Index:
            index = &entry;
            break;
        case EntryRole::Photo:
            if (const std::optional<PhotoType> type = PhotoTypeOf(entry.bytes))
                photos.emplace(entry.name, *type);
            else
                roll.problems.push_back(msg::PhotoNotImage(entry.name));
            break;
        case EntryRole::Folder:
        case EntryRole::Refused:
            break;
        }
    }
    roll.finish();
    read.problems = std::move(roll.problems);

    std::optional<job::Job> job;
    if (jobFile) {
        job::JobFileRead file = job::ReadJobFile(jobFile->bytes);
        for (const messages::Message &problem : file.problems)
            read.problems.push_back(msg::InEntry(jobFile->name, problem));
        for (const messages::Message &warning : file.warnings)
            read.warnings.push_back(msg::InEntry(jobFile->name, warning));
        job = std::move(file.job);
    }

    std::vector<IndexRow> rows;
    if (index)
        rows = ReadIndex(index->bytes, read.problems);
    std::map<std::string, std::size_t> listedOn;  // photo -> its first line
    std::map<std::size_t, std::size_t> perOpening; // opening -> photos
    for (const IndexRow &row : rows) {
        const auto at = [&](const messages::Message &what) {
            read.problems.push_back(msg::IndexAtLine(row.line, what));
        };
        const auto [first, fresh] = listedOn.emplace(row.file, row.line);
        if (!fresh) {
            at(msg::PhotoListedTwice(row.file, first->second));
            continue;
        }
        const auto photo = photos.find(row.file);
        if (photo == photos.end()) {
            // A photo already refused for what it is is not said again.
            const bool inPackage = std::any_of(entries.begin(), entries.end(), [&](const auto &e) {
                return e.name == row.file;
            });
            if (!inPackage)
                at(msg::ListedPhotoMissing(row.file));
            continue;
        }
        // Without a job there are no openings to match, but repeated and missing photos have been
        // reported by now.
        if (!job)
            continue;
        const std::string key = job::MarkKey(row.mark);
        const auto opening = std::find_if(job->openings.begin(), job->openings.end(),
                                          [&](const job::JobOpening &o) { return job::MarkKey(o.mark) == key; });
        if (opening == job->openings.end()) {
            at(msg::PhotoOfNoOpening(row.file, row.mark));
            continue;
        }
        const auto position = std::size_t(opening - job->openings.begin());
        // Equality, not greater-than, reports an opening once, at the first photo beyond the
        // limit. Photos past it are still added, but the problem clears the list below.
        if (++perOpening[position] == MaxPhotosPerOpening + 1)
            at(msg::TooManyPhotos(opening->mark, MaxPhotosPerOpening));
        read.photos.push_back({row.file, position, photo->second});
    }
    // With no usable index, listing problems for each photo would only repeat what was already
    // said about the index.
    if (index) {
        for (const auto &[name, type] : photos) {
            if (!listedOn.contains(name))
                read.problems.push_back(msg::PhotoNotListed(name));
        }
    }

    // Warnings are kept beside the problems; the job and the photos are not handed out.
    if (!read.problems.empty()) {
        read.photos.clear();
        return read;
    }
    read.job = std::move(job);
    // jobFile cannot be null here: a missing job file is a problem from finish, and a refused one
    // has left its own.
    read.jobFileName = jobFile->name;
    return read;
}

} // namespace package

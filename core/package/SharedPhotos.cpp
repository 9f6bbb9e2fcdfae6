#include "package/SharedPhotos.h"

#include "job/JobFile.h"
#include "package/PackageMessages.h"
#include "support/Csv.h"
#include "support/Text.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace package {
namespace {

// The job's name as a file name without its ".csv": what every shared
// photo's name starts with.
std::string Stem(std::string_view jobName)
{
    std::string name = job::JobFileName(jobName);
    name.resize(name.size() - 4);
    return name;
}

struct Place
{
    std::size_t position;
    std::size_t number;
    PhotoType type;
};

// Decimal digits and nothing else (no sign, no blank), as a count.
std::optional<std::size_t> CountOf(std::string_view digits)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return count;
}

// "0003-2.jpg" read back; nullopt for anything else: four digits of the
// opening, the photo's number as SharedPhotoName writes it (no leading
// zero, two digits at most: an opening holds six). The letter case of the
// ending is a phone's to change.
std::optional<Place> PlaceOf(std::string_view rest)
{
    const std::size_t dash = rest.find('-');
    const std::size_t dot = rest.rfind('.');
    if (dash != 4 || dot == std::string_view::npos || dot <= dash + 1)
        return std::nullopt;
    const std::string_view photo = rest.substr(dash + 1, dot - dash - 1);
    const std::string_view ending = rest.substr(dot);
    const std::optional<std::size_t> position = CountOf(rest.substr(0, dash));
    const std::optional<std::size_t> number = CountOf(photo);
    if (!position || !number || *position == 0 || photo.size() > 2 || photo.front() == '0')
        return std::nullopt;
    if (support::EqualsIgnoringCase(ending, ".jpg") || support::EqualsIgnoringCase(ending, ".jpeg"))
        return Place{*position, *number, PhotoType::Jpeg};
    if (support::EqualsIgnoringCase(ending, ".png"))
        return Place{*position, *number, PhotoType::Png};
    return std::nullopt;
}

} // namespace

std::string SharedPhotoName(std::string_view jobName, std::size_t position, std::size_t number)
{
    char place[48];
    std::snprintf(place, sizeof place, " %04zu-%zu.jpg", position, number);
    return Stem(jobName) + place;
}

PackageRead JudgeSharedFiles(std::string_view jobFileName, std::string_view jobFile,
                             std::span<const SharedPhoto> photos)
{
    std::vector<UnpackedEntry> entries;
    entries.push_back({std::string(jobFileName), jobFile.size(), jobFile.size(), std::string(jobFile)});
    const job::JobFileRead read = job::ReadJobFile(jobFile);
    // The job file's own problems, as a package's job file would have them.
    if (!read.job)
        return JudgeContents(entries);
    const job::Job &job = *read.job;
    const std::string stem = Stem(job.name) + ' ';
    std::vector<messages::Message> problems;
    std::map<std::string, std::string, std::less<>> names;
    std::string index(IndexHeaderRow);
    index += "\r\n";
    for (const SharedPhoto &photo : photos) {
        const std::string_view name = photo.name;
        const std::optional<Place> place =
            name.starts_with(stem) ? PlaceOf(name.substr(stem.size())) : std::nullopt;
        if (!place || place->position > job.openings.size()) {
            problems.push_back(packagemessages::SharedPhotoUnmatched(name, SharedPhotoName(job.name, 1, 1)));
            continue;
        }
        const std::string entry = PhotoEntryName(place->position, place->number, place->type);
        names.emplace(entry, photo.name);
        entries.push_back({entry, photo.size, photo.size, photo.head});
        job::AppendJobCell(index, job.openings[place->position - 1].mark);
        index += ',';
        support::csv::AppendField(index, entry);
        index += "\r\n";
    }
    if (!problems.empty()) {
        PackageRead refused;
        refused.problems = std::move(problems);
        return refused;
    }
    if (!photos.empty())
        entries.push_back({std::string(IndexName), index.size(), index.size(), index});
    PackageRead judged = JudgeContents(entries);
    for (PackagedPhoto &photo : judged.photos)
        photo.entry = names.find(photo.entry)->second;
    return judged;
}

} // namespace package

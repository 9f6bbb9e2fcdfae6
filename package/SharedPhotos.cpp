#include "package/SharedPhotos.h"

#include "job/JobFile.h"
#include "package/PackageMessages.h"
#include "support/Csv.h"

#include <cstdio>
#include <map>
#include <optional>

namespace catalogue {
namespace {

// The job's name as a file name without its ".csv": what every shared
// photo's name starts with.
std::string Stem(std::string_view jobName)
{
    std::string name = JobFileName(jobName);
    name.resize(name.size() - 4);
    return name;
}

struct Place
{
    std::size_t position;
    std::size_t number;
    PhotoType type;
};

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
    std::size_t position = 0, number = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        const char c = rest[i];
        if (i == dash)
            continue;
        if (c < '0' || c > '9' || (i > dash && i - dash > 2))
            return std::nullopt;
        (i < dash ? position : number) = (i < dash ? position : number) * 10 + std::size_t(c - '0');
    }
    std::string ending(rest.substr(dot + 1));
    for (char &c : ending)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (position == 0 || number == 0 || (rest[dash + 1] == '0'))
        return std::nullopt;
    if (ending == "jpg" || ending == "jpeg")
        return Place{position, number, PhotoType::Jpeg};
    if (ending == "png")
        return Place{position, number, PhotoType::Png};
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
    const JobFileRead read = ReadJobFile(jobFile);
    // The job file's own problems, as a package's job file would have them.
    if (!read.job)
        return JudgeContents(entries);
    const Job &job = *read.job;
    const std::string stem = Stem(job.name) + ' ';
    std::vector<Message> problems;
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
        AppendJobCell(index, job.openings[place->position - 1].mark);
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

} // namespace catalogue

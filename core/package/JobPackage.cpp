/*
 * Sorts archive entries into roles by name alone, gives the unpacked size each role may reach, and
 * tells photo types by their leading bytes. It also builds the names a package and its photos are
 * written under.
 */
#include "package/JobPackage.h"

#include "job/JobFile.h"
#include "support/Text.h"

#include <cstdio>

namespace package {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    // The size test comes first because the subtraction would wrap for a shorter text.
    return text.size() >= ending.size() &&
           support::EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace

EntryRole RoleOfName(std::string_view name)
{
    // Must precede the prefix test, which the bare folder name also passes and which refuses an
    // empty file part.
    if (support::EqualsIgnoringCase(name, PhotoFolder))
        return EntryRole::Folder;
    if (support::StartsWithIgnoringCase(name, PhotoFolder)) {
        const std::string_view file = name.substr(PhotoFolder.size());
        return file.empty() || file.find('/') != std::string_view::npos ? EntryRole::Refused
                                                                         : EntryRole::Photo;
    }
    if (name.find('/') != std::string_view::npos)
        return EntryRole::Refused;
    // Tested before the .csv ending, which the index name shares; otherwise the index would be
    // taken for a job file.
    if (support::EqualsIgnoringCase(name, IndexName))
        return EntryRole::Index;
    // A bare ".csv" has nothing before its ending and is refused.
    if (name.size() > 4 && EndsWithIgnoringCase(name, ".csv"))
        return EntryRole::JobFile;
    return EntryRole::Refused;
}

std::uint64_t EntryLimit(EntryRole role)
{
    switch (role) {
    case EntryRole::JobFile:
        return job::MaxJobFileBytes;
    case EntryRole::Index:
        return MaxIndexBytes;
    case EntryRole::Photo:
        return MaxPhotoBytes;
    case EntryRole::Folder:
    case EntryRole::Refused:
        break;
    }
    // Folders and refused entries may hold no bytes.
    return 0;
}

std::optional<PhotoType> PhotoTypeOf(std::string_view head)
{
    if (head.starts_with(std::string_view("\xff\xd8\xff", 3)))
        return PhotoType::Jpeg;
    if (head.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8)))
        return PhotoType::Png;
    return std::nullopt;
}

std::string PackageFileName(std::string_view jobName)
{
    std::string name = job::JobFileName(jobName);
    // Relies on JobFileName returning at least four characters, the last four being the extension
    // replaced here.
    name.replace(name.size() - 4, 4, ".zip");
    return name;
}

std::string PhotoEntryName(std::size_t position, std::size_t number, PhotoType type)
{
    // Two 64-bit numbers take at most 20 digits each, so 42 bytes with the dash and terminator.
    char name[48];
    std::snprintf(name, sizeof name, "%04zu-%zu", position, number);
    return std::string(PhotoFolder) + name + (type == PhotoType::Png ? ".png" : ".jpg");
}

} // namespace package

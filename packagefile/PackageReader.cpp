/*
 * Reads a zip package held in memory and hands back its job file, its photos and any problems.
 * ReadPackage lists the directory, has JudgeDirectory rule on it, unpacks the entries and passes
 * them to JudgeContents, in that order, so nothing is unpacked from a directory already refused.
 * Each stage that finds problems returns early with them in opened.read.
 */
#include "packagefile/PackageReader.h"

#include "package/PackageMessages.h"

#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>

namespace catalogue {

namespace {

namespace msg = packagemessages;

struct ArchiveCloser
{
    // Discarding frees the archive without writing anything back, which suits one opened only for
    // reading.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The entry unpacked, but never more than one byte past what the directory
// states or the entry's limit: a directory that understates an entry cannot
// make this read more. nullopt when libzip cannot unpack it (damaged,
// encrypted, an unknown method, a wrong checksum).
std::optional<UnpackedEntry> Unpack(zip_t *archive, zip_uint64_t index, const PackageEntry &entry,
                                    EntryRole role)
{
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return std::nullopt;
    // The extra byte exposes an entry longer than stated: one listed as 10 bytes is read up to 11,
    // so size ends above the stated size. It also keeps a correct entry reading until libzip
    // reports its end.
    const std::uint64_t cap = std::min(entry.size, EntryLimit(role)) + 1;
    UnpackedEntry unpacked{entry.name, 0, entry.size, {}};
    char buffer[64 * 1024];
    while (unpacked.size < cap) {
        const zip_int64_t got =
            zip_fread(file.get(), buffer, std::min<std::uint64_t>(sizeof buffer, cap - unpacked.size));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        unpacked.bytes.append(buffer, std::size_t(got));
        unpacked.size += std::uint64_t(got);
    }
    return unpacked;
}

} // namespace

OpenedPackage ReadPackage(std::string_view archiveBytes)
{
    OpenedPackage opened;
    std::vector<Message> &problems = opened.read.problems;

    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads archiveBytes in place, so they must
    // outlive the archive.
    zip_source_t *source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    zip_error_fini(&error);
    if (!archive) {
        // An opened archive owns its source; only after a failed open must it be freed here.
        if (source)
            zip_source_free(source);
        problems.push_back(msg::NotAnArchive());
        return opened;
    }

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The sign is tested before the cast, which would turn -1 into a huge count.
    if (count < 0 || std::uint64_t(count) > MaxPackageEntries) {
        if (archiveBytes.size() > MaxPackageBytes)
            problems.push_back(msg::PackageOverLimit(MaxPackageBytes));
        problems.push_back(msg::TooManyEntries(MaxPackageEntries));
        return opened;
    }
    // The names as they are stored, never converted from another code
    // page: what is judged is what a file system would be handed.
    std::vector<PackageEntry> entries;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE) ||
            !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            problems.push_back(msg::NotAnArchive());
            return opened;
        }
        entries.push_back({stat.name, stat.comp_size, stat.size});
    }
    const DirectoryVerdict directory = JudgeDirectory(entries, archiveBytes.size());
    if (!directory.problems.empty()) {
        problems = directory.problems;
        return opened;
    }

    std::vector<UnpackedEntry> unpacked;
    std::vector<Message> unreadable;
    // The index serves libzip, entries and directory.roles alike, so all three must keep directory
    // order. A failure doesn't stop the loop, so every unreadable entry is reported.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::optional<UnpackedEntry> entry = Unpack(archive.get(), i, entries[i], directory.roles[i]))
            unpacked.push_back(std::move(*entry));
        else
            unreadable.push_back(msg::EntryUnreadable(entries[i].name));
    }
    if (!unreadable.empty()) {
        problems = std::move(unreadable);
        return opened;
    }

    opened.read = JudgeContents(unpacked);
    if (!opened.read.job)
        return opened;
    // The map points into unpacked, which must not change size from here on. Only the bytes are
    // moved out, so the names used as keys stay valid, and opened.photos follows the order of
    // read.photos.
    std::map<std::string_view, std::string *> byName;
    for (UnpackedEntry &entry : unpacked)
        byName.emplace(entry.name, &entry.bytes);
    opened.jobFile = std::move(*byName.at(opened.read.jobFileName));
    for (const PackagedPhoto &photo : opened.read.photos)
        opened.photos.push_back(std::move(*byName.at(photo.entry)));
    return opened;
}

} // namespace catalogue

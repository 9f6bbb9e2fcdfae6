#include "packagefile/PackageReader.h"

#include "package/PackageMessages.h"

#include <zip.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <utility>

namespace packagefile {

namespace {

namespace msg = package::packagemessages;

struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The archive's little-endian field of width bytes at offset at; Fits says
// first that it is there.
std::uint64_t Field(std::string_view bytes, std::uint64_t at, unsigned width)
{
    std::uint64_t value = 0;
    for (unsigned i = width; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool Fits(std::string_view bytes, std::uint64_t at, std::uint64_t length)
{
    return at <= bytes.size() && length <= bytes.size() - at;
}

constexpr std::uint64_t Zip64Marker = 0xffffffff;
constexpr std::uint64_t EncryptedFlag = 1;
constexpr std::uint64_t DescriptorFlag = 8;

// The values a ZIP64 extra field holds in place of count fields marked
// Zip64Marker, in the format's order; nullopt when extra has none.
std::optional<std::vector<std::uint64_t>> Zip64Values(std::string_view extra, std::size_t count)
{
    for (std::size_t at = 0; Fits(extra, at, 4);) {
        const std::uint64_t id = Field(extra, at, 2), size = Field(extra, at + 2, 2);
        if (!Fits(extra, at + 4, size))
            break;
        if (id == 1) {
            if (size < count * 8)
                break;
            std::vector<std::uint64_t> values;
            for (std::size_t i = 0; i < count; ++i)
                values.push_back(Field(extra, at + 4 + 8 * i, 8));
            return values;
        }
        at += 4 + size;
    }
    return std::nullopt;
}

// An entry's record in the central directory, as far as judging its local
// header needs it.
struct DirectoryRecord
{
    std::string_view name;
    std::uint64_t flags, method, crc, compressedSize, size, localHeader;
};

struct CentralDirectory
{
    std::uint64_t start = 0; // every entry's bytes lie before it
    std::vector<DirectoryRecord> records;
};

// The central directory, from the last end record whose comment reaches
// the archive's end, as the page reads it; nullopt when there is none or a
// record lies outside the archive.
std::optional<CentralDirectory> ReadCentralDirectory(std::string_view archive)
{
    constexpr std::size_t EndBytes = 22, LocatorBytes = 20;
    if (archive.size() < EndBytes)
        return std::nullopt;
    std::optional<std::size_t> end;
    // The comment, up to 65,535 bytes, follows the end record.
    const std::size_t last = archive.size() - EndBytes, first = last - std::min<std::size_t>(last, 0xffff);
    for (std::size_t at = last + 1; !end && at-- > first;) {
        if (archive.compare(at, 4, "PK\5\6") == 0 &&
            at + EndBytes + Field(archive, at + 20, 2) == archive.size())
            end = at;
    }
    if (!end)
        return std::nullopt;
    std::uint64_t count = Field(archive, *end + 10, 2), size = Field(archive, *end + 12, 4),
                  start = Field(archive, *end + 16, 4);
    if (count == 0xffff || size == Zip64Marker || start == Zip64Marker) {
        // ZIP64's end record, which the locator just before this one points to.
        if (*end < LocatorBytes || archive.compare(*end - LocatorBytes, 4, "PK\6\7") != 0)
            return std::nullopt;
        const std::uint64_t at = Field(archive, *end - LocatorBytes + 8, 8);
        if (!Fits(archive, at, 56) || archive.compare(at, 4, "PK\6\6") != 0)
            return std::nullopt;
        count = Field(archive, at + 32, 8);
        size = Field(archive, at + 40, 8);
        start = Field(archive, at + 48, 8);
    }
    if (!Fits(archive, start, size))
        return std::nullopt;
    const std::string_view records = archive.substr(start, size);
    CentralDirectory directory{start, {}};
    for (std::uint64_t i = 0, at = 0; i < count; ++i) {
        if (!Fits(records, at, 46) || records.compare(at, 4, "PK\1\2") != 0)
            return std::nullopt;
        const std::uint64_t nameLength = Field(records, at + 28, 2),
                            extraLength = Field(records, at + 30, 2),
                            commentLength = Field(records, at + 32, 2);
        if (!Fits(records, at + 46, nameLength + extraLength + commentLength))
            return std::nullopt;
        DirectoryRecord record{records.substr(at + 46, nameLength), Field(records, at + 8, 2),
                               Field(records, at + 10, 2), Field(records, at + 16, 4),
                               Field(records, at + 20, 4), Field(records, at + 24, 4),
                               Field(records, at + 42, 4)};
        std::vector<std::uint64_t *> wide;
        for (std::uint64_t *field : {&record.size, &record.compressedSize, &record.localHeader}) {
            if (*field == Zip64Marker)
                wide.push_back(field);
        }
        if (!wide.empty()) {
            const auto values =
                Zip64Values(records.substr(at + 46 + nameLength, extraLength), wide.size());
            if (!values)
                return std::nullopt;
            for (std::size_t w = 0; w < wide.size(); ++w)
                *wide[w] = (*values)[w];
        }
        directory.records.push_back(record);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return directory;
}

// Whether each entry's local header agrees with its record in the central
// directory where it matters. libzip's own check (ZIP_CHECKCONS) refuses
// an archive whose two headers differ in anything it compares, the time
// among them, though writers do give them different times, extra fields and
// versions and every unzip program reads such archives. What is judged and
// unpacked here comes from the directory; what a program reading the
// archive from its start unpacks comes from the local headers: both must be
// the same entry under the same name, packed the same way, of the same
// bytes. Each entry's bytes are its own, and lie before the directory.
// stats: libzip's view of each entry, which the directory read here must
// match, so that what is checked is what libzip unpacks.
bool HeadersAgree(std::string_view archive, std::span<const zip_stat_t> stats)
{
    const std::optional<CentralDirectory> directory = ReadCentralDirectory(archive);
    if (!directory || directory->records.size() != stats.size())
        return false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans; // each entry's first byte and end
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const DirectoryRecord &record = directory->records[i];
        const zip_stat_t &stat = stats[i];
        // libzip states the method of an entry locked with AES as the one
        // under the lock, so the method is compared with the local header only.
        if (record.name != stat.name || record.crc != stat.crc ||
            record.compressedSize != stat.comp_size || record.size != stat.size)
            return false;

        const std::uint64_t at = record.localHeader;
        if (!Fits(archive, at, 30) || archive.compare(at, 4, "PK\3\4") != 0)
            return false;
        const std::uint64_t flags = Field(archive, at + 6, 2), method = Field(archive, at + 8, 2),
                            crc = Field(archive, at + 14, 4), nameLength = Field(archive, at + 26, 2),
                            extraLength = Field(archive, at + 28, 2);
        std::uint64_t compressedSize = Field(archive, at + 18, 4), size = Field(archive, at + 22, 4);
        if (!Fits(archive, at + 30, nameLength + extraLength) ||
            archive.substr(at + 30, nameLength) != record.name || method != record.method ||
            (flags & EncryptedFlag) != (record.flags & EncryptedFlag))
            return false;
        if (size == Zip64Marker || compressedSize == Zip64Marker) {
            const auto values = Zip64Values(archive.substr(at + 30 + nameLength, extraLength), 2);
            if (!values)
                return false;
            size = (*values)[0];
            compressedSize = (*values)[1];
        }
        // A writer that streams states these after the bytes, in a data
        // descriptor, and leaves them 0 here.
        const bool described = (flags & DescriptorFlag) && crc == 0 && compressedSize == 0 && size == 0;
        if (!described && (crc != record.crc || compressedSize != record.compressedSize ||
                           size != record.size))
            return false;
        const std::uint64_t data = at + 30 + nameLength + extraLength;
        if (data > directory->start || record.compressedSize > directory->start - data)
            return false;
        spans.emplace_back(at, data + record.compressedSize);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second)
            return false;
    }
    return true;
}

// The entry unpacked, but never more than one byte past what the directory
// states or the entry's limit: a directory that understates an entry cannot
// make this read more. nullopt when libzip cannot unpack it (damaged,
// encrypted, an unknown method, a wrong checksum).
std::optional<package::UnpackedEntry> Unpack(zip_t *archive, zip_uint64_t index, const package::PackageEntry &entry,
                                    package::EntryRole role)
{
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return std::nullopt;
    const std::uint64_t cap = std::min(entry.size, package::EntryLimit(role)) + 1;
    package::UnpackedEntry unpacked{entry.name, 0, entry.size, {}};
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
    std::vector<messages::Message> &problems = opened.read.problems;

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    zip_error_fini(&error);
    if (!archive) {
        if (source)
            zip_source_free(source);
        problems.push_back(msg::NotAnArchive());
        return opened;
    }

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || std::uint64_t(count) > package::MaxPackageEntries) {
        if (archiveBytes.size() > package::MaxPackageBytes)
            problems.push_back(msg::PackageOverLimit(package::MaxPackageBytes));
        problems.push_back(msg::TooManyEntries(package::MaxPackageEntries));
        return opened;
    }
    // The names as they are stored, never converted from another code
    // page: what is judged is what a file system would be handed.
    std::vector<package::PackageEntry> entries;
    std::vector<zip_stat_t> stats;
    constexpr zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &stat) != 0 ||
            (stat.valid & needed) != needed) {
            problems.push_back(msg::NotAnArchive());
            return opened;
        }
        entries.push_back({stat.name, stat.comp_size, stat.size});
        stats.push_back(stat);
    }
    if (!HeadersAgree(archiveBytes, stats)) {
        problems.push_back(msg::NotAnArchive());
        return opened;
    }
    const package::DirectoryVerdict directory = package::JudgeDirectory(entries, archiveBytes.size());
    if (!directory.problems.empty()) {
        problems = directory.problems;
        return opened;
    }

    std::vector<package::UnpackedEntry> unpacked;
    std::vector<messages::Message> unreadable;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::optional<package::UnpackedEntry> entry = Unpack(archive.get(), i, entries[i], directory.roles[i]))
            unpacked.push_back(std::move(*entry));
        else
            unreadable.push_back(msg::EntryUnreadable(entries[i].name));
    }
    if (!unreadable.empty()) {
        problems = std::move(unreadable);
        return opened;
    }

    opened.read = package::JudgeContents(unpacked);
    if (!opened.read.job)
        return opened;
    std::map<std::string_view, std::string *> byName;
    for (package::UnpackedEntry &entry : unpacked)
        byName.emplace(entry.name, &entry.bytes);
    opened.jobFile = std::move(*byName.at(opened.read.jobFileName));
    for (const package::PackagedPhoto &photo : opened.read.photos)
        opened.photos.push_back(std::move(*byName.at(photo.entry)));
    return opened;
}

} // namespace packagefile

/*
 * Builds a zip archive in memory from a job and its photos. WritePackage has the entries planned
 * first and stops there if the plan reports problems. Otherwise Pack adds the job file, the index
 * and the photos through Add, closes the archive and reads the finished bytes back from the memory
 * source, so the caller gets either bytes or a problem.
 */
#include "packagefile/PackageWriter.h"

#include "package/PackageMessages.h"

#include <zip.h>

#include <memory>

namespace packagefile {

namespace {

struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceFreer
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

// The final 0 tells libzip not to take over the buffer: it is neither copied nor freed, so bytes
// must stay valid until the archive is closed. An entry of the same name is replaced.
bool Add(zip_t *archive, const std::string &name, std::string_view bytes, zip_int32_t method)
{
    zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // libzip takes ownership of the source only when the add succeeds, so a failed one is
        // freed here.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), method, 0) == 0;
}

// The archive libzip wrote into memory, or nullopt when it could not.
std::optional<std::string> Pack(const package::PackagePlan &plan, std::span<const PhotoFile> photos)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFreer> memory(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!memory)
        return std::nullopt;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    // The archive frees its source when it closes; the bytes are wanted after.
    zip_source_keep(memory.get());

    bool added = Add(archive.get(), plan.jobFileEntry, plan.jobFile, ZIP_CM_DEFLATE) &&
                 Add(archive.get(), std::string(package::IndexName), plan.index, ZIP_CM_DEFLATE);
    for (std::size_t i = 0; added && i < photos.size(); ++i)
        added = Add(archive.get(), plan.photoEntries[i], photos[i].bytes, ZIP_CM_STORE);
    // zip_close reads the added buffers and writes the archive. On success it frees the handle,
    // hence the release below; on failure the handle stays valid and its deleter discards it.
    if (!added || zip_close(archive.get()) != 0)
        return std::nullopt;
    archive.release(); // closed

    zip_stat_t stat;
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        return std::nullopt;
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    // A short read counts as failure, so a truncated archive is never returned.
    if (read < 0 || zip_uint64_t(read) != stat.size)
        return std::nullopt;
    return bytes;
}

} // namespace

PackageWrite WritePackage(const job::Job &job, std::span<const PhotoFile> photos, messages::Language language)
{
    std::vector<package::PhotoToPack> toPack;
    toPack.reserve(photos.size());
    // substr stops at the end of the data, so a photo shorter than SignatureBytes passes whole.
    for (const PhotoFile &photo : photos)
        toPack.push_back({photo.opening, photo.bytes.size(), photo.bytes.substr(0, package::SignatureBytes)});
    package::PackagePlan plan = package::PlanPackage(job, toPack, language);
    PackageWrite write;
    if (!plan.problems.empty()) {
        write.problems = std::move(plan.problems);
        return write;
    }
    write.bytes = Pack(plan, photos);
    if (!write.bytes) // in memory, only running out of it fails
        write.problems.push_back(package::packagemessages::PackingFailed());
    return write;
}

} // namespace packagefile

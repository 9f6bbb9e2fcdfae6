// Feeds arbitrary bytes to the job package's reader as an archive. It
// answers with a whole job and its photos or with problems, never both;
// every message is said whole in both languages; each photo it gives is of
// an opening of the job and a JPEG or PNG by its bytes; and a package it
// accepts, written again, reads back to the same job and the same photos.
#include "FuzzSupport.h"

#include "packagefile/PackageReader.h"
#include "packagefile/PackageWriter.h"

#include <string>

using namespace messages;
using namespace package;
using namespace packagefile;

namespace {

std::string g_input;

std::string context()
{
    return "package " + fuzz::Printable(g_input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    g_input.assign(reinterpret_cast<const char *>(data), size);

    const OpenedPackage opened = ReadPackage(g_input);
    const PackageRead &read = opened.read;
    FUZZ_CHECK(read.job.has_value() == read.problems.empty());
    for (const Message &message : read.problems)
        FUZZ_CHECK(fuzz::SaidWell(message));
    for (const Message &message : read.warnings)
        FUZZ_CHECK(fuzz::SaidWell(message));
    if (!read.job) {
        FUZZ_CHECK(opened.photos.empty() && read.photos.empty() && opened.jobFile.empty());
        return 0;
    }
    FUZZ_CHECK(opened.photos.size() == read.photos.size());
    std::vector<PhotoFile> photos;
    for (std::size_t i = 0; i < read.photos.size(); ++i) {
        FUZZ_CHECK(read.photos[i].opening < read.job->openings.size());
        FUZZ_CHECK(PhotoTypeOf(opened.photos[i]) == read.photos[i].type);
        FUZZ_CHECK(opened.photos[i].size() <= MaxPhotoBytes);
        photos.push_back({read.photos[i].opening, opened.photos[i]});
    }

    const PackageWrite written = WritePackage(*read.job, photos);
    FUZZ_CHECK(written.bytes.has_value() && written.problems.empty());
    const OpenedPackage again = ReadPackage(*written.bytes);
    FUZZ_CHECK(again.read.job == read.job && again.read.problems.empty());
    FUZZ_CHECK(again.photos.size() == opened.photos.size());
    for (std::size_t i = 0; i < again.photos.size(); ++i) {
        FUZZ_CHECK(again.read.photos[i].opening == read.photos[i].opening);
        FUZZ_CHECK(again.photos[i] == opened.photos[i]);
    }
    return 0;
}

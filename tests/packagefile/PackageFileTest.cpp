// Job packages as ZIP archives: written and read back byte for byte, and
// archives made by hand the way an attacker or a broken tool would make
// them, refused before or while unpacking.
#include "packagefile/PackageReader.h"
#include "packagefile/PackageWriter.h"

#include "job/JobFile.h"

#include "PackageFixture.h"
#include "Said.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

// One entry of a handmade archive. Stored is the default; the cases about packed size ask for
// deflate, since a stored entry is as large packed as unpacked.
struct RawEntry
{
    std::string name;
    std::string bytes;
    zip_int32_t method = ZIP_CM_STORE;
};

// An archive of exactly these entries, names as given, by libzip itself.
std::string Archive(const std::vector<RawEntry> &entries)
{
    // The archive is built in a memory source that libzip grows as it writes, so no temporary file
    // is needed.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    // The archive takes over the source and releases it in zip_close. This extra reference keeps
    // the finished bytes readable afterwards.
    zip_source_keep(memory);
    for (const RawEntry &entry : entries) {
        // The source points at the entry's bytes without copying them, and they are read in
        // zip_close, so entries must stay alive and unchanged until then.
        zip_source_t *source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // The raw flag keeps libzip from interpreting the name's encoding. libzip refuses a name
        // that is already present, so a duplicate made here has to differ in some way, such as in
        // case.
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        EXPECT_GE(index, 0) << entry.name;
        zip_set_file_compression(archive, zip_uint64_t(index), entry.method, 0);
    }
    // Contents are compressed and the directory is written at this point, so the size is asked for
    // only after it.
    EXPECT_EQ(zip_close(archive), 0);
    zip_stat_t stat;
    zip_source_stat(memory, &stat);
    zip_source_open(memory);
    std::string bytes(stat.size, '\0');
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    // Gives back the reference kept above, which frees the buffer; the bytes have been copied out
    // by now.
    zip_source_free(memory);
    return bytes;
}

// Every place the archive states an entry's unpacked size (its local header
// and its directory record), for the entry whose name follows it, set to size.
void Understate(std::string &archive, const std::string &name, std::uint32_t size)
{
    // Counts the places changed. There must be exactly two, one local header and one directory
    // record.
    int patched = 0;
    // Each tuple holds a record's signature and the offsets of its unpacked size and its name: 22
    // and 30 in a local header, 24 and 46 in a directory record.
    for (const auto &[signature, sizeAt, nameAt] :
         {std::tuple{std::string("PK\3\4"), 22, 30}, std::tuple{std::string("PK\1\2"), 24, 46}}) {
        for (std::size_t at = archive.find(signature); at != std::string::npos;
             at = archive.find(signature, at + 1)) {
            // This picks out the record of the wanted entry and passes over the others. It
            // compares only as many bytes as name has, so name must not also be the start of
            // another entry's name.
            if (archive.compare(at + nameAt, name.size(), name) != 0)
                continue;
            std::memcpy(archive.data() + at + sizeAt, &size, 4);
            ++patched;
        }
    }
    // A failed ASSERT leaves this function only, and the macro needs a void return type, so the
    // archive is changed through the reference.
    ASSERT_EQ(patched, 2);
}

// The filling is one repeated byte, so it deflates to very little. Size is the length of the
// filling handed to fixture::Jpeg.
std::string Photo(char fill, std::size_t size)
{
    return fixture::Jpeg(std::string(size, fill));
}

} // namespace

TEST(PackageFile, ReadsBackTheJobFileAndEveryPhotoByteForByte)
{
    const Job job = fixture::HouseJob();
    // Photos with every byte value, so that no conversion can pass unseen.
    std::string binary;
    // 7 shares no factor with 256, so each run of 256 steps gives every byte value once; 40 runs
    // make 10,240 bytes.
    for (int i = 0; i < 256 * 40; ++i)
        binary += char(i * 7 % 256);
    const std::vector<std::string> photos = {fixture::Jpeg(binary), fixture::Png(binary + "x"),
                                             Photo('c', 70'000), fixture::Jpeg("=W4")};
    // The first number is the index of the opening in the job. Opening 0 has no photo and opening
    // 1 has two, so a reader that paired photos with openings by position would fail.
    const std::vector<PhotoFile> files = {
        {1, photos[0]}, {1, photos[1]}, {2, photos[2]}, {3, photos[3]}};
    const PackageWrite written = WritePackage(job, files);
    ASSERT_TRUE(written.bytes) << English(written.problems).front();

    const OpenedPackage opened = ReadPackage(*written.bytes);
    ASSERT_TRUE(opened.read.problems.empty()) << English(opened.read.problems).front();
    EXPECT_EQ(opened.read.job, job);
    EXPECT_EQ(opened.jobFile, *WriteJobFile(job).bytes);
    // The sizes must agree before the loop, which indexes both lists and relies on photos coming
    // back in the order they were written.
    ASSERT_EQ(opened.photos.size(), photos.size());
    for (std::size_t i = 0; i < photos.size(); ++i) {
        EXPECT_EQ(opened.photos[i], photos[i]) << i;
        EXPECT_EQ(opened.read.photos[i].opening, files[i].opening) << i;
    }
}

TEST(PackageFile, StoresPhotosAndDeflatesTheCsvs)
{
    const Job job = fixture::HouseJob();
    const std::string photo = Photo('p', 50'000);
    const PhotoFile file{0, photo};
    const PackageWrite written = WritePackage(job, std::span(&file, 1));
    ASSERT_TRUE(written.bytes);
    zip_error_t error;
    // The source borrows written.bytes, which therefore has to outlive the archive.
    zip_source_t *source =
        zip_source_buffer_create(written.bytes->data(), written.bytes->size(), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<std::pair<std::string, int>> methods;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // stat.name points into the archive, so the name is copied into a string before the
        // archive is discarded.
        methods.emplace_back(stat.name, stat.comp_method);
    }
    zip_discard(archive);
    // The order is checked too: job file, photo index, then photos. Opening index 0 appears as
    // 0001 in the photo's name.
    EXPECT_EQ(methods, (std::vector<std::pair<std::string, int>>{{"Lee house.csv", ZIP_CM_DEFLATE},
                                                                 {"photos.csv", ZIP_CM_DEFLATE},
                                                                 {"photos/0001-1.jpg", ZIP_CM_STORE}}));
}

TEST(PackageFile, RefusesBadArchivesWithEveryProblemAndNothingKept)
{
    const std::string job = *WriteJobFile(fixture::HouseJob()).bytes;
    const std::string index = "Mark,File\r\nW1,photos/0001-1.jpg\r\n";
    const std::string photo = Photo('a', 100);
    // The entry really unpacks to more than 200,000 bytes but will claim 1,000. The claim stays
    // under the size and ratio limits, so the mismatch shows only when the entry is unpacked.
    std::string lying = Archive({{"Lee house.csv", job, ZIP_CM_DEFLATE},
                                 {"photos.csv", index, ZIP_CM_DEFLATE},
                                 {"photos/0001-1.jpg", Photo('a', 200'000), ZIP_CM_DEFLATE}});
    Understate(lying, "photos/0001-1.jpg", 1000);

    const struct
    {
        const char *what;
        std::string archive;
        std::vector<std::string> problems;
    } cases[] = {
        {"not an archive", "Lee house,12 Elm Rd\r\n",
         {"the file is not a ZIP archive, or it is damaged"}},
        {"a cut archive", Archive({{"Lee house.csv", job}}).substr(0, 80),
         {"the file is not a ZIP archive, or it is damaged"}},
        {"traversal names and a duplicate",
         Archive({{"Lee house.csv", job},
                  {"photos.csv", index},
                  {"photos/0001-1.jpg", photo},
                  {"../../evil.csv", job},
                  {"/tmp/x.jpg", photo},
                  {"photos/0001-1.JPG", photo}}),
         {"\u201c../../evil.csv\u201d: the name climbs out of its folder with ..",
          "\u201c/tmp/x.jpg\u201d: the name is an absolute path",
          "\u201cphotos/0001-1.JPG\u201d is in the package more than once"}},
        {"a bomb: 50 MB of zeros deflated",
         Archive({{"Lee house.csv", job},
                  {"photos.csv", index},
                  {"photos/0001-1.jpg", std::string(50 * 1024 * 1024, '\0'), ZIP_CM_DEFLATE}}),
         {"\u201cphotos/0001-1.jpg\u201d is over 16 MB",
          "\u201cphotos/0001-1.jpg\u201d would unpack to more than 100 times its packed size, as a "
          "ZIP bomb does"}},
        {"a directory that understates a photo", lying,
         {"\u201cphotos/0001-1.jpg\u201d does not unpack to the 1,000 bytes the package's "
          "directory says"}},
        {"a photo that is not an image and one of no opening",
         Archive({{"Lee house.csv", job},
                  {"photos.csv", index + "W7,photos/0007-1.png\r\n"},
                  {"photos/0001-1.jpg", "<html>not a photo</html>"},
                  {"photos/0007-1.png", fixture::Png("x")}}),
         {"\u201cphotos/0001-1.jpg\u201d is not a JPEG or PNG image",
          "photos.csv, line 3: \u201cphotos/0007-1.png\u201d is of the mark \u201cW7\u201d, which "
          "no opening of the job has"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const OpenedPackage opened = ReadPackage(c.archive);
        EXPECT_EQ(English(opened.read.problems), c.problems);
        // Even where the job file itself is good, as in the bad photo cases, no part of the
        // package may be handed over.
        EXPECT_FALSE(opened.read.job.has_value());
        EXPECT_TRUE(opened.jobFile.empty());
        EXPECT_TRUE(opened.photos.empty());
    }
}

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
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace messages;
using namespace job;
using namespace package;
using namespace packagefile;

namespace {

// Tests that WritePackage and ReadPackage carry a job and its photos through a ZIP archive
// unchanged, and that ReadPackage refuses malformed archives with exact problem texts and keeps
// nothing. Well-formed input comes from WritePackage itself. Odd entry names, sizes and
// compression go through Archive, which has libzip build the bytes, and Understate, which patches
// them afterwards. Headers that disagree with each other need HandArchive, which lays out
// HandEntry records field by field. There, each case starts from a fresh HandPackage, changes it
// by index, and only then has it turned into bytes, since offsets and lengths are worked out at
// that moment.
struct RawEntry
{
    std::string name;
    std::string bytes;
    zip_int32_t method = ZIP_CM_STORE;
};

// An archive of exactly these entries, names as given, by libzip itself.
std::string Archive(const std::vector<RawEntry> &entries)
{
    // The archive is built in a growing memory source, so no test touches the disk.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    // Closing the archive drops its reference to the source. This extra one keeps the finished
    // bytes readable after zip_close, and zip_source_free below gives it back.
    zip_source_keep(memory);
    for (const RawEntry &entry : entries) {
        // The last argument, 0, leaves ownership of the bytes with the entry. libzip reads them
        // only in zip_close, so entries must stay alive and unchanged until then.
        zip_source_t *source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // Without an overwrite flag libzip refuses a name that is already there, so two entries of
        // exactly the same name fail the check below. Names that differ only in case are accepted,
        // which the duplicate case relies on.
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        EXPECT_GE(index, 0) << entry.name;
        zip_set_file_compression(archive, zip_uint64_t(index), entry.method, 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    zip_stat_t stat;
    // Only after the close does the source hold the whole archive, so its size is asked for here
    // and the string is made to fit.
    zip_source_stat(memory, &stat);
    zip_source_open(memory);
    std::string bytes(stat.size, '\0');
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

// Every place the archive states an entry's unpacked size (its local header
// and its directory record), for the entry whose name follows it, set to size.
void Understate(std::string &archive, const std::string &name, std::uint32_t size)
{
    // Counts the places changed. One entry has one local header and one directory record, so
    // anything but 2 means that the name was missed or matched elsewhere.
    int patched = 0;
    // Each tuple holds a signature, then the distance from it to the unpacked size and to the
    // name: 22 and 30 in a local header, 24 and 46 in a directory record.
    for (const auto &[signature, sizeAt, nameAt] :
         {std::tuple{std::string("PK\3\4"), 22, 30}, std::tuple{std::string("PK\1\2"), 24, 46}}) {
        // The search resumes one byte further on rather than after the record, because the
        // signature may also turn up by chance inside packed bytes. The name comparison sorts
        // those out.
        for (std::size_t at = archive.find(signature); at != std::string::npos;
             at = archive.find(signature, at + 1)) {
            if (archive.compare(at + nameAt, name.size(), name) != 0)
                continue;
            // Writes the four bytes in the machine's own order, which matches the archive's on a
            // little-endian machine.
            std::memcpy(archive.data() + at + sizeAt, &size, 4);
            ++patched;
        }
    }
    ASSERT_EQ(patched, 2);
}

// A body of one repeated character deflates very well, and different fill characters keep photos
// apart in comparisons.
std::string Photo(char fill, std::size_t size)
{
    return fixture::Jpeg(std::string(size, fill));
}

// An archive written field by field, so that an entry's local header and
// its directory record can say different things, as writers make them.
struct Header
{
    // The name's length is not a field here: it is taken from the string when the header is
    // written, so a changed name still gives a well-formed header.
    std::string name;
    std::uint16_t version = 20; // needed to unpack
    std::uint16_t flags = 0;
    std::uint16_t method = ZIP_CM_STORE;
    std::uint16_t time = 0x6a3c, date = 0x5a21; // 2025-01-01 13:17:56, as MS-DOS keeps it
    // Written as they stand and never checked against the bytes, so a test can set them to
    // anything. Stored fills in the true values.
    std::uint32_t crc = 0, compressedSize = 0, size = 0;
    std::string extra;
};

struct HandEntry
{
    // LocalPart writes local and HandArchive writes central. A test makes them disagree by
    // changing one, and must change both to keep them in step.
    Header local, central;
    std::string bytes; // stored as they are
    std::uint16_t madeBy = 0x031e; // Unix, as libzip and Info-ZIP's zip say
    bool descriptor = false;       // the CRC and sizes also follow the bytes
    bool written = true;           // its local header and bytes written in their turn
    std::optional<std::uint32_t> offset; // the record's, when not where they are written
};

// The usual ZIP checksum, worked out bit by bit with the reflected polynomial. It starts from all
// ones and is inverted at the end, so empty input gives 0 and "123456789" gives 0xcbf43926.
std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xffffffff;
    for (const char c : bytes) {
        // Without the cast, a char of 0x80 or more could be negative, and its sign bits would flip
        // the upper 24 bits of the sum.
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

// Appends the lowest width bytes of value, low byte first, as ZIP keeps its numbers: Put(out,
// 0x0102, 2) adds 02 and then 01. Higher bits are dropped, and width may be at most 8.
void Put(std::string &out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out += char(value >> 8 * i & 0xff);
}

// Makes an entry whose two headers agree and are true of its bytes, as a starting point for the
// tests' changes. Packed and unpacked sizes are equal because nothing is compressed.
HandEntry Stored(const std::string &name, std::string bytes)
{
    Header header;
    header.name = name;
    // The CRC and sizes have to be taken before the bytes are moved into the entry below.
    header.crc = Crc32(bytes);
    header.compressedSize = header.size = std::uint32_t(bytes.size());
    HandEntry entry;
    entry.local = entry.central = header;
    entry.bytes = std::move(bytes);
    return entry;
}

// An extra field of its id and data.
std::string Extra(std::uint16_t id, std::string_view data)
{
    std::string extra;
    Put(extra, id, 2);
    Put(extra, data.size(), 2);
    return extra.append(data);
}

// Gives the local header, name, extra field and bytes as they stand in the archive. The fixed part
// is 30 bytes: 4 of signature and 26 of fields. All of entry.bytes is written, whatever
// compressedSize claims.
std::string LocalPart(const HandEntry &entry)
{
    const Header &h = entry.local;
    std::string out = "PK\3\4";
    for (const auto &[value, width] : {std::pair<std::uint64_t, int>{h.version, 2}, {h.flags, 2},
                                      {h.method, 2}, {h.time, 2}, {h.date, 2}, {h.crc, 4},
                                      {h.compressedSize, 4}, {h.size, 4}, {h.name.size(), 2},
                                      {h.extra.size(), 2}})
        Put(out, value, width);
    out += h.name + h.extra + entry.bytes;
    // The values come from the central header, because a test that defers them has set the local
    // ones to zero.
    if (entry.descriptor) {
        out += "PK\x07\x08";
        Put(out, entry.central.crc, 4);
        Put(out, entry.central.compressedSize, 4);
        Put(out, entry.central.size, 4);
    }
    return out;
}

// Where the entry's local header is written: after those before it.
std::uint32_t Offset(const std::vector<HandEntry> &entries, std::size_t index)
{
    // Entries not written take up no room, just as HandArchive leaves them out. The two must
    // agree, or the later records would point at the wrong place.
    std::size_t at = 0;
    for (std::size_t i = 0; i < index; ++i)
        at += entries[i].written ? LocalPart(entries[i]).size() : 0;
    return std::uint32_t(at);
}

// zip64: every record's sizes and offset, and the directory's count, size
// and place, in ZIP64's fields, as writers of large archives put them.
std::string HandArchive(const std::vector<HandEntry> &entries, bool zip64 = false)
{
    // A field filled with ones tells a reader to look for the real value in the ZIP64 field. The
    // 16-bit entry counts use 0xffff in the same way.
    const std::uint64_t marker = zip64 ? 0xffffffff : 0;
    std::string archive, directory;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HandEntry &entry = entries[i];
        const Header &h = entry.central;
        // An offset set by the test wins. Otherwise it is summed from the entries as they are now,
        // so changes to names or extra fields are already counted.
        const std::uint64_t offset = entry.offset.value_or(Offset(entries, i));
        std::string extra = h.extra;
        if (zip64) {
            std::string wide;
            // The format fixes this order: unpacked size, packed size, offset. The values carry no
            // labels, so another order would be read as other fields.
            for (const std::uint64_t value : {std::uint64_t(h.size), std::uint64_t(h.compressedSize), offset})
                Put(wide, value, 8);
            extra += Extra(0x0001, wide);
        }
        directory += "PK\1\2";
        // With the signature these fields make 46 bytes, the distance to the name that Understate
        // uses. The extra length is that of the local copy, which includes any ZIP64 field just
        // added.
        for (const auto &[value, width] :
             {std::pair<std::uint64_t, int>{entry.madeBy, 2}, {h.version, 2}, {h.flags, 2},
              {h.method, 2}, {h.time, 2}, {h.date, 2}, {h.crc, 4},
              {zip64 ? marker : h.compressedSize, 4}, {zip64 ? marker : h.size, 4},
              {h.name.size(), 2}, {extra.size(), 2}, {0, 2}, {0, 2}, {0, 2}, {0, 4},
              {zip64 ? marker : offset, 4}})
            Put(directory, value, width);
        directory += h.name + extra;
        // An entry that is not written still has its directory record, which can then point into
        // another entry's bytes.
        if (entry.written)
            archive += LocalPart(entry);
    }
    // Taken before the directory is appended, since this is where the end record says the
    // directory begins.
    const std::size_t start = archive.size();
    archive += directory;
    if (zip64) {
        // The ZIP64 end record starts here, and the locator after it has to give this position.
        const std::size_t end = archive.size();
        archive += "PK\6\6";
        // The leading 44 is the length of the rest of the record, without the signature and the
        // length itself: 2 + 2 + 4 + 4 and four times 8.
        for (const auto &[value, width] :
             {std::pair<std::uint64_t, int>{44, 8}, {45, 2}, {45, 2}, {0, 4}, {0, 4},
              {entries.size(), 8}, {entries.size(), 8}, {directory.size(), 8}, {start, 8}})
            Put(archive, value, width);
        archive += "PK\6\7";
        for (const auto &[value, width] : {std::pair<std::uint64_t, int>{0, 4}, {end, 8}, {1, 4}})
            Put(archive, value, width);
    }
    archive += "PK\5\6";
    for (const auto &[value, width] :
         {std::pair<std::uint64_t, int>{0, 2}, {0, 2}, {zip64 ? 0xffff : entries.size(), 2},
          {zip64 ? 0xffff : entries.size(), 2}, {zip64 ? marker : directory.size(), 4},
          {zip64 ? marker : start, 4}, {0, 2}})
        Put(archive, value, width);
    return archive;
}

// The fixture's job with two photos of its first opening, named as
// packages name them, each header saying the same.
std::vector<HandEntry> HandPackage()
{
    return {Stored("job.csv", *WriteJobFile(fixture::HouseJob()).bytes),
            Stored("photos.csv", "Mark,File\r\nW1,photos/0001-1.jpg\r\nW1,photos/0001-2.jpg\r\n"),
            Stored("photos/0001-1.jpg", Photo('1', 3000)), Stored("photos/0001-2.jpg", Photo('2', 2000))};
}

} // namespace

TEST(PackageFile, ReadsBackTheJobFileAndEveryPhotoByteForByte)
{
    const Job job = fixture::HouseJob();
    // Photos with every byte value, so that no conversion can pass unseen.
    std::string binary;
    // As 7 is odd, each run of 256 steps meets every byte value once, so the string holds 40 of
    // each.
    for (int i = 0; i < 256 * 40; ++i)
        binary += char(i * 7 % 256);
    const std::vector<std::string> photos = {fixture::Jpeg(binary), fixture::Png(binary + "x"),
                                             Photo('c', 70'000), fixture::Jpeg("=W4")};
    // Openings count from 0, so the first has no photo here and the second has two, which tests
    // that photos are matched to openings rather than merely counted.
    const std::vector<PhotoFile> files = {
        {1, photos[0]}, {1, photos[1]}, {2, photos[2]}, {3, photos[3]}};
    const PackageWrite written = WritePackage(job, files);
    // The message is only evaluated when the check fails, so front() is not called on the empty
    // list of a successful write.
    ASSERT_TRUE(written.bytes) << English(written.problems).front();

    const OpenedPackage opened = ReadPackage(*written.bytes);
    ASSERT_TRUE(opened.read.problems.empty()) << English(opened.read.problems).front();
    EXPECT_EQ(opened.read.job, job);
    EXPECT_EQ(opened.jobFile, *WriteJobFile(job).bytes);
    // Stops the test on a wrong count, so that the loop below cannot index past the end.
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
    // The span looks at the single local object, which stands in for a list of one.
    const PackageWrite written = WritePackage(job, std::span(&file, 1));
    ASSERT_TRUE(written.bytes);
    zip_error_t error;
    zip_source_t *source =
        zip_source_buffer_create(written.bytes->data(), written.bytes->size(), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<std::pair<std::string, int>> methods;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // The name belongs to the archive, so it is copied into a string before zip_discard
        // releases it.
        methods.emplace_back(stat.name, stat.comp_method);
    }
    zip_discard(archive);
    // Comparing the whole list also fixes the order of entries and that nothing else is packed.
    // Opening 0 shows up as 0001 in the photo's name.
    EXPECT_EQ(methods, (std::vector<std::pair<std::string, int>>{{"job.csv", ZIP_CM_DEFLATE},
                                                                 {"photos.csv", ZIP_CM_DEFLATE},
                                                                 {"photos/0001-1.jpg", ZIP_CM_STORE}}));
}

TEST(PackageFile, RefusesBadArchivesWithEveryProblemAndNothingKept)
{
    const std::string job = *WriteJobFile(fixture::HouseJob()).bytes;
    const std::string index = "Mark,File\r\nW1,photos/0001-1.jpg\r\n";
    const std::string photo = Photo('a', 100);
    // Deflate shrinks by at most about 1,032 to 1, so these 200,000 bytes take at least 194
    // packed. The 1,000 stated next is some five times that at most, and so below both limits the
    // bomb case exceeds: only the unpacked bytes give it away.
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
        // One problem is enough to leave the job, the job file's bytes and the photos all empty,
        // including the parts that were sound.
        EXPECT_FALSE(opened.read.job.has_value());
        EXPECT_TRUE(opened.jobFile.empty());
        EXPECT_TRUE(opened.photos.empty());
    }
}

TEST(PackageFile, ReadsArchivesWhoseHeadersDifferWhereTheFormatAllows)
{
    // Turns a change to one entry into a change to the whole list. The inner lambda captures
    // change by value because the parameter is gone once eachEntry returns.
    const auto eachEntry = [](std::function<void(HandEntry &)> change) {
        return [change](std::vector<HandEntry> &entries) {
            for (HandEntry &entry : entries)
                change(entry);
        };
    };
    const struct
    {
        const char *what;
        std::function<void(std::vector<HandEntry> &)> change;
        bool zip64 = false;
    } cases[] = {
        {"the same in both", [](std::vector<HandEntry> &) {}},
        {"the local headers' time two seconds later, as a writer that reads the clock for each",
         eachEntry([](HandEntry &e) { e.local.time += 1; })},
        {"the page's layout before: made on MS-DOS, the job file named in Hangul with the UTF-8 "
         "flag, each entry's CRC and sizes after its bytes, the times apart",
         [](std::vector<HandEntry> &entries) {
             // Both headers get the new name, since a local name that differs from the directory's
             // is refused.
             entries[0].local.name = entries[0].central.name = "이씨 댁.csv";
             for (HandEntry &e : entries) {
                 e.madeBy = 0x0014;
                 e.descriptor = true;
                 // Bit 3 (0x0008) says the CRC and sizes follow the bytes, and bit 11 (0x0800)
                 // that the name is UTF-8. Only the first entry's name needs the second, giving
                 // 0x0808.
                 e.local.flags = e.central.flags = &e == &entries[0] ? 0x0808 : 0x0008;
                 e.local.crc = e.local.compressedSize = e.local.size = 0;
                 // MS-DOS time counts in steps of two seconds, so adding 1 turns 13:17:56 into
                 // 13:17:58.
                 e.local.time += 1;
             }
         }},
        {"the CRC and sizes both before and after the bytes",
         eachEntry([](HandEntry &e) {
             e.descriptor = true;
             e.local.flags = e.central.flags = 0x0008;
         })},
        {"extra fields and versions that differ",
         eachEntry([](HandEntry &e) {
             e.madeBy = 0x0a3f;
             e.local.version = 45;
             e.central.version = 10;
             // The two extra fields share an id but hold 9 and 5 bytes, so the lengths in the
             // headers differ as well as the contents.
             e.local.extra = Extra(0x5455, std::string("\x03\x10\x32\x75\x67\x20\x32\x75\x67", 9));
             e.central.extra = Extra(0x5455, std::string("\x01\x10\x32\x75\x67", 5));
         })},
        {"the local header's sizes in a ZIP64 field, the directory's in its own",
         eachEntry([](HandEntry &e) {
             std::string sizes;
             // The real sizes must be saved into the extra field before they are overwritten with
             // the marker below. The central sizes stay real, as HandArchive moves them to ZIP64
             // fields itself.
             Put(sizes, e.local.size, 8);
             Put(sizes, e.local.compressedSize, 8);
             e.local.extra = Extra(0x0001, sizes);
             e.local.size = e.local.compressedSize = 0xffffffff;
             e.local.version = e.central.version = 45;
         }),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HandEntry> entries = HandPackage();
        c.change(entries);
        const OpenedPackage opened = ReadPackage(HandArchive(entries, c.zip64));
        // Comparing with an empty list, rather than asking whether it is empty, prints the
        // problems when a case fails.
        EXPECT_EQ(English(opened.read.problems), std::vector<std::string>{});
        EXPECT_EQ(opened.read.job, fixture::HouseJob());
        // The changes touch headers only, so the entries' bytes are still what should come out.
        EXPECT_EQ(opened.jobFile, entries[0].bytes);
        EXPECT_EQ(opened.photos, (std::vector<std::string>{entries[2].bytes, entries[3].bytes}));
    }
}

TEST(PackageFile, RefusesArchivesWhoseHeadersDisagreeOnWhatIsUnpacked)
{
    // Each change breaks one agreement and leaves the rest of the package as HandPackage made it,
    // so a refusal can be put down to that change.
    const struct
    {
        const char *what;
        std::function<void(std::vector<HandEntry> &)> change;
    } cases[] = {
        {"a local header naming another entry",
         [](auto &e) { e[2].local.name = "photos/0009-1.jpg"; }},
        {"a local header naming a file outside", [](auto &e) { e[2].local.name = "../../evil.jpg"; }},
        {"a local header of another method", [](auto &e) { e[3].local.method = ZIP_CM_DEFLATE; }},
        {"a local header of another CRC", [](auto &e) { e[3].local.crc ^= 1; }},
        {"a local header of another size", [](auto &e) { e[3].local.size += 1; }},
        {"a local header's sizes deferred without the flag that says so",
         [](auto &e) { e[3].local.crc = e[3].local.compressedSize = e[3].local.size = 0; }},
        {"a local header locked with a password", [](auto &e) { e[2].local.flags |= 1; }},
        {"no local header where the directory says",
         [](auto &e) { e[3].offset = Offset(e, 3) + 1; }},
        {"an entry inside another's bytes",
         [](auto &e) {
             HandEntry &outer = e[2], &inner = e[3];
             // Taken before the outer entry grows, since its length is needed twice: as bytes to
             // append and to find the way back to them.
             const std::string innerPart = LocalPart(inner);
             // Stored works out the CRC and sizes anew, so the outer entry is consistent in itself
             // and the overlap is all that is wrong.
             outer = Stored(outer.central.name, outer.bytes + innerPart);
             inner.written = false;
             // With the outer entry rebuilt, Offset(e, 3) is the end of its bytes. Stepping back
             // by the inner part's length lands on the inner local header, which the outer bytes
             // end with.
             inner.offset = std::uint32_t(Offset(e, 3) - innerPart.size());
         }},
        {"an entry running into the directory",
         [](auto &e) {
             // The central value is raised first and then copied to the local one, so both headers
             // agree on 60 bytes more than were written. Entry 3 is the last, so those 60 are the
             // start of the directory.
             e[3].local.compressedSize = e[3].central.compressedSize += 60;
             e[3].local.size = e[3].central.size += 60;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HandEntry> entries = HandPackage();
        c.change(entries);
        const OpenedPackage opened = ReadPackage(HandArchive(entries));
        // All of these get the same single problem as a file that is no archive at all, with no
        // detail of which header was at odds.
        EXPECT_EQ(English(opened.read.problems),
                  std::vector<std::string>{"the file is not a ZIP archive, or it is damaged"});
        EXPECT_FALSE(opened.read.job.has_value());
        EXPECT_TRUE(opened.photos.empty());
    }
}

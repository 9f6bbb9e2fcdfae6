// Judging a package by what unpacking gave: the photos' signatures, the
// index tying each photo to an opening by the job's mark rule, the job file
// read by its own reader, and the bytes actually unpacked against the
// limits and the directory's claims.
#include "package/PackageCheck.h"
#include "package/PackageMessages.h"
#include "package/PackagePlan.h"

#include "PackageFixture.h"
#include "Said.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace messages;
using namespace job;
using namespace package;

namespace {

// Builds a sound set of unpacked entries, spoils it in one way at a time, and compares what
// JudgeContents makes of it. Exported has PlanPackage name the photos and write the index, so the
// sound set follows the exporter's own format. Each row of Cases edits a fresh copy of that set
// through Named, and its problems are compared in English, in order. The remaining tests check the
// good result: the job, its file name, and each photo's opening and type.
UnpackedEntry Entry(std::string name, std::string bytes)
{
    // Taken before the bytes are moved from. It fills both the unpacked size and the size the
    // directory declared, so an entry agrees with itself until a case changes one of them.
    const std::uint64_t size = bytes.size();
    return {std::move(name), size, size, std::move(bytes)};
}

// The entries of the fixture's package with photos of the first, second
// and third openings, as unpacking gives them.
std::vector<UnpackedEntry> Exported()
{
    const Job job = fixture::HouseJob();
    const std::string a = fixture::Jpeg("a"), b = fixture::Png("b"), c = fixture::Jpeg("c"),
                      d = fixture::Jpeg("d");
    // The second opening's photo comes first on purpose, so the order handed in is not the order
    // of the openings. By opening and turn the four become 0002-1.png, 0001-1.jpg, 0002-2.jpg and
    // 0003-1.jpg.
    const std::vector<PhotoToPack> photos = {{1, b.size(), b}, {0, a.size(), a},
                                             {1, c.size(), c}, {2, d.size(), d}};
    const PackagePlan plan = PlanPackage(job, photos);
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this function
    // has one to give.
    EXPECT_TRUE(plan.problems.empty());
    std::vector<UnpackedEntry> entries = {Entry(plan.jobFileEntry, plan.jobFile),
                                          Entry("photos.csv", plan.index)};
    // In the order of photos above, because photoEntries[i] is the name given to photos[i].
    // Another order would put one photo's bytes under another's name.
    const std::string bytes[] = {b, a, c, d};
    for (std::size_t i = 0; i < photos.size(); ++i)
        entries.push_back(Entry(plan.photoEntries[i], bytes[i]));
    return entries;
}

// The reference points into the vector, so it must not be kept across a push_back. A name that is
// not there throws, so a case with a mistyped name cannot pass by changing nothing.
UnpackedEntry &Named(std::vector<UnpackedEntry> &entries, std::string_view name)
{
    for (UnpackedEntry &entry : entries) {
        if (entry.name == name)
            return entry;
    }
    throw std::logic_error("no entry " + std::string(name));
}

const std::string IndexStart = "\xef\xbb\xbfMark,File\r\n";

// One way to spoil a sound package: change edits the entries in place, and problems lists
// everything JudgeContents must then say, in that order.
struct ContentsCase
{
    const char *what;
    std::function<void(std::vector<UnpackedEntry> &)> change;
    std::vector<std::string> problems;
};

const std::vector<ContentsCase> &Cases()
{
    static const std::vector<ContentsCase> cases = {
        {"a photo that is no JPEG or PNG by its bytes",
         [](auto &e) { Named(e, "photos/0001-1.jpg").bytes = "GIF89a...."; },
         {"\u201cphotos/0001-1.jpg\u201d is not a JPEG or PNG image"}},
        {"a photo of a mark no opening has",
         [](auto &e) {
             Named(e, "photos.csv").bytes = IndexStart +
                                            "W1,photos/0001-1.jpg\r\nW9,photos/0002-1.png\r\n"
                                            "W9,photos/0002-2.jpg\r\nW9,photos/0003-1.jpg\r\n";
         },
         {"photos.csv, line 3: \u201cphotos/0002-1.png\u201d is of the mark \u201cW9\u201d, "
          "which no opening of the job has",
          "photos.csv, line 4: \u201cphotos/0002-2.jpg\u201d is of the mark \u201cW9\u201d, "
          "which no opening of the job has",
          "photos.csv, line 5: \u201cphotos/0003-1.jpg\u201d is of the mark \u201cW9\u201d, "
          "which no opening of the job has"}},
        {"a photo the index does not list, one it lists twice, one missing",
         [](auto &e) {
             Named(e, "photos.csv").bytes =
                 IndexStart + "W1,photos/0001-1.jpg\r\nW1,photos/0001-1.jpg\r\n"
                              "\"거실 창\",photos/0002-1.png\r\n\"거실 창\",photos/0002-2.jpg\r\n"
                              "W1,photos/0001-2.jpg\r\n";
         },
         {"photos.csv, line 3: \u201cphotos/0001-1.jpg\u201d is listed on line 2 already",
          "photos.csv, line 6: the package holds no \u201cphotos/0001-2.jpg\u201d",
          "\u201cphotos/0003-1.jpg\u201d is not listed in photos.csv, so it is of no opening"}},
        {"an index without its header and a row of three fields",
         [](auto &e) {
             Named(e, "photos.csv").bytes = "File,Mark\r\nW1,photos/0001-1.jpg,x\r\n";
         },
         {"photos.csv does not start with the header row Mark,File",
          "photos.csv, line 2: a row holds two fields, Mark and File",
          "\u201cphotos/0001-1.jpg\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0002-1.png\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0002-2.jpg\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0003-1.jpg\u201d is not listed in photos.csv, so it is of no opening"}},
        {"an index that is not UTF-8",
         [](auto &e) { Named(e, "photos.csv").bytes = "Mark,File\r\n\xb0\xc5,x\r\n"; },
         {"photos.csv is not UTF-8 text",
          "\u201cphotos/0001-1.jpg\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0002-1.png\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0002-2.jpg\u201d is not listed in photos.csv, so it is of no opening",
          "\u201cphotos/0003-1.jpg\u201d is not listed in photos.csv, so it is of no opening"}},
        {"seven photos of one opening",
         [](auto &e) {
             // A copy, and Named is called again after the loop, because push_back may move the
             // entries and leave an earlier reference dangling.
             std::string index = Named(e, "photos.csv").bytes;
             for (int i = 2; i <= 7; ++i) {
                 const std::string name = "photos/0001-" + std::to_string(i) + ".jpg";
                 e.push_back(Entry(name, fixture::Jpeg(name)));
                 index += "w1," + name + "\r\n";
             }
             Named(e, "photos.csv").bytes = index;
         },
         {"photos.csv, line 11: the opening \u201cW1\u201d has more than 6 photos"}},
        {"a directory that understates an entry",
         [](auto &e) { Named(e, "photos/0001-1.jpg").declared = 2; },
         {"\u201cphotos/0001-1.jpg\u201d does not unpack to the 2 bytes the package's directory "
          "says"}},
        {"an entry unpacking past its limit though its directory said less",
         [](auto &e) {
             // Only the numbers are raised. The bytes stay a short PNG, so the limit is tested
             // without a string of 16 MB and no problem of the signature is added.
             UnpackedEntry &photo = Named(e, "photos/0002-1.png");
             photo.size = MaxPhotoBytes + 1;
             photo.declared = MaxPhotoBytes + 1;
         },
         {"\u201cphotos/0002-1.png\u201d is over 16 MB"}},
        {"a job file with a problem, said with its name",
         [](auto &e) {
             UnpackedEntry &job = Named(e, "job.csv");
             // Turns the last digit of the first opening's size into the letter o. Both texts are
             // 11 characters long, and if the size were no longer in the file, replace would throw
             // at the position find returns.
             job.bytes.replace(job.bytes.find("36 1/2 x 48"), 11, "36 1/2 x 4o");
             // Keeps both sizes equal to the bytes, so that a mismatch with the directory cannot
             // add a problem of its own.
             job.size = job.bytes.size();
             job.declared = job.size;
         },
         {"\u201cjob.csv\u201d: line 2, column Measured opening: Unexpected \u201co\u201d in "
          "the height. Type the opening as width x height, e.g. 36 1/2 x 48, 927 x 1219 mm or "
          "3'-0 1/2\" x 4'-0\"."}},
    };
    return cases;
}

} // namespace

TEST(PackageContents, TiesEveryPhotoToItsOpeningByTheMarkRule)
{
    const PackageRead read = JudgeContents(Exported());
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(read.problems.empty()) << English(read.problems).front();
    ASSERT_TRUE(read.job.has_value());
    EXPECT_EQ(*read.job, fixture::HouseJob());
    EXPECT_EQ(read.jobFileName, "job.csv");
    ASSERT_EQ(read.photos.size(), 4u);
    // In order of opening, though Exported hands in 0002-1.png before 0001-1.jpg. The fourth
    // opening has no photo, which is no problem.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"photos/0001-1.jpg", 0}, {"photos/0002-1.png", 1}, {"photos/0002-2.jpg", 1},
        {"photos/0003-1.jpg", 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.photos[i].entry, expected[i].first);
        EXPECT_EQ(read.photos[i].opening, expected[i].second);
    }
    EXPECT_EQ(read.photos[1].type, PhotoType::Png);
    EXPECT_EQ(read.photos[0].type, PhotoType::Jpeg);
}

TEST(PackageContents, ReadsTheJobFileOfPackagesThatNamedItAfterTheJob)
{
    for (const char *name : {"Lee house.csv", "이씨 댁.csv"}) {
        SCOPED_TRACE(name);
        std::vector<UnpackedEntry> entries = Exported();
        // Exported puts the job file first. The index is left as it was, since it names photos and
        // not the job file.
        entries.front().name = name;
        const PackageRead read = JudgeContents(entries);
        ASSERT_TRUE(read.problems.empty()) << English(read.problems).front();
        // Compares the optional with a job directly: an empty one is unequal, so this fails
        // without a dereference.
        EXPECT_EQ(read.job, fixture::HouseJob());
        EXPECT_EQ(read.jobFileName, name);
        EXPECT_EQ(read.photos.size(), 4u);
    }
}

TEST(PackageContents, NamesEveryProblemOfEachBadPackage)
{
    for (const ContentsCase &c : Cases()) {
        SCOPED_TRACE(c.what);
        // Unpacked anew for each case, so one case's change cannot reach the next.
        std::vector<UnpackedEntry> entries = Exported();
        c.change(entries);
        const PackageRead read = JudgeContents(entries);
        EXPECT_EQ(English(read.problems), c.problems);
        // One problem withholds the job and all photos, even where the job file itself reads well,
        // as in the case of the GIF bytes. A caller gets a whole package or none.
        EXPECT_FALSE(read.job.has_value());
        EXPECT_TRUE(read.photos.empty());
    }
}

TEST(PackageContents, JudgesTheNamesAgainWithoutTheDirectoryStep)
{
    std::vector<UnpackedEntry> entries = Exported();
    // Neither added entry is in the index either, yet each gets just the one problem of its name.
    entries.push_back(Entry("../photos/0001-1.jpg", fixture::Jpeg("x")));
    entries.push_back(Entry("photos/0001-1.jpg", fixture::Jpeg("x")));
    const PackageRead read = JudgeContents(entries);
    EXPECT_EQ(English(read.problems),
              (std::vector<std::string>{
                  "\u201c../photos/0001-1.jpg\u201d: the name climbs out of its folder with ..",
                  "\u201cphotos/0001-1.jpg\u201d is in the package more than once"}));
}

TEST(PackageContents, MatchesMarksWhateverTheirLetterCaseAndBlanks)
{
    std::vector<UnpackedEntry> entries = Exported();
    // Blanks around w1 and its small letter make no difference, and a mark may be quoted or not.
    // In the last row the doubled quotes stand for single ones, so the field reads "w3" EAST and
    // matches the third opening's "W3" east.
    Named(entries, "photos.csv").bytes =
        IndexStart + " w1 ,photos/0001-1.jpg\r\n거실 창,photos/0002-1.png\r\n"
                     "\"거실 창\",photos/0002-2.jpg\r\n\"\"\"w3\"\" EAST\",photos/0003-1.jpg\r\n";
    const PackageRead read = JudgeContents(entries);
    ASSERT_TRUE(read.problems.empty()) << English(read.problems).front();
    EXPECT_EQ(read.photos[3].opening, 2u);
    EXPECT_EQ(read.photos[0].opening, 0u);
}

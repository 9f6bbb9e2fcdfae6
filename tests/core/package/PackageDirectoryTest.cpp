// Judging a package by its directory alone, before anything is unpacked:
// a table of directories, each with every problem it must be refused for.
#include "package/PackageCheck.h"
#include "package/PackageMessages.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace package;

namespace {

// Runs JudgeDirectory over directories made up of names and sizes alone, with no archive behind
// them. With adds a case's entries to a small sound package, and cases that need a different base
// list their entries in full. Each row of Cases gives the problems expected in English and in
// order, and an empty list means the directory must pass. Two further tests check the role given
// to each entry and the limit on how many entries are judged at all.
constexpr std::uint64_t MB = 1024 * 1024;

// A stored entry: packed as large as it is.
PackageEntry Stored(std::string name, std::uint64_t size = 1000)
{
    // Packed and unpacked sizes are equal, a ratio of 1, so such an entry cannot trip the check
    // for ZIP bombs whatever its size.
    return {std::move(name), size, size};
}

// The base holds one job file, the index and one photo, so the entries of a case start at the
// fourth place. That is why the problems of unreadable names speak of files 4 and 5.
std::vector<PackageEntry> With(std::vector<PackageEntry> more)
{
    std::vector<PackageEntry> entries = {Stored("Lee house.csv"), Stored("photos.csv"),
                                         Stored("photos/0001-1.jpg")};
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

// A directory and what must be said of it. The last field has a default, so only a case about the
// archive's own size needs to give it.
struct DirectoryCase
{
    const char *what;
    std::vector<PackageEntry> entries;
    std::vector<std::string> problems; // in English, in order
    // The size of the archive itself, judged apart from the sizes its entries unpack to.
    std::uint64_t archiveBytes = 100'000;
};

// Limits are tried just past the edge: one byte over 1 MB, 16 MB or 200 MB. For the ratio, 10 MB
// from 10,000 bytes is about 1,049 times and refused, and so is anything unpacked from 0 bytes.
// The two CSVs, at 45 and 50 times, stay under 100 and pass.
const std::vector<DirectoryCase> &Cases()
{
    // An entry found three times is reported once, and names differing only in letter case count
    // as the same. The folder photos/ may be listed as an entry of its own, but another folder
    // such as other/ is refused.
    static const std::vector<DirectoryCase> cases = {
        {"a package as exported", With({}), {}},
        {"archivers list the photos' folder",
         With({Stored("photos/", 0), Stored("photos/0002-1.png")}),
         {}},
        {"a name climbing out",
         With({Stored("../../.bashrc.csv"), Stored("photos/../../x.jpg")}),
         {"\u201c../../.bashrc.csv\u201d: the name climbs out of its folder with ..",
          "\u201cphotos/../../x.jpg\u201d: the name climbs out of its folder with .."}},
        {"an absolute name", With({Stored("/etc/cron.d/x.csv")}),
         {"\u201c/etc/cron.d/x.csv\u201d: the name is an absolute path"}},
        {"a backslash and a drive letter",
         With({Stored("photos\\0002-1.jpg"), Stored("C:/job.csv")}),
         {"\u201cphotos\\0002-1.jpg\u201d: the name holds a backslash or a drive letter",
          "\u201cC:/job.csv\u201d: the name holds a backslash or a drive letter"}},
        {"a name that is not text",
         With({Stored("photos/\x01.jpg"), Stored("photos/\xc3(.jpg")}),
         {"file 4 of the package: its name is not UTF-8 text or holds a control character",
          "file 5 of the package: its name is not UTF-8 text or holds a control character"}},
        {"the same entry twice, whatever the letter case",
         With({Stored("photos/0001-1.jpg"), Stored("PHOTOS/0001-1.JPG"), Stored("Photos.csv")}),
         {"\u201cphotos/0001-1.jpg\u201d is in the package more than once",
          "\u201cPhotos.csv\u201d is in the package more than once"}},
        {"entries no package holds",
         With({Stored("notes.txt"), Stored("photos/more/0001-1.jpg"), Stored("other/")}),
         {"\u201cnotes.txt\u201d is no part of a job package, which holds the job file, "
          "photos.csv and the folder photos/",
          "\u201cphotos/more/0001-1.jpg\u201d is no part of a job package, which holds the job "
          "file, photos.csv and the folder photos/",
          "\u201cother/\u201d is no part of a job package, which holds the job file, photos.csv "
          "and the folder photos/"}},
        {"a photo that is not named as a JPEG or PNG",
         With({Stored("photos/0002-1.heic"), Stored("photos/0003-1")}),
         {"\u201cphotos/0002-1.heic\u201d: a photo is a .jpg, .jpeg or .png file",
          "\u201cphotos/0003-1\u201d: a photo is a .jpg, .jpeg or .png file"}},
        {"no job file and no index",
         {Stored("photos/0001-1.jpg")},
         {"the package holds no job file (a .csv beside photos.csv)",
          "the package holds photos but no photos.csv, which ties each photo to its opening"}},
        {"two job files", With({Stored("Kim house.csv")}),
         {"\u201cKim house.csv\u201d is a second job file: a package holds one job"}},
        {"entries over their limits",
         {Stored("Lee house.csv", MB + 1), Stored("photos.csv", MB + 1),
          Stored("photos/0001-1.jpg", 16 * MB + 1)},
         {"\u201cLee house.csv\u201d is over 1 MB", "\u201cphotos.csv\u201d is over 1 MB",
          "\u201cphotos/0001-1.jpg\u201d is over 16 MB"}},
        {"a ZIP bomb by ratio",
         With({{"photos/0002-1.jpg", 10'000, 10 * MB}, {"photos/0003-1.png", 0, 100}}),
         {"\u201cphotos/0002-1.jpg\u201d would unpack to more than 100 times its packed size, as "
          "a ZIP bomb does",
          "\u201cphotos/0003-1.png\u201d would unpack to more than 100 times its packed size, as "
          "a ZIP bomb does"}},
        {"a CSV deflated as CSVs are is no bomb",
         {{"Lee house.csv", 20'000, 900'000}, {"photos.csv", 1'000, 50'000},
          Stored("photos/0001-1.jpg")},
         {}},
        {"the archive over 200 MB", With({}), {"the package is over 200 MB"}, 200 * MB + 1},
        {"the photos unpacking to over 200 MB",
         [] {
             // Thirteen photos of 16 MB make 208 MB, while twelve would make 192 and pass. Each is
             // exactly at its own limit and not over it, and the archive keeps its small default
             // size, so the total is the only problem.
             std::vector<PackageEntry> entries = {Stored("Lee house.csv"), Stored("photos.csv")};
             for (int i = 1; i <= 13; ++i)
                 entries.push_back(Stored("photos/" + std::to_string(i) + ".jpg", 16 * MB));
             return entries;
         }(),
         {"the package's files unpack to more than 200 MB"}},
    };
    return cases;
}

} // namespace

TEST(PackageDirectory, NamesEveryProblemOfEachDirectory)
{
    for (const DirectoryCase &c : Cases()) {
        SCOPED_TRACE(c.what);
        const DirectoryVerdict verdict = JudgeDirectory(c.entries, c.archiveBytes);
        EXPECT_EQ(English(verdict.problems), c.problems);
        // One role for each entry, refused ones included, so that a role can be matched to its
        // entry by index.
        ASSERT_EQ(verdict.roles.size(), c.entries.size());
    }
}

TEST(PackageDirectory, GivesEachSoundEntryItsRole)
{
    // The extension is in capitals to show that letter case does not keep a photo from its role.
    // The last entry is refused but still holds its place in the list.
    const std::vector<PackageEntry> entries = {Stored("photos/"), Stored("Lee house.csv"),
                                               Stored("photos.csv"), Stored("photos/0001-1.JPEG"),
                                               Stored("../x.csv")};
    const DirectoryVerdict verdict = JudgeDirectory(entries, 10'000);
    EXPECT_EQ(verdict.roles, (std::vector<EntryRole>{EntryRole::Folder, EntryRole::JobFile,
                                                     EntryRole::Index, EntryRole::Photo,
                                                     EntryRole::Refused}));
}

TEST(PackageDirectory, RefusesTooLongADirectoryAsAWhole)
{
    // One entry over the limit, and every name is both a repeat and one that climbs out of its
    // folder. Only the count is reported, so a directory that is too long does not yield thousands
    // of problems.
    std::vector<PackageEntry> entries(MaxPackageEntries + 1, Stored("../x"));
    const DirectoryVerdict verdict = JudgeDirectory(entries, 10'000);
    EXPECT_EQ(English(verdict.problems),
              std::vector<std::string>{"the package holds more than 12,003 files"});
}

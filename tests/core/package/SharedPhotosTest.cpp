// A job shared as separate files and picked together again: the photos'
// names, and the package they stand for judged as one.
#include "package/SharedPhotos.h"

#include "job/JobFile.h"

#include "PackageFixture.h"
#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace job;
using namespace package;

namespace {

// Dereferences the written bytes without a check, so the fixture's job has to stay one that can be
// written.
std::string HouseFile()
{
    return *WriteJobFile(fixture::HouseJob()).bytes;
}

// The size is that of the bytes, so photos made here agree with their stated size and cannot test
// the size limit.
SharedPhoto Photo(const std::string &name, const std::string &bytes)
{
    return {name, bytes.size(), bytes};
}

} // namespace

// The numbers passed in count from one: opening 3, photo 2 gives 0003-2. The last case cuts the
// four characters of .csv off the job file's name to get the stem a photo name must share.
TEST(SharedPhotos, AreNamedAfterTheJobAndTheirPlaceInThePackage)
{
    EXPECT_EQ(SharedPhotoName("Lee house", 3, 2), "Lee house 0003-2.jpg");
    EXPECT_EQ(SharedPhotoName("이 씨 댁", 12, 1), "이 씨 댁 0012-1.jpg");
    // As the job file's name makes a job's name fit for a file.
    EXPECT_EQ(SharedPhotoName("Lee/Park: house?", 1, 1),
              JobFileName("Lee/Park: house?").substr(0, JobFileName("Lee/Park: house?").size() - 4) +
                  " 0001-1.jpg");
}

// Names are tied back to openings by their four digits, less one: 0002 is opening 1 and 0004 is
// opening 3. The extension may be in capitals, and photos come back in the order picked, not
// sorted by opening.
TEST(SharedPhotos, PickedWithTheJobFileAreTiedToTheirOpenings)
{
    const std::string a = fixture::Jpeg("a"), b = fixture::Png("b"), c = fixture::Jpeg("c");
    const std::vector<SharedPhoto> photos = {Photo("Lee house 0002-1.jpg", a),
                                             Photo("Lee house 0004-1.JPEG", c),
                                             Photo("Lee house 0002-2.png", b)};
    const PackageRead read = JudgeSharedFiles("Lee house.csv", HouseFile(), photos);
    // Stops the test here on failure, since the lines below read the photos; the message is built
    // just when there is a problem to show.
    ASSERT_TRUE(read.job) << English(read.problems).front();
    ASSERT_EQ(read.photos.size(), 3u);
    std::vector<std::pair<std::string, std::size_t>> tied;
    for (const PackagedPhoto &photo : read.photos)
        tied.emplace_back(photo.entry, photo.opening);
    EXPECT_EQ(tied, (std::vector<std::pair<std::string, std::size_t>>{
                        {"Lee house 0002-1.jpg", 1}, {"Lee house 0004-1.JPEG", 3}, {"Lee house 0002-2.png", 1}}));
    // The third photo picked is the PNG, so its type must have come through with it.
    EXPECT_EQ(read.photos[2].type, PhotoType::Png);
    // The job file alone is a job without photos.
    EXPECT_TRUE(JudgeSharedFiles("Lee house.csv", HouseFile(), {}).job);
}

// A single name that fits no opening refuses the whole job, and the message names the file and
// shows an example of a fitting name.
TEST(SharedPhotos, ThatNoNameTiesToAnOpeningAreRefusedEachByName)
{
    const std::string jpeg = fixture::Jpeg("x");
    const struct
    {
        const char *name;
    } unmatched[] = {
        {"IMG_2041.jpg"},          // renamed by a chat app
        {"Park house 0001-1.jpg"}, // another job's
        {"Lee house 0005-1.jpg"},  // past the last opening
        {"Lee house 0000-1.jpg"},  // no opening is 0
        {"Lee house 001-1.jpg"},   // not four digits
        {"Lee house 0001-01.jpg"}, // a number written otherwise
        {"Lee house 0001-1.gif"},
        {"Lee house 0001-1.jpg.exe"},
    };
    for (const auto &c : unmatched) {
        // A well-named photo goes along with the bad one, and the whole list of problems is
        // compared, so a complaint about the good photo would fail too.
        const std::vector<SharedPhoto> photos = {Photo("Lee house 0001-1.jpg", jpeg), Photo(c.name, jpeg)};
        const PackageRead read = JudgeSharedFiles("Lee house.csv", HouseFile(), photos);
        EXPECT_FALSE(read.job) << c.name;
        EXPECT_EQ(English(read.problems),
                  (std::vector<std::string>{std::string("\u201c") + c.name +
                                            "\u201d is not named as this job's photos are shared (such as "
                                            "\u201cLee house 0001-1.jpg\u201d), so its opening is unknown"}))
            << c.name;
    }
}

// Several faults are put into one pick to show that they are reported together instead of stopping
// at the first.
TEST(SharedPhotos, AreJudgedAsThePackageTheyStandFor)
{
    const std::string jpeg = fixture::Jpeg("x");
    std::vector<SharedPhoto> photos;
    // Seven photos of the first opening, one above the limit of six.
    for (int i = 1; i <= 7; ++i)
        photos.push_back(Photo("Lee house 0001-" + std::to_string(i) + ".jpg", jpeg));
    // The name fits, but the bytes begin as a GIF, so the type must be judged by content and not
    // by extension.
    photos.push_back(Photo("Lee house 0002-1.jpg", "GIF89a...."));
    // Repeats a name already picked in the loop above, which must be reported as a duplicate.
    photos.push_back(Photo("Lee house 0001-1.jpg", jpeg));
    const PackageRead read = JudgeSharedFiles("Lee house.csv", HouseFile(), photos);
    EXPECT_FALSE(read.job);
    const std::vector<std::string> said = English(read.problems);
    // Looks for a part of a message anywhere in the list, so the test depends neither on the order
    // of the problems nor on their full wording.
    const auto says = [&said](const std::string &part) {
        for (const std::string &problem : said) {
            if (problem.find(part) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(says("more than once")) << testing::PrintToString(said);
    EXPECT_TRUE(says("is not a JPEG or PNG image")) << testing::PrintToString(said);
    EXPECT_TRUE(says("more than 6 photos")) << testing::PrintToString(said);
    // A job file that cannot be read is said as in a package.
    EXPECT_FALSE(JudgeSharedFiles("Lee house.csv", "Mark\r\nW1\r\n", photos).job);
}

// Laying out a package for export: the names, the job file byte for byte as
// the job file is written, the index, and the jobs and photos refused.
#include "package/PackagePlan.h"

#include "job/JobFile.h"

#include "PackageFixture.h"
#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace job;
using namespace package;

// The photos come in mixed opening order on purpose: photoEntries must follow the order given,
// while the index must follow the openings. The job file is Korean here, yet the index keeps its
// English header.
TEST(PackagePlan, NamesPhotosByPositionAndTiesThemToMarksInTheIndex)
{
    const Job job = fixture::HouseJob();
    const std::string a = fixture::Jpeg("a"), b = fixture::Png("b"), c = fixture::Jpeg("c"),
                      d = fixture::Jpeg("d");
    // Each entry is the zero-based opening, the size and the bytes. Names count from one, so
    // opening 3 gives 0004, and the two photos of opening 1 become 0002-1 and 0002-2 with the
    // extension taken from their bytes. Opening 0 has no photo and so no index line.
    const std::vector<PhotoToPack> photos = {
        {3, d.size(), d}, {1, b.size(), b}, {1, c.size(), c}, {2, a.size(), a}};
    const PackagePlan plan = PlanPackage(job, photos, Language::Korean);
    ASSERT_TRUE(plan.problems.empty()) << English(plan.problems).front();
    EXPECT_EQ(plan.jobFileEntry, "job.csv");
    EXPECT_EQ(plan.jobFileName, "Lee house.csv");
    EXPECT_EQ(plan.jobFile, *WriteJobFile(job, Language::Korean).bytes);
    EXPECT_EQ(plan.photoEntries, (std::vector<std::string>{"photos/0004-1.jpg", "photos/0002-1.png",
                                                           "photos/0002-2.jpg",
                                                           "photos/0003-1.jpg"}));
    // Opening by opening; a mark a spreadsheet would run as a formula is
    // neutralised as in the job file, one with a quote or comma quoted.
    EXPECT_EQ(plan.index, "\xef\xbb\xbf"
                          "Mark,File\r\n"
                          "거실 창,photos/0002-1.png\r\n"
                          "거실 창,photos/0002-2.jpg\r\n"
                          "\"\"\"W3\"\" east\",photos/0003-1.jpg\r\n"
                          "'=W4,photos/0004-1.jpg\r\n");
}

TEST(PackagePlan, RefusesEveryPhotoThatCannotGoAndAJobThatCannotBeWritten)
{
    Job job = fixture::HouseJob();
    // One below the allowed range of 1 to 999, so writing the job file fails as well and its
    // problem comes first.
    job.openings[1].quantity = 0;
    const std::string jpeg = fixture::Jpeg("x");
    // Seven photos for opening 0, one more than an opening may have; the excess is reported once
    // for the opening, not per photo.
    std::vector<PhotoToPack> photos(7, {0, jpeg.size(), jpeg});
    photos.push_back({1, 10, "GIF89a...."});
    // Only the stated size is too large, the bytes are a small JPEG, so the limit has to be judged
    // by the stated size.
    photos.push_back({1, MaxPhotoBytes + 1, jpeg});
    // The job has openings 0 to 3. With no opening to count within, this photo is named by its
    // place in the whole list, 7 + 1 + 1 + 1 = 10.
    photos.push_back({4, jpeg.size(), jpeg});
    const PackagePlan plan = PlanPackage(job, photos);
    EXPECT_EQ(English(plan.problems),
              (std::vector<std::string>{
                  "opening 2, column Quantity: must be a whole number from 1 to 999",
                  "the opening \u201cW1\u201d has more than 6 photos",
                  "photo 1 of the opening \u201c거실 창\u201d is not a JPEG or PNG image",
                  "photo 2 of the opening \u201c거실 창\u201d is over 16 MB",
                  "photo 10 is of no opening of the job"}));
    EXPECT_TRUE(plan.jobFile.empty());
    EXPECT_TRUE(plan.photoEntries.empty());
}

TEST(PackagePlan, RefusesAPackageOver200MegabytesBeforeAnythingIsPacked)
{
    Job job = fixture::HouseJob();
    const std::string jpeg = fixture::Jpeg("x");
    std::vector<PhotoToPack> photos;
    // Six photos for each of four openings, each below 16 MB, so the total is the one limit
    // broken: 24 times 8 MB and 400 KB is about 201.4 MB.
    for (std::size_t i = 0; i < 4 * 6; ++i)
        photos.push_back({i % 4, 8 * Megabyte + 400 * 1024, jpeg});
    EXPECT_EQ(English(PlanPackage(job, photos).problems),
              std::vector<std::string>{"the package would be over 200 MB"});
    // One photo fewer gives 23 of them, about 193 MB, which fits again.
    photos.pop_back();
    EXPECT_TRUE(PlanPackage(job, photos).problems.empty());
}

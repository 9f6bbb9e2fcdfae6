// Job files written by earlier builds, kept byte for byte: whatever the
// reader and writer become, a builder's file still opens to the same job and
// is written back unchanged, or changed only where the writer was changed on
// purpose, cell by cell.
#include "job/JobFile.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace messages;
using namespace measure;
using namespace job;

namespace {

std::string Fixture(const std::string &name)
{
    std::ifstream in(std::string(QUORVEL_JOB_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the file holds: quotes and commas in the job's name, Hangul, a note
// of two lines, cells a spreadsheet would run as formulas, several measures,
// feet and inches, both units, and sizes with warnings.
Job LeeHouse()
{
    Job job{"Lee house, \"phase 2\"", "12 Elm Rd, Springfield", {}};
    const auto add = [&job](std::string mark, std::string location, std::string measured,
                            MeasureUnit unit, int quantity, std::optional<ChosenSize> size,
                            std::string note) {
        job.openings.push_back({std::move(mark), std::move(location), std::move(measured), unit,
                                quantity, std::move(size), std::move(note), ""});
    };
    add("W1", "Kitchen", "609 x 457", MeasureUnit::Millimetres, 2,
        ChosenSize{"WEATHER SEAL", "AWNING", "2016"}, "");
    add("W2", "Hall", "36 1/2 x 48", MeasureUnit::Inches, 1, std::nullopt, "=SUM(A1)");
    add("W3", "거실 남쪽", "36 1/2 / 36 3/8 x 48 / 47 7/8", MeasureUnit::Inches, 3,
        ChosenSize{"WEATHER SEAL", "SINGLE SLIDER", "3040"}, "two lines\nof note, \"quoted\"");
    add("PW-1", "Bath", "3'-0 1/2\" x 4'-0\"", MeasureUnit::Inches, 1,
        ChosenSize{"INTEGRITY", "DOUBLE HUNG", "IDH3048"}, "+check");
    add("W4", "Bed 2", "927 x 1219", MeasureUnit::Millimetres, 4,
        ChosenSize{"WEATHER SEAL", "AWNING", "2016"}, "'quoted start");
    return job;
}

} // namespace

TEST(JobFileFixture, AnEarlierBuildsFileReadsToTheSameJobAndWritesBackByteForByte)
{
    const std::string bytes = Fixture("lee-house-phase-2.csv");
    ASSERT_FALSE(bytes.empty());
    const JobFileRead read = ReadJobFile(bytes);
    ASSERT_TRUE(read.job) << (read.problems.empty() ? "" : English(read.problems[0]));
    EXPECT_TRUE(read.warnings.empty()) << English(read.warnings.front());
    EXPECT_TRUE(read.notice.empty());
    EXPECT_EQ(*read.job, LeeHouse());

    const JobFileWrite written = WriteJobFile(*read.job);
    ASSERT_TRUE(written.bytes);
    EXPECT_EQ(*written.bytes, bytes);
}

// The same job as written before cells holding a semicolon were quoted and
// while negative numbers still had a ' in front: it reads to the same job,
// and is written again with only those cells changed.
TEST(JobFileFixture, AFileOfTheFormerQuotingReadsToTheSameJobAndChangesOnlyThoseCells)
{
    const std::string before = Fixture("lee-house-phase-2-before-quoting-semicolons.csv");
    ASSERT_FALSE(before.empty());
    const JobFileRead read = ReadJobFile(before);
    ASSERT_TRUE(read.job) << (read.problems.empty() ? "" : English(read.problems[0]));
    EXPECT_TRUE(read.warnings.empty()) << English(read.warnings.front());
    EXPECT_EQ(*read.job, LeeHouse());

    const struct
    {
        const char *cell;
        std::string before;
        std::string after;
    } changed[] = {
        {"W3, Height gap (mm)", ",'-3.2,", ",-3.2,"},
        {"W3, Warning",
         ",the size is 3.2 mm higher than the measured opening; the two catalogue figures for "
         "this size differ by 9 mm: confirm with the distributor\r\n",
         ",\"the size is 3.2 mm higher than the measured opening; the two catalogue figures for "
         "this size differ by 9 mm: confirm with the distributor\"\r\n"},
        {"PW-1, Height gap (mm)", ",152.4,'-6.4,", ",152.4,-6.4,"},
    };
    std::string expected = before;
    for (const auto &c : changed) {
        const std::size_t at = expected.find(c.before);
        ASSERT_NE(at, std::string::npos) << c.cell;
        ASSERT_EQ(expected.find(c.before, at + 1), std::string::npos) << c.cell;
        expected.replace(at, c.before.size(), c.after);
    }
    const JobFileWrite written = WriteJobFile(*read.job);
    ASSERT_TRUE(written.bytes);
    EXPECT_EQ(*written.bytes, expected);
    EXPECT_EQ(*written.bytes, Fixture("lee-house-phase-2.csv"));
}

// Adding a crew member's openings to a job: which marks collide and what
// each becomes, which incoming openings are already there, openings
// measured in another unit, a file of another job, and a plan that no
// longer fits the job it was made for.
#include "job/JobMerge.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace messages;
using namespace measure;
using namespace job;

namespace {

// Checks the merge of one job's openings into another in its two steps: PlanMerge decides for each
// incoming opening whether it is added, renamed or left out, and ApplyMerge carries the plan out
// or returns nothing. The jobs are built by Opening and House, so that tests spell out only the
// fields they are about, and results are compared through Marks. A plan belongs to the two jobs it
// was made from, and both must be passed again to apply it or to report on it.
JobOpening Opening(std::string mark, std::string location, std::string measured = "36 x 48",
                   MeasureUnit unit = MeasureUnit::Inches, int quantity = 1)
{
    JobOpening opening;
    opening.mark = std::move(mark);
    opening.location = std::move(location);
    opening.measured = std::move(measured);
    opening.unit = unit;
    opening.quantity = quantity;
    return opening;
}

// Name and site are the same each time, because a difference in either makes PlanMerge refuse;
// tests of a refusal change one of them afterwards.
Job House(std::vector<JobOpening> openings)
{
    return Job{"Lee house", "12 Elm Rd", std::move(openings)};
}

// Keeps the order of the openings, so comparing the result checks their places as well as their
// marks.
std::vector<std::string> Marks(const Job &job)
{
    std::vector<std::string> marks;
    for (const JobOpening &opening : job.openings)
        marks.push_back(opening.mark);
    return marks;
}

TEST(Merge, TakenMarksBecomeTheNextFreeMarkAndNothingIsLost)
{
    // W3 stands last and PW-1 between the others, so a free number cannot be found by counting the
    // openings or looking at the last one.
    const Job ground = House({Opening("W1", "Kitchen"), Opening("W2", "Hall"),
                              Opening("PW-1", "Living room"), Opening("W3", "Porch")});
    // The upstairs crew counted from W1 too, and has a W5 of its own.
    const Job upstairs = House({Opening("W1", "Bedroom 1"), Opening("w2", "Bedroom 2"),
                                Opening("W5", "Bath"), Opening("pw-1", "Landing"),
                                Opening("B1", "Bay")});
    const MergePlan plan = PlanMerge(ground, upstairs);
    EXPECT_TRUE(plan.refusals.empty());
    // Renamed openings count as added too: all five go in, three of them under a new mark.
    EXPECT_EQ(plan.added(), 5u);
    EXPECT_EQ(plan.renamed(), 3u);
    EXPECT_EQ(plan.identical(), 0u);
    const std::optional<Job> merged = ApplyMerge(ground, upstairs, plan);
    ASSERT_TRUE(merged);
    // W4 is free, W5 is the incoming Bath's: W1 becomes W4, w2 the next, W6.
    EXPECT_EQ(Marks(*merged), (std::vector<std::string>{"W1", "W2", "PW-1", "W3", "W4", "w6",
                                                        "W5", "pw-2", "B1"}));
    // The job's four openings keep indexes 0 to 3, so the first incoming one is at 4 and the fifth
    // at 8.
    EXPECT_EQ(merged->openings[4].location, "Bedroom 1");
    EXPECT_EQ(merged->openings[8].location, "Bay");
    // Asks the job's own check for duplicates, so that the merged job is not one the marks alone
    // would make unfit.
    EXPECT_TRUE(FindDuplicateMarks(merged->openings).empty());
    // Only renamed openings get a line; Bath and Bay keep their marks and are not mentioned. The
    // new mark keeps the letter case of the old one, as w2 becoming w6 shows.
    EXPECT_EQ(English(MergeReport(ground, upstairs, plan)),
              (std::vector<std::string>{
                  "mark \u201cW1\u201d is already in the job: the opening becomes \u201cW4\u201d",
                  "mark \u201cw2\u201d is already in the job: the opening becomes \u201cw6\u201d",
                  "mark \u201cpw-1\u201d is already in the job: the opening becomes \u201cpw-2\u201d",
              }));
    EXPECT_EQ(Korean(MergeReport(ground, upstairs, plan)[0]),
              "부호 \u201cW1\u201d: 현장에 이미 있는 부호여서 새 부호는 \u201cW4\u201d입니다");
}

TEST(Merge, IdenticalOpeningsAreOfferedToSkipAndOneDifferingFieldIsNotIdentical)
{
    // Has a value in each field that is altered further down, so that a change to any of them
    // makes a real difference.
    JobOpening kitchen = Opening("W1", "Kitchen", "927 x 1219", MeasureUnit::Millimetres, 2);
    kitchen.size = ChosenSize{"WEATHER SEAL", "AWNING", "2016"};
    kitchen.note = "tempered";
    kitchen.diagonals = "1530 / 1534";
    const Job job = House({kitchen, Opening("W2", "Hall")});

    JobOpening twice = kitchen;
    twice.mark = "w1"; // marks are alike whatever the letter case
    const Job incoming = House({twice, Opening("W2", "Hall"), Opening("W3", "Porch")});
    // Left to its default, the third argument skips identical openings.
    const MergePlan plan = PlanMerge(job, incoming);
    ASSERT_EQ(plan.steps.size(), 3u);
    // The index is that of the matching opening in the job, not in the incoming list.
    EXPECT_EQ(plan.steps[0].identicalTo, std::optional<std::size_t>(0));
    EXPECT_TRUE(plan.steps[0].skipped);
    EXPECT_EQ(plan.steps[1].identicalTo, std::optional<std::size_t>(1));
    EXPECT_TRUE(plan.steps[1].skipped);
    EXPECT_FALSE(plan.steps[2].identicalTo);
    // Three came in and two are skipped, which leaves the Porch.
    EXPECT_EQ(plan.added(), 1u);
    EXPECT_EQ(English(MergeReport(job, incoming, plan))[0],
              "mark \u201cw1\u201d is the same opening as \u201cW1\u201d of the job, every field "
              "alike: left out");

    // Kept, an identical opening is renamed like any other.
    const MergePlan keep = PlanMerge(job, incoming, false);
    EXPECT_EQ(keep.added(), 3u);
    EXPECT_EQ(Marks(ApplyMerge(job, incoming, keep).value()),
              (std::vector<std::string>{"W1", "W2", "w4", "W5", "W3"}));

    // Each field a person enters tells two openings apart.
    std::vector<JobOpening> different(7, kitchen);
    different[0].quantity = 3;
    // The blank at the end counts: text is compared as typed.
    different[1].location = "Kitchen ";
    different[2].measured = "927 x 1218";
    different[3].unit = MeasureUnit::Inches;
    different[4].size->size = "2020";
    different[5].note = "";
    different[6].diagonals = "1530 / 1535";
    for (const JobOpening &opening : different) {
        // Each copy is planned in a job of its own, as seven openings marked W1 would clash with
        // one another.
        const MergePlan one = PlanMerge(job, House({opening}));
        EXPECT_FALSE(one.steps[0].identicalTo) << opening.location << opening.measured;
        // Not being identical, it is a different opening under a taken mark, and so needs a new
        // one.
        EXPECT_TRUE(one.steps[0].renamed);
    }
}

TEST(Merge, OpeningsKeepTheUnitTheyWereMeasuredIn)
{
    const Job inches = House({Opening("W1", "Kitchen", "36 x 48")});
    // 914.4 x 1219.2 mm is 36 x 48 in, but typed otherwise: another opening.
    const Job metric = House({Opening("W1", "Kitchen", "914.4 x 1219.2", MeasureUnit::Millimetres),
                              Opening("W2", "Hall", "600 x 900", MeasureUnit::Millimetres)});
    const MergePlan plan = PlanMerge(inches, metric);
    // Nothing is converted before comparing, so equal sizes typed in different units remain two
    // openings.
    EXPECT_EQ(plan.identical(), 0u);
    const Job merged = ApplyMerge(inches, metric, plan).value();
    ASSERT_EQ(merged.openings.size(), 3u);
    EXPECT_EQ(merged.openings[0].unit, MeasureUnit::Inches);
    EXPECT_EQ(merged.openings[1].unit, MeasureUnit::Millimetres);
    // The text stays as typed and is not turned into the inches of the job it joins.
    EXPECT_EQ(merged.openings[1].measured, "914.4 x 1219.2");
    EXPECT_EQ(merged.openings[1].mark, "W3"); // W2 is the incoming Hall's
    EXPECT_EQ(merged.openings[2].mark, "W2");
}

TEST(Merge, AFileOfAnotherJobIsRefused)
{
    const Job lee = House({Opening("W1", "Kitchen")});
    // W9 clashes with nothing, so the job's name is the only ground for refusing.
    Job park = House({Opening("W9", "Garage")});
    park.name = "Park house";
    const MergePlan other = PlanMerge(lee, park);
    EXPECT_EQ(English(other.refusals),
              (std::vector<std::string>{
                  "the file holds the job \u201cPark house\u201d, not \u201cLee house\u201d"}));
    // A plan with refusals yields no job at all, not a partial one.
    EXPECT_FALSE(ApplyMerge(lee, park, other));

    Job elsewhere = House({Opening("W9", "Garage")});
    elsewhere.site = "14 Elm Rd";
    // The name matches here; a different site is enough by itself.
    EXPECT_EQ(English(PlanMerge(lee, elsewhere).refusals),
              (std::vector<std::string>{"the file's site \u201c14 Elm Rd\u201d differs from the "
                                        "job's site \u201c12 Elm Rd\u201d"}));

    Job full = House({});
    // 1,999 openings plus the two incoming make 2,001, one over the limit, though the job by
    // itself is within it.
    for (int i = 1; i <= 1999; ++i)
        full.openings.push_back(Opening("W" + std::to_string(i), ""));
    const MergePlan tooMany =
        PlanMerge(full, House({Opening("A1", ""), Opening("A2", "")}));
    EXPECT_EQ(English(tooMany.refusals),
              (std::vector<std::string>{
                  "a job of more than 2,000 openings cannot be exported"}));
}

TEST(Merge, APlanMadeBeforeTheJobChangedIsNotApplied)
{
    const Job job = House({Opening("W1", "Kitchen")});
    const Job incoming = House({Opening("W1", "Bedroom"), Opening("W2", "Bath")});
    const MergePlan shown = PlanMerge(job, incoming);
    // Applied to the jobs it was made from, the plan works, so the refusal below comes from the
    // change alone.
    ASSERT_TRUE(ApplyMerge(job, incoming, shown));

    // Someone added W2 in the meantime: the Bath's W2 is now taken.
    Job changed = job;
    changed.openings.push_back(Opening("W2", "Hall"));
    // In the plan shown the Bath keeps W2. Applying it now would put two openings marked W2 in the
    // job, so nothing is returned.
    EXPECT_FALSE(ApplyMerge(changed, incoming, shown));
    const MergePlan fresh = PlanMerge(changed, incoming);
    // Planned afresh, both incoming marks are taken: W1 becomes W3 and W2 becomes W4.
    EXPECT_EQ(Marks(ApplyMerge(changed, incoming, fresh).value()),
              (std::vector<std::string>{"W1", "W2", "W3", "W4"}));
}

} // namespace

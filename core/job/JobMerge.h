// Adding the openings of one job file to a job: a crew measures one house,
// each on a phone, and their files end in one job without retyping, losing
// or silently renumbering anything. The plan is worked out first, as a value
// a person can be shown (which marks are taken and what each becomes, which
// openings are already there), and only a plan that still fits the job is
// applied.
//
// Standard C++ only, like the rest of the catalogue.
#pragma once

#include "job/Job.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace job {

// What becomes of one incoming opening.
struct MergeStep
{
    std::size_t incoming = 0; // its place in the incoming job
    // An opening of the job with every field a person entered alike (the
    // mark compared as marks are, whatever the letter case); nullopt for none.
    std::optional<std::size_t> identicalTo;
    bool skipped = false; // identical and left out
    bool renamed = false; // its mark is already taken: it gets the next free one
    std::string mark;     // the mark it has in the job; empty when skipped

    friend bool operator==(const MergeStep &, const MergeStep &) = default;
};

struct MergePlan
{
    // Why the file cannot go into the job (another job, another site, too
    // many openings); nothing is merged then. Empty for a plan to apply.
    std::vector<messages::Message> refusals;
    std::vector<MergeStep> steps; // one for each incoming opening, in its order
    bool skipIdentical = true;

    std::size_t added() const;   // openings the job gains
    std::size_t renamed() const; // of them, with a new mark
    std::size_t identical() const;

    friend bool operator==(const MergePlan &, const MergePlan &) = default;
};

// The incoming openings go after the job's own, in their order. A mark the
// job or an earlier incoming opening already has, whatever the letter case,
// becomes the next free mark by the job's rule (NextMark), starting from
// the mark it had, and never one that any opening of either job uses. An
// identical opening is left out when skipIdentical, else renamed like any
// other. The files must be of one job: the same name and site.
MergePlan PlanMerge(const Job &job, const Job &incoming, bool skipIdentical = true);

// The job with the plan applied; nullopt when the plan refuses, or is not
// the plan these two jobs give now (the job changed since it was shown):
// the caller plans afresh and shows that instead.
std::optional<Job> ApplyMerge(const Job &job, const Job &incoming, const MergePlan &plan);

// One message for each renamed or left-out opening, in the incoming order:
// what a person is told of the plan beside the counts.
std::vector<messages::Message> MergeReport(const Job &job, const Job &incoming, const MergePlan &plan);

} // namespace job

/*
 * Works out how one job's openings join another's as a plan, checks that plan again and only then
 * builds the merged job. PlanMerge turns each incoming opening into a step that is skipped,
 * renamed or kept as it is, and refuses on a differing name or site or on too many openings.
 * ApplyMerge makes the plan anew from the same two jobs and goes on only if it is equal, so the
 * steps' indices fit the openings they point to. MergeReport uses those indices unchecked and
 * needs the jobs the plan was made from.
 */
#include "job/JobMerge.h"

#include "job/JobFile.h"
#include "job/JobMessages.h"

#include <algorithm>
#include <unordered_map>

namespace job {
namespace {

namespace msg = jobmessages;

// Every field a person entered alike: a second copy of one opening, not a
// second window (one differing quantity is another opening).
bool Identical(const JobOpening &a, const JobOpening &b)
{
    // Marks go through MarkKey, so "W01" and " w01" count as one mark; the other fields must be
    // equal as they stand.
    return MarkKey(a.mark) == MarkKey(b.mark) && a.location == b.location &&
           a.measured == b.measured && a.unit == b.unit && a.quantity == b.quantity &&
           a.size == b.size && a.note == b.note && a.diagonals == b.diagonals;
}

} // namespace

std::size_t MergePlan::added() const
{
    return std::size_t(std::count_if(steps.begin(), steps.end(),
                                     [](const MergeStep &step) { return !step.skipped; }));
}

std::size_t MergePlan::renamed() const
{
    return std::size_t(std::count_if(steps.begin(), steps.end(),
                                     [](const MergeStep &step) { return step.renamed; }));
}

std::size_t MergePlan::identical() const
{
    return std::size_t(std::count_if(steps.begin(), steps.end(), [](const MergeStep &step) {
        return step.identicalTo.has_value();
    }));
}

MergePlan PlanMerge(const Job &job, const Job &incoming, bool skipIdentical)
{
    MergePlan plan;
    plan.skipIdentical = skipIdentical;
    // The site is compared only when the names agree, so a file of another job gets one refusal
    // for the two, not both. The steps are still worked out after a refusal.
    if (incoming.name != job.name)
        plan.refusals.push_back(msg::MergeOtherJob(incoming.name, job.name));
    else if (incoming.site != job.site)
        plan.refusals.push_back(msg::MergeOtherSite(incoming.site, job.site));

    // Marks in use, the incoming ones too, so that a renamed opening never
    // takes the mark of one that comes after it.
    std::vector<std::string> marks;
    std::unordered_map<std::string, std::size_t> taken; // key -> an opening of the job
    for (std::size_t i = 0; i < job.openings.size(); ++i) {
        marks.push_back(job.openings[i].mark);
        // emplace keeps the first opening when the job holds a mark twice, so identicalTo can only
        // point to that one.
        taken.emplace(MarkKey(job.openings[i].mark), i);
    }
    for (const JobOpening &opening : incoming.openings)
        marks.push_back(opening.mark);

    std::unordered_map<std::string, bool> added; // keys of incoming openings kept so far
    for (std::size_t i = 0; i < incoming.openings.size(); ++i) {
        const JobOpening &opening = incoming.openings[i];
        MergeStep step;
        step.incoming = i;
        const std::string key = MarkKey(opening.mark);
        const auto there = taken.find(key);
        if (there != taken.end() && Identical(job.openings[there->second], opening))
            step.identicalTo = there->second;
        if (step.identicalTo && skipIdentical) {
            step.skipped = true;
            plan.steps.push_back(std::move(step));
            continue;
        }
        if (there != taken.end() || added.count(key)) {
            // The rule proposes from the last mark: this one's.
            marks.push_back(opening.mark);
            // With W01 and W02 in the job, an incoming W01 that differs tries W02, finds it used
            // and becomes W03. The last entry then changes to W03, so that a later opening cannot
            // be given it too.
            step.mark = NextMark(marks);
            marks.back() = step.mark;
            step.renamed = true;
        } else {
            step.mark = opening.mark;
        }
        added[MarkKey(step.mark)] = true;
        plan.steps.push_back(std::move(step));
    }
    // Skipped openings do not count, so a full job still accepts a file from which every opening
    // is left out.
    if (job.openings.size() + plan.added() > MaxJobOpenings)
        plan.refusals.push_back(msg::TooManyToExport(MaxJobOpenings));
    return plan;
}

std::optional<Job> ApplyMerge(const Job &job, const Job &incoming, const MergePlan &plan)
{
    if (!plan.refusals.empty() || PlanMerge(job, incoming, plan.skipIdentical) != plan)
        return std::nullopt;
    Job merged = job;
    for (const MergeStep &step : plan.steps) {
        if (step.skipped)
            continue;
        JobOpening opening = incoming.openings[step.incoming];
        opening.mark = step.mark;
        merged.openings.push_back(std::move(opening));
    }
    return merged;
}

std::vector<messages::Message> MergeReport(const Job &job, const Job &incoming, const MergePlan &plan)
{
    std::vector<messages::Message> report;
    for (const MergeStep &step : plan.steps) {
        const std::string &mark = incoming.openings[step.incoming].mark;
        // identicalTo holds a value here: PlanMerge sets skipped only on a step that has it.
        if (step.skipped)
            report.push_back(msg::MergeIdentical(mark, job.openings[*step.identicalTo].mark));
        else if (step.renamed)
            report.push_back(msg::MergeRenamed(mark, step.mark));
    }
    return report;
}

} // namespace job

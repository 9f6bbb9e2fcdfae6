// The page's way into the job rules: checking and deriving an opening, marks,
// the order summary and the job file, handed to JavaScript as plain objects.
// The page stores and shows; every rule is decided by the catalogue. What
// each function takes and answers is written once, in quorvel-web.d.ts;
// missing members of an opening or a job read as "" (a quantity as "", which
// is refused), and no function throws for bad input: each says what is wrong.
#include "job/Job.h"
#include "job/JobFile.h"
#include "job/JobMerge.h"
#include "bindings/JobData.h"
#include "bindings/PageLanguage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace {

val Problems(const std::vector<job::FieldProblem> &problems)
{
    val array = val::array();
    for (const job::FieldProblem &problem : problems) {
        val item = val::object();
        item.set("field", std::string(job::JobFieldName(problem.field)));
        item.set("message", web::MessageData(problem.message));
        array.call<void>("push", item);
    }
    return array;
}

val OptionalNumber(bool present, double value)
{
    return present ? val(value) : val::null();
}

// Marks are checked against the rest of the job with markKey (the page's
// unique index), not here.
val CheckOpening(const val &object)
{
    const job::JobOpening opening = web::ToOpening(object);
    const job::DerivedOpening derived = job::Derive(opening);
    val answer = val::object();
    answer.set("problems", Problems(job::CheckOpening(opening, web::Member(object, "unit"))));
    answer.set("markKey", job::MarkKey(opening.mark));
    if (derived.measured) {
        val measured = val::object();
        measured.set("widthMm", derived.measured->widthMm);
        measured.set("heightMm", derived.measured->heightMm);
        answer.set("measured", measured);
    } else {
        answer.set("measured", val::null());
    }
    answer.set("measuresNote", web::MessageData(derived.measuresNote));
    answer.set("feetInches", std::string(derived.feetInches()));
    answer.set("millimetres", std::string(derived.millimetres()));
    const bool gaps = derived.gaps.has_value();
    answer.set("widthGapMm", OptionalNumber(gaps, gaps ? derived.gaps->widthGapMm : 0));
    answer.set("heightGapMm", OptionalNumber(gaps, gaps ? derived.gaps->heightGapMm : 0));
    answer.set("widthGap", gaps ? job::GapText(derived.gaps->widthGapMm) : std::string());
    answer.set("heightGap", gaps ? job::GapText(derived.gaps->heightGapMm) : std::string());
    answer.set("warnings", web::MessageData(derived.warnings));
    return answer;
}

val CheckJobFields(const std::string &name, const std::string &site)
{
    return Problems(job::CheckJobFields(name, site));
}

std::string MarkKey(const std::string &mark)
{
    return job::MarkKey(mark);
}

std::string NextMark(const val &marks)
{
    std::vector<std::string> texts;
    if (marks.isArray()) {
        const int count = marks["length"].as<int>();
        for (int i = 0; i < count; ++i)
            texts.push_back(marks[i].isString() ? marks[i].as<std::string>() : std::string());
    }
    return job::NextMark(texts);
}

// Openings whose size the catalogue does not list count as unsized.
val OrderSummary(const val &openings)
{
    val job = val::object();
    job.set("openings", openings);
    const job::OrderSummary summary = job::SummariseOrder(web::ToJob(job).openings);
    val lines = val::array();
    for (const job::OrderLine &line : summary.lines) {
        val item = val::object();
        item.set("line", std::string(line.line->brand));
        item.set("type", std::string(line.type->windowType));
        item.set("size", std::string(line.size));
        item.set("quantity", line.quantity);
        lines.call<void>("push", item);
    }
    val answer = val::object();
    answer.set("lines", lines);
    answer.set("unsizedOpenings", summary.unsizedOpenings);
    answer.set("unsizedQuantity", summary.unsizedQuantity);
    return answer;
}

val WriteJobFile(const val &object)
{
    const job::Job job = web::ToJob(object);
    const job::JobFileWrite written = job::WriteJobFile(job, web::PageLanguage());
    val answer = val::object();
    if (!written.bytes) {
        answer.set("problems", web::MessageData(written.problems));
        return answer;
    }
    const std::string &bytes = *written.bytes;
    answer.set("bytes", web::Bytes(bytes));
    answer.set("fileName", job::JobFileName(job.name));
    return answer;
}

val ReadAnswer(const job::JobFileRead &read)
{
    val answer = val::object();
    if (read.job) {
        answer.set("job", web::JobData(*read.job));
    } else {
        answer.set("problems", web::MessageData(read.problems));
    }
    answer.set("warnings", web::MessageData(read.warnings));
    answer.set("notice", web::MessageData(read.notice));
    answer.set("notUtf8", read.notUtf8);
    return answer;
}

val ReadJobFile(const val &bytes)
{
    return ReadAnswer(job::ReadJobFile(web::FromBytes(bytes)));
}

val ReadConvertedJobFile(const std::string &text)
{
    return ReadAnswer(job::ReadConvertedJobFile(text));
}

val Step(const job::MergeStep &step)
{
    val item = val::object();
    item.set("incoming", static_cast<double>(step.incoming));
    item.set("identicalTo", step.identicalTo ? val(static_cast<double>(*step.identicalTo)) : val::null());
    item.set("skipped", step.skipped);
    item.set("renamed", step.renamed);
    item.set("mark", step.mark);
    return item;
}

// The plan as the page shows it, and hands back to applyMerge unchanged.
val FromPlan(const job::Job &job, const job::Job &incoming, const job::MergePlan &plan)
{
    val steps = val::array();
    for (const job::MergeStep &step : plan.steps)
        steps.call<void>("push", Step(step));
    val answer = val::object();
    answer.set("refusals", web::MessageData(plan.refusals));
    answer.set("steps", steps);
    answer.set("skipIdentical", plan.skipIdentical);
    answer.set("incoming", static_cast<double>(incoming.openings.size()));
    answer.set("added", static_cast<double>(plan.added()));
    answer.set("renamed", static_cast<double>(plan.renamed()));
    answer.set("identical", static_cast<double>(plan.identical()));
    answer.set("report", web::MessageData(plan.refusals.empty() ? job::MergeReport(job, incoming, plan)
                                                                : std::vector<messages::Message>{}));
    return answer;
}

std::size_t Index(const val &number)
{
    const double value = number.isNumber() ? number.as<double>() : -1;
    return value >= 0 && value == std::floor(value) ? static_cast<std::size_t>(value) : SIZE_MAX;
}

// A plan handed back by the page; whatever it holds, ApplyMerge compares it
// with the plan of the jobs as they are now, so a changed or mangled one is
// refused, never applied.
job::MergePlan ToPlan(const val &object)
{
    job::MergePlan plan;
    if (object.isUndefined() || object.isNull())
        return plan;
    plan.skipIdentical = object["skipIdentical"].isTrue();
    const val refusals = object["refusals"];
    if (refusals.isArray() && refusals["length"].as<int>() > 0)
        plan.refusals.push_back(messages::Message{}); // never applied
    const val steps = object["steps"];
    if (!steps.isArray())
        return plan;
    const int count = steps["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val item = steps[i];
        job::MergeStep step;
        step.incoming = Index(item["incoming"]);
        if (!item["identicalTo"].isNull() && !item["identicalTo"].isUndefined())
            step.identicalTo = Index(item["identicalTo"]);
        step.skipped = item["skipped"].isTrue();
        step.renamed = item["renamed"].isTrue();
        step.mark = web::Member(item, "mark");
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

val PlanMerge(const val &job, const val &incoming, bool skipIdentical)
{
    const job::Job open = web::ToJob(job);
    const job::Job file = web::ToJob(incoming);
    return FromPlan(open, file, job::PlanMerge(open, file, skipIdentical));
}

// The incoming openings to add, in order and with their marks in the job, or
// null when the plan is not what these jobs give now.
val ApplyMerge(const val &job, const val &incoming, const val &plan)
{
    const job::Job open = web::ToJob(job);
    const std::optional<job::Job> merged = job::ApplyMerge(open, web::ToJob(incoming), ToPlan(plan));
    if (!merged)
        return val::null();
    val added = val::array();
    for (std::size_t i = open.openings.size(); i < merged->openings.size(); ++i)
        added.call<void>("push", web::OpeningData(merged->openings[i]));
    return added;
}

val JobLimits()
{
    val limits = val::object();
    limits.set("minQuantity", job::MinQuantity);
    limits.set("maxQuantity", job::MaxQuantity);
    limits.set("maxOpenings", static_cast<double>(job::MaxJobOpenings));
    limits.set("maxFileBytes", static_cast<double>(job::MaxJobFileBytes));
    return limits;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvel_job)
{
    emscripten::function("checkOpening", &CheckOpening);
    emscripten::function("checkJobFields", &CheckJobFields);
    emscripten::function("markKey", &MarkKey);
    emscripten::function("nextMark", &NextMark);
    emscripten::function("orderSummary", &OrderSummary);
    emscripten::function("writeJobFile", &WriteJobFile);
    emscripten::function("readJobFile", &ReadJobFile);
    emscripten::function("readConvertedJobFile", &ReadConvertedJobFile);
    emscripten::function("jobLimits", &JobLimits);
    emscripten::function("planMerge", &PlanMerge);
    emscripten::function("applyMerge", &ApplyMerge);
}

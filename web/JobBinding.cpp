// The page's way into the job rules: checking and deriving an opening, marks,
// the order summary and the job file, handed to JavaScript as plain objects.
// The page stores and shows; every rule is decided by the catalogue.
//
// Shapes used below:
//
//   Opening  {mark: string, location: string, measured: string,
//             unit: "in" | "mm",     // checkOpening refuses any other; the rest read it as "in"
//             quantity: number | string,
//             line: string, type: string, size: string,   // all "" while no size is chosen
//             note: string}
//   Job      {name: string, site: string, openings: Opening[]}   // openings in the builder's order
//   Problem  {field: string, message: string}
//            field is the job file's column name ("Mark", "Measured opening",
//            "Quantity", "Product line", "Type", "Size", "Job", ...); message is
//            a short plain text such as "is empty".
//
// Every message is in the language the page chose with setLanguage().
//
// Missing members of an Opening or Job read as "" (quantity as "", which is
// refused). The functions never throw for bad input: they say what is wrong.
#include "job/Job.h"
#include "job/JobFile.h"
#include "web/PageLanguage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace {

std::string Member(const val &object, const char *name)
{
    if (object.isUndefined() || object.isNull())
        return {};
    const val member = object[name];
    if (member.isString())
        return member.as<std::string>();
    if (member.isNumber())
        return member.call<std::string>("toString");
    return {};
}

// The member of the page's opening that holds a field.
const char *MemberOf(catalogue::JobField field)
{
    switch (field) {
    case catalogue::JobField::Mark:
        return "mark";
    case catalogue::JobField::Location:
        return "location";
    case catalogue::JobField::MeasuredOpening:
        return "measured";
    case catalogue::JobField::Unit:
        return "unit";
    case catalogue::JobField::Quantity:
        return "quantity";
    case catalogue::JobField::ProductLine:
        return "line";
    case catalogue::JobField::Type:
        return "type";
    case catalogue::JobField::Size:
        return "size";
    case catalogue::JobField::Note:
        return "note";
    default:
        return "";
    }
}

// The opening as the page holds it, read as the job file's cells are.
catalogue::JobOpening ToOpening(const val &object)
{
    return catalogue::OpeningFromCells(
        [&object](catalogue::JobField field) { return Member(object, MemberOf(field)); });
}

val FromOpening(const catalogue::JobOpening &opening)
{
    val object = val::object();
    object.set("mark", opening.mark);
    object.set("location", opening.location);
    object.set("measured", opening.measured);
    object.set("unit", std::string(catalogue::UnitText(opening.unit)));
    object.set("quantity", opening.quantity);
    object.set("line", opening.size ? opening.size->line : std::string());
    object.set("type", opening.size ? opening.size->type : std::string());
    object.set("size", opening.size ? opening.size->size : std::string());
    object.set("note", opening.note);
    return object;
}

catalogue::Job ToJob(const val &object)
{
    catalogue::Job job;
    job.name = Member(object, "name");
    job.site = Member(object, "site");
    const val openings =
        object.isUndefined() || object.isNull() ? val::array() : object["openings"];
    if (openings.isArray()) {
        const int count = openings["length"].as<int>();
        for (int i = 0; i < count; ++i)
            job.openings.push_back(ToOpening(openings[i]));
    }
    return job;
}

val Problems(const std::vector<catalogue::FieldProblem> &problems)
{
    val array = val::array();
    for (const catalogue::FieldProblem &problem : problems) {
        val item = val::object();
        item.set("field", std::string(catalogue::JobFieldName(problem.field)));
        item.set("message", web::Said(problem.message));
        array.call<void>("push", item);
    }
    return array;
}

val OptionalNumber(bool present, double value)
{
    return present ? val(value) : val::null();
}

// checkOpening(opening: Opening) ->
//   {problems: Problem[],          // [] when the opening can be stored
//    markKey: string,              // see markKey()
//    measured: {widthMm: number, heightMm: number} | null,   // null when unreadable
//    measuresNote: string,         // "Smallest of 3 widths used: 36 3/8." or ""
//    feetInches: string,           // the chosen size's stored texts, exactly;
//    millimetres: string,          //   "" with no size or no listed rough opening
//    widthGapMm: number | null,    // measured - rough opening; null when unknown
//    heightGapMm: number | null,
//    widthGap: string,             // the gaps as the job file writes them ("12", "-3.5"; "" when
//    unknown) heightGap: string, warnings: string[],           // short sentences, in a fixed
//    order; [] for none warning: string}              // the warnings as the job file's Warning
//    column holds them
// Marks are checked against the rest of the job with markKey (the page's
// unique index), not here.
val CheckOpening(const val &object)
{
    const catalogue::JobOpening opening = ToOpening(object);
    const catalogue::DerivedOpening derived = catalogue::Derive(opening);
    val answer = val::object();
    answer.set("problems", Problems(catalogue::CheckOpening(opening, Member(object, "unit"))));
    answer.set("markKey", catalogue::MarkKey(opening.mark));
    if (derived.measured) {
        val measured = val::object();
        measured.set("widthMm", derived.measured->widthMm);
        measured.set("heightMm", derived.measured->heightMm);
        answer.set("measured", measured);
    } else {
        answer.set("measured", val::null());
    }
    answer.set("measuresNote", web::Said(derived.measuresNote));
    answer.set("feetInches", std::string(derived.feetInches()));
    answer.set("millimetres", std::string(derived.millimetres()));
    const bool gaps = derived.gaps.has_value();
    answer.set("widthGapMm", OptionalNumber(gaps, gaps ? derived.gaps->widthGapMm : 0));
    answer.set("heightGapMm", OptionalNumber(gaps, gaps ? derived.gaps->heightGapMm : 0));
    answer.set("widthGap", gaps ? catalogue::GapText(derived.gaps->widthGapMm) : std::string());
    answer.set("heightGap", gaps ? catalogue::GapText(derived.gaps->heightGapMm) : std::string());
    answer.set("warnings", web::Said(derived.warnings));
    answer.set("warning", catalogue::WarningText(derived.warnings, web::PageLanguage()));
    return answer;
}

// checkJobFields(name: string, site: string) -> Problem[]   ([] when both can be stored)
val CheckJobFields(const std::string &name, const std::string &site)
{
    return Problems(catalogue::CheckJobFields(name, site));
}

// markKey(mark: string) -> string: the form marks are compared in; two
// openings of one job may not share it (put it in a unique index).
std::string MarkKey(const std::string &mark)
{
    return catalogue::MarkKey(mark);
}

// nextMark(marks: string[]) -> string: the mark to propose for a new opening,
// given the job's marks in the builder's order ("W1" for an empty job).
std::string NextMark(const val &marks)
{
    std::vector<std::string> texts;
    if (marks.isArray()) {
        const int count = marks["length"].as<int>();
        for (int i = 0; i < count; ++i)
            texts.push_back(marks[i].isString() ? marks[i].as<std::string>() : std::string());
    }
    return catalogue::NextMark(texts);
}

// orderSummary(openings: Opening[]) ->
//   {lines: [{line: string, type: string, size: string, quantity: number}],  // catalogue order
//    unsizedOpenings: number,   // openings with no size chosen yet
//    unsizedQuantity: number}   // their windows
// Openings whose size the catalogue does not list count as unsized.
val OrderSummary(const val &openings)
{
    val job = val::object();
    job.set("openings", openings);
    const catalogue::OrderSummary summary = catalogue::SummariseOrder(ToJob(job).openings);
    val lines = val::array();
    for (const catalogue::OrderLine &line : summary.lines) {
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

// writeJobFile(job: Job) ->
//   {bytes: Uint8Array, fileName: string}   // the file (UTF-8, byte-order mark first) and a name
//   for it | {problems: string[]}                  // why it cannot be written (e.g. a job without
//   openings)
val WriteJobFile(const val &object)
{
    const catalogue::Job job = ToJob(object);
    const catalogue::JobFileWrite written = catalogue::WriteJobFile(job, web::PageLanguage());
    val answer = val::object();
    if (!written.bytes) {
        answer.set("problems", web::Said(written.problems));
        return answer;
    }
    const std::string &bytes = *written.bytes;
    val view(emscripten::typed_memory_view(bytes.size(),
                                           reinterpret_cast<const unsigned char *>(bytes.data())));
    answer.set("bytes", val::global("Uint8Array").new_(view)); // a copy: the view dies with bytes
    answer.set("fileName", catalogue::JobFileName(job.name));
    return answer;
}

val ReadAnswer(const catalogue::JobFileRead &read)
{
    val answer = val::object();
    if (read.job) {
        val job = val::object();
        job.set("name", read.job->name);
        job.set("site", read.job->site);
        val openings = val::array();
        for (const catalogue::JobOpening &opening : read.job->openings)
            openings.call<void>("push", FromOpening(opening));
        job.set("openings", openings);
        answer.set("job", job);
    } else {
        answer.set("problems", web::Said(read.problems));
    }
    answer.set("warnings", web::Said(read.warnings));
    answer.set("notice", web::Said(read.notice));
    answer.set("notUtf8", read.notUtf8);
    return answer;
}

// readJobFile(bytes: Uint8Array) ->
//   {job: Job, warnings: string[], notice: "", notUtf8: false}
//   | {problems: string[], warnings: string[], notice: "", notUtf8: boolean}
// problems and warnings read "line N, column NAME: what is wrong". The job's
// openings carry quantity as a number. When notUtf8 is true the page may try
// new TextDecoder('euc-kr', {fatal: true}) and, if that decodes, call
// readConvertedJobFile with the text; otherwise it shows the problems.
val ReadJobFile(const val &bytes)
{
    const std::vector<unsigned char> data =
        emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
    return ReadAnswer(catalogue::ReadJobFile(
        std::string_view(reinterpret_cast<const char *>(data.data()), data.size())));
}

// readConvertedJobFile(text: string) -> the same as readJobFile; text is the
// file decoded from CP949 (Korean Windows "CSV"), and notice says that it was
// converted.
val ReadConvertedJobFile(const std::string &text)
{
    return ReadAnswer(catalogue::ReadConvertedJobFile(text));
}

// jobLimits() -> {minQuantity: 1, maxQuantity: 999, maxOpenings: 2000, maxFileBytes: number}
val JobLimits()
{
    val limits = val::object();
    limits.set("minQuantity", catalogue::MinQuantity);
    limits.set("maxQuantity", catalogue::MaxQuantity);
    limits.set("maxOpenings", static_cast<double>(catalogue::MaxJobOpenings));
    limits.set("maxFileBytes", static_cast<double>(catalogue::MaxJobFileBytes));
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
}

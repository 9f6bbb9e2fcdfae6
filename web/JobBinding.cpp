// The page's way into the job rules: checking and deriving an opening, marks,
// the order summary and the job file, handed to JavaScript as plain objects.
// The page stores and shows; every rule is decided by the catalogue. What
// each function takes and answers is written once, in quorvel-web.d.ts;
// missing members of an opening or a job read as "" (a quantity as "", which
// is refused), and no function throws for bad input: each says what is wrong.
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

// Reads one member as text. A missing object or member, or a value that is neither text nor
// number, gives "".
std::string Member(const val &object, const char *name)
{
    if (object.isUndefined() || object.isNull())
        return {};
    const val member = object[name];
    if (member.isString())
        return member.as<std::string>();
    // JavaScript's own toString writes 2 as "2", where std::to_string on a double would give
    // "2.000000".
    if (member.isNumber())
        return member.call<std::string>("toString");
    return {};
}

// The member of the page's opening that holds a field.
const char *MemberOf(catalogue::JobField field)
{
    // These names have to match the ones FromOpening() sets, so that an opening read from a file
    // can be handed straight back for checking or writing.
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

// The reverse of ToOpening(), with the same member names.
val FromOpening(const catalogue::JobOpening &opening)
{
    val object = val::object();
    object.set("mark", opening.mark);
    object.set("location", opening.location);
    object.set("measured", opening.measured);
    object.set("unit", std::string(catalogue::UnitText(opening.unit)));
    object.set("quantity", opening.quantity);
    // Line, type and size come from one catalogue entry, so without it all three are "" together.
    object.set("line", opening.size ? opening.size->line : std::string());
    object.set("type", opening.size ? opening.size->type : std::string());
    object.set("size", opening.size ? opening.size->size : std::string());
    object.set("note", opening.note);
    return object;
}

// Tolerates a missing object and an "openings" that is not an array: the job then has no openings.
// A null item in the array still counts as an opening, with its members read as "".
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

// With nothing wrong the answer is an empty array, not null, so the page can loop over it
// unchecked.
val Problems(const std::vector<catalogue::FieldProblem> &problems)
{
    val array = val::array();
    for (const catalogue::FieldProblem &problem : problems) {
        val item = val::object();
        item.set("field", std::string(catalogue::JobFieldName(problem.field)));
        item.set("message", web::MessageData(problem.message));
        array.call<void>("push", item);
    }
    return array;
}

// Null stands for "not known", because 0 is a possible gap.
val OptionalNumber(bool present, double value)
{
    return present ? val(value) : val::null();
}

// Marks are checked against the rest of the job with markKey (the page's
// unique index), not here.
val CheckOpening(const val &object)
{
    const catalogue::JobOpening opening = ToOpening(object);
    const catalogue::DerivedOpening derived = catalogue::Derive(opening);
    val answer = val::object();
    // The unit is passed a second time as the page's raw text, since the opening holds only the
    // value read from it.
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
    answer.set("measuresNote", web::MessageData(derived.measuresNote));
    answer.set("feetInches", std::string(derived.feetInches()));
    answer.set("millimetres", std::string(derived.millimetres()));
    const bool gaps = derived.gaps.has_value();
    // Arguments are evaluated before the call, so the inner test is needed to keep an empty gaps
    // from being dereferenced; OptionalNumber() then drops the 0.
    answer.set("widthGapMm", OptionalNumber(gaps, gaps ? derived.gaps->widthGapMm : 0));
    answer.set("heightGapMm", OptionalNumber(gaps, gaps ? derived.gaps->heightGapMm : 0));
    answer.set("widthGap", gaps ? catalogue::GapText(derived.gaps->widthGapMm) : std::string());
    answer.set("heightGap", gaps ? catalogue::GapText(derived.gaps->heightGapMm) : std::string());
    answer.set("warnings", web::MessageData(derived.warnings));
    return answer;
}

val CheckJobFields(const std::string &name, const std::string &site)
{
    return Problems(catalogue::CheckJobFields(name, site));
}

// Works on the text as given, whereas the markKey in CheckOpening()'s answer comes from the mark
// as OpeningFromCells() read it.
std::string MarkKey(const std::string &mark)
{
    return catalogue::MarkKey(mark);
}

std::string NextMark(const val &marks)
{
    std::vector<std::string> texts;
    if (marks.isArray()) {
        const int count = marks["length"].as<int>();
        // An item that is not text becomes "" instead of being skipped, so the list keeps its
        // length. Numbers are not converted here, unlike in Member(): 7 counts as "".
        for (int i = 0; i < count; ++i)
            texts.push_back(marks[i].isString() ? marks[i].as<std::string>() : std::string());
    }
    return catalogue::NextMark(texts);
}

// Openings whose size the catalogue does not list count as unsized.
val OrderSummary(const val &openings)
{
    // The bare array is wrapped as a job so that ToJob() reads it by the same rules; anything but
    // an array gives a summary of no openings.
    val job = val::object();
    job.set("openings", openings);
    // The job read here is gone after this statement, so the summary must not point into its
    // openings.
    const catalogue::OrderSummary summary = catalogue::SummariseOrder(ToJob(job).openings);
    val lines = val::array();
    for (const catalogue::OrderLine &line : summary.lines) {
        val item = val::object();
        // In the summary "line" is the brand, while in an opening it is the size's own line text.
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

// The answer holds either "problems", or "bytes" and "fileName"; the page tells success by which
// of them is there.
val WriteJobFile(const val &object)
{
    const catalogue::Job job = ToJob(object);
    // The page's language is passed on from PageLanguage(), so it has to be set before a file is
    // written.
    const catalogue::JobFileWrite written = catalogue::WriteJobFile(job, web::PageLanguage());
    val answer = val::object();
    if (!written.bytes) {
        answer.set("problems", web::MessageData(written.problems));
        return answer;
    }
    const std::string &bytes = *written.bytes;
    // Only a window on the module's memory, with the length given, so zero bytes do not end it
    // early.
    val view(emscripten::typed_memory_view(bytes.size(),
                                           reinterpret_cast<const unsigned char *>(bytes.data())));
    answer.set("bytes", val::global("Uint8Array").new_(view)); // a copy: the view dies with bytes
    answer.set("fileName", catalogue::JobFileName(job.name));
    return answer;
}

// Shared by both ways of reading, so the page handles one shape: "job" or "problems", never both,
// with the warnings, the notice and notUtf8 present either way.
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
        answer.set("problems", web::MessageData(read.problems));
    }
    answer.set("warnings", web::MessageData(read.warnings));
    answer.set("notice", web::MessageData(read.notice));
    answer.set("notUtf8", read.notUtf8);
    return answer;
}

val ReadJobFile(const val &bytes)
{
    // Copies the page's array into the module's memory. The view passed below points into this
    // vector, which lives until the answer is complete.
    const std::vector<unsigned char> data =
        emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
    return ReadAnswer(catalogue::ReadJobFile(
        std::string_view(reinterpret_cast<const char *>(data.data()), data.size())));
}

// For text that JavaScript has already decoded; embind hands it over as UTF-8.
val ReadConvertedJobFile(const std::string &text)
{
    return ReadAnswer(catalogue::ReadConvertedJobFile(text));
}

// Hands the catalogue's limits to the page, so that they need not be repeated in JavaScript.
val JobLimits()
{
    val limits = val::object();
    limits.set("minQuantity", catalogue::MinQuantity);
    limits.set("maxQuantity", catalogue::MaxQuantity);
    // Cast to double so that they arrive as ordinary numbers; embind can turn 64-bit integers into
    // BigInt.
    limits.set("maxOpenings", static_cast<double>(catalogue::MaxJobOpenings));
    limits.set("maxFileBytes", static_cast<double>(catalogue::MaxJobFileBytes));
    limits.set("maxPhotosPerOpening", catalogue::MaxPhotosPerOpening);
    limits.set("photoLongEdge", catalogue::PhotoLongEdgePixels);
    return limits;
}

} // namespace

// Runs when the module starts. The quoted names are what the page calls: the C++ functions can be
// renamed freely, the quoted names only together with the page.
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

/*
 * Converts jobs between the page's plain objects and the rules' structs, and bytes between
 * JavaScript arrays and std::string. Inward, ToJob hands each element to ToOpening, which supplies
 * job::OpeningFromCells with text through MemberOf and Member. Outward, JobData collects what
 * OpeningData builds, under the same member names, so its output can be read back in.
 */
#include "bindings/JobData.h"

#include <emscripten/val.h>

#include <vector>

using emscripten::val;

namespace web {

namespace {

// The member of the page's opening that holds a field.
const char *MemberOf(job::JobField field)
{
    switch (field) {
    case job::JobField::Mark:
        return "mark";
    case job::JobField::Location:
        return "location";
    case job::JobField::MeasuredOpening:
        return "measured";
    case job::JobField::Unit:
        return "unit";
    case job::JobField::Quantity:
        return "quantity";
    case job::JobField::ProductLine:
        return "line";
    case job::JobField::Type:
        return "type";
    case job::JobField::Size:
        return "size";
    case job::JobField::Note:
        return "note";
    case job::JobField::Diagonals:
        return "diagonals";
    default:
        return "";
    }
}

} // namespace

val OpeningData(const job::JobOpening &opening)
{
    val object = val::object();
    object.set("mark", opening.mark);
    object.set("location", opening.location);
    object.set("measured", opening.measured);
    object.set("unit", std::string(job::UnitText(opening.unit)));
    object.set("quantity", opening.quantity);
    // With no size set, all three members become "" rather than null.
    object.set("line", opening.size ? opening.size->line : std::string());
    object.set("type", opening.size ? opening.size->type : std::string());
    object.set("size", opening.size ? opening.size->size : std::string());
    object.set("note", opening.note);
    object.set("diagonals", opening.diagonals);
    return object;
}

std::string Member(const val &object, const char *name)
{
    // Indexing undefined or null would throw in JavaScript, so this test must precede the lookup.
    if (object.isUndefined() || object.isNull())
        return {};
    const val member = object[name];
    if (member.isString())
        return member.as<std::string>();
    // JavaScript does the formatting: 3 gives "3" and 2.5 gives "2.5", where std::to_string would
    // give "2.500000".
    if (member.isNumber())
        return member.call<std::string>("toString");
    return {};
}

// The opening as the page holds it, read as the job file's cells are.
job::JobOpening ToOpening(const val &object)
{
    return job::OpeningFromCells(
        [&object](job::JobField field) { return Member(object, MemberOf(field)); });
}

job::Job ToJob(const val &object)
{
    job::Job job;
    job.name = Member(object, "name");
    job.site = Member(object, "site");
    const val openings =
        object.isUndefined() || object.isNull() ? val::array() : object["openings"];
    if (openings.isArray()) {
        // An element that is no object still adds an opening with blank cells, so positions match
        // the page's array.
        const int count = openings["length"].as<int>();
        for (int i = 0; i < count; ++i)
            job.openings.push_back(ToOpening(openings[i]));
    }
    return job;
}

val JobData(const job::Job &job)
{
    val data = val::object();
    data.set("name", job.name);
    data.set("site", job.site);
    val openings = val::array();
    for (const job::JobOpening &opening : job.openings)
        openings.call<void>("push", OpeningData(opening));
    data.set("openings", openings);
    return data;
}

val Bytes(std::string_view bytes)
{
    // The view points straight into WebAssembly memory; memory growth would detach it, so it is
    // copied at once.
    const val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char *>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

std::string FromBytes(const val &array)
{
    // Tests for a numeric length because isArray is false for a Uint8Array.
    if (array.isUndefined() || array.isNull() || !array["length"].isNumber())
        return {};
    const std::vector<unsigned char> data =
        emscripten::convertJSArrayToNumberVector<unsigned char>(array);
    // Passing the size keeps zero bytes, which would otherwise end the string.
    return std::string(reinterpret_cast<const char *>(data.data()), data.size());
}

} // namespace web

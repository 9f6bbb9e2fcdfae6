/*
 * Turns catalogue messages into JavaScript values for the page and reads them back. On the way
 * out, MessageData replaces each wording pointer with a code made from its table and row; on the
 * way in, MessageOf resolves such codes to pointers into the same tables. Both directions recurse,
 * since a value may hold messages of its own. The language is one shared setting, apart from the
 * conversion.
 */
#include "bindings/PageLanguage.h"

#include "job/JobMessages.h"
#include "measure/MeasureMessages.h"
#include "package/PackageMessages.h"

#include <charconv>
#include <set>
#include <span>
#include <string>

using emscripten::val;

namespace web {
namespace {

// A value's name, kept for as long as the module runs: a message holds its
// names as views, and the names a page hands back are the few the rules use.
std::string_view KeptName(const std::string &name)
{
    // Set nodes never move, so a view of an element stays valid as later names arrive; a repeated
    // name yields the string already stored.
    static std::set<std::string, std::less<>> names;
    return *names.insert(name).first;
}

// A message's code as the page holds it: its library and its number there,
// "measure.12", "job.3" or "package.5", so that the page need know no table.
struct Library
{
    std::string_view prefix;
    std::span<const messages::Wording> (*wordings)();
};
constexpr Library Libraries[] = {{"measure.", measure::MeasureWordings},
                                 {"job.", job::JobWordings},
                                 {"package.", package::PackageWordings}};

val CodeData(const messages::Wording *wording)
{
    if (wording == nullptr)
        return val::null();
    // The pointer must lie inside a library's own table, as its offset there becomes the number:
    // row 12 of the measure table gives "measure.12". A copied Wording would match no table and
    // give null.
    for (const Library &library : Libraries) {
        const std::span<const messages::Wording> table = library.wordings();
        if (wording >= table.data() && wording < table.data() + table.size())
            return val(std::string(library.prefix) + std::to_string(wording - table.data()));
    }
    return val::null();
}

// The wording a code names; none for anything that is not a code of ours.
const messages::Wording *WordingOfCode(const val &data)
{
    if (!data.isString())
        return nullptr;
    const std::string code = data.as<std::string>();
    for (const Library &library : Libraries) {
        if (!code.starts_with(library.prefix))
            continue;
        const std::string_view number = std::string_view(code).substr(library.prefix.size());
        std::size_t row = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), row);
        const std::span<const messages::Wording> table = library.wordings();
        // The whole remainder must be digits naming an existing row: "job.3" gives row 3, while
        // "job.", "job.3x", "job.-1" and an overflowing number give null.
        if (error != std::errc() || end != number.data() + number.size() || number.empty() ||
            row >= table.size())
            return nullptr;
        return &table[row];
    }
    return nullptr;
}

} // namespace

messages::Language &PageLanguage()
{
    // Callers get a reference to this one object, so assigning through it changes the language for
    // all of them.
    static messages::Language language = messages::Language::English;
    return language;
}

val MessageData(const messages::Message &message)
{
    if (message.empty())
        return val::null();
    val values = val::object();
    for (const messages::Message::Value &value : message.values) {
        const std::string name(value.name);
        // Text goes out as a string and nested messages as an array; MessageOf tells the two apart
        // by that type.
        if (value.message.empty())
            values.set(name, value.text);
        else
            values.set(name, MessageData(value.message));
    }
    val data = val::object();
    data.set("id", CodeData(message.wording));
    data.set("values", values);
    data.set("hint", CodeData(message.hint));
    return data;
}

val MessageData(const std::vector<messages::Message> &messages)
{
    val array = val::array();
    for (const messages::Message &message : messages)
        array.call<void>("push", MessageData(message));
    return array;
}

messages::Message MessageOf(const val &data)
{
    // JavaScript's typeof calls null an "object" too, hence the separate test for it.
    if (data.isUndefined() || data.isNull() || data.typeOf().as<std::string>() != "object")
        return {};
    messages::Message message;
    message.wording = WordingOfCode(data["id"]);
    message.hint = WordingOfCode(data["hint"]);
    if (message.empty())
        return {};
    const val values = data["values"];
    if (values.isUndefined() || values.isNull())
        return message;
    const val names = val::global("Object").call<val>("keys", values);
    const int count = names["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        const val value = values[name];
        messages::Message::Value kept{KeptName(name), {}, {}};
        if (value.isArray()) {
            const int parts = value["length"].as<int>();
            // An element that is no message still adds an empty one, so the others keep their
            // positions.
            for (int j = 0; j < parts; ++j)
                kept.message.push_back(MessageOf(value[j]));
        } else if (value.isString()) {
            kept.text = value.as<std::string>();
        }
        // A value that is neither array nor string keeps its name, with empty text.
        message.values.push_back(std::move(kept));
    }
    return message;
}

} // namespace web

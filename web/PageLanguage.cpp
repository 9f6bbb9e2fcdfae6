/*
 * Holds the language the page has chosen and carries rule messages across to JavaScript and back.
 * MessageData() turns a message into a plain object of numeric ids and named values, and
 * MessageOf() rebuilds it from such an object. Both call themselves for messages nested inside a
 * value. Data that does not fit becomes an empty message.
 */
#include "web/PageLanguage.h"

#include <set>
#include <string>

using emscripten::val;

namespace web {
namespace {

// A value's name, kept for as long as the module runs: a message holds its
// names as views, and the names a page hands back are the few the rules use.
std::string_view KeptName(const std::string &name)
{
    // A set never moves its strings when it grows, so views handed out earlier stay valid; a
    // vector would move them.
    static std::set<std::string, std::less<>> names;
    return *names.insert(name).first;
}

catalogue::MessageId IdOf(const val &number)
{
    if (!number.isNumber())
        return catalogue::MessageId::None;
    const double id = number.as<double>();
    // Written as a negation so that NaN is refused too. The range is tested before the cast,
    // because casting a double too large for int is undefined; 3.5 fails the second test, as 3
    // differs from it.
    if (!(id >= 0 && id < static_cast<double>(catalogue::MessageId::Count)) ||
        id != static_cast<int>(id))
        return catalogue::MessageId::None;
    return static_cast<catalogue::MessageId>(static_cast<int>(id));
}

} // namespace

// Returns a reference, so callers change the language by assigning to it.
catalogue::Language &PageLanguage()
{
    static catalogue::Language language = catalogue::Language::English;
    return language;
}

val MessageData(const catalogue::Message &message)
{
    if (message.empty())
        return val::null();
    val values = val::object();
    for (const catalogue::Message::Value &value : message.values) {
        const std::string name(value.name);
        // Nested messages win over text and become an array, which is how MessageOf() tells the
        // two apart.
        if (value.message.empty())
            values.set(name, value.text);
        else
            values.set(name, MessageData(value.message));
    }
    val data = val::object();
    data.set("id", static_cast<int>(message.id));
    data.set("values", values);
    data.set("hint", static_cast<int>(message.hint));
    return data;
}

// An empty list gives an empty array, whereas a single empty message gives null.
val MessageData(const std::vector<catalogue::Message> &messages)
{
    val array = val::array();
    for (const catalogue::Message &message : messages)
        array.call<void>("push", MessageData(message));
    return array;
}

catalogue::Message MessageOf(const val &data)
{
    if (data.isUndefined() || data.isNull() || data.typeOf().as<std::string>() != "object")
        return {};
    catalogue::Message message(IdOf(data["id"]), IdOf(data["hint"]));
    if (message.empty())
        return {};
    const val values = data["values"];
    if (values.isUndefined() || values.isNull())
        return message;
    // Object.keys lists only the object's own names, not inherited ones.
    const val names = val::global("Object").call<val>("keys", values);
    const int count = names["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        const val value = values[name];
        // The local name dies with this round of the loop, so the view has to come from
        // KeptName(). A value that is neither array nor text keeps its name with empty text.
        catalogue::Message::Value kept{KeptName(name), {}, {}};
        if (value.isArray()) {
            const int parts = value["length"].as<int>();
            for (int j = 0; j < parts; ++j)
                kept.message.push_back(MessageOf(value[j]));
        } else if (value.isString()) {
            kept.text = value.as<std::string>();
        }
        message.values.push_back(std::move(kept));
    }
    return message;
}

} // namespace web

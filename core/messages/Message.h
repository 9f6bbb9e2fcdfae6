// What the core's rules have to tell a person (a refused measurement, a
// problem in a job file, a warning about a size) as a code with its values,
// so that each front end says it in the person's language. Each library
// keeps its own codes and their wording (Wording.h); the rules never write a
// sentence themselves.
//
// Standard C++ only, like the rest of the core.
#pragma once

#include "messages/Language.h"
#include "messages/Wording.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace messages {

// A library's code: an enum with WordingOf(code) beside it, found by the
// code's own namespace, giving the code's row in the library's table.
template <class Id>
concept WordedCode = std::is_enum_v<Id> && requires(Id id) {
    { WordingOf(id) } -> std::same_as<const Wording &>;
};

// A message: its code's wording, its values by name (a text shown as it is,
// or other messages said in the same language) and, for a refused
// measurement, the hint that follows it as a sentence of its own.
struct Message
{
    struct Value;

    const Wording *wording = nullptr; // none: no message
    std::vector<Value> values;
    const Wording *hint = nullptr;

    Message() = default;
    template <WordedCode Id>
    Message(Id id) : wording(&WordingOf(id))
    {}
    template <WordedCode Id>
    Message(Id id, Id hint) : wording(&WordingOf(id)), hint(&WordingOf(hint))
    {}

    bool empty() const { return wording == nullptr; }
    template <WordedCode Id>
    bool is(Id id) const
    {
        return wording == &WordingOf(id);
    }
    // Adds a value and returns the message, so that one can be built in one
    // expression: Message(JobMessage::UnknownUnit).with("unit", "cm").
    Message with(std::string_view name, std::string text) &&;
    Message with(std::string_view name, Message message) &&;

    friend bool operator==(const Message &, const Message &);
};

struct Message::Value
{
    std::string_view name;
    std::string text;
    std::vector<Message>
        message; // said one after another with "; " between them; or none for a text

    friend bool operator==(const Value &, const Value &) = default;
};

// The message in the language: its template with the values put in. A
// Korean particle after a value (이/가, 을/를, 은/는, 과/와, (으)로) follows
// the value's last sound.
std::string Say(const Message &message, Language language);

// Each message in the language, in order; "" for none.
std::vector<std::string> Say(const std::vector<Message> &messages, Language language);

// One code's template, for the tables' own checks.
template <WordedCode Id>
std::string_view Template(Id id, Language language)
{
    return WordingOf(id).in(language);
}

// A template names a value its message lacks: a fault of the code that built
// the message. The value is said as nothing; before that, the handler runs.
// By default it stops a debug build at an assertion and does nothing in a
// release build, where a person rather reads a sentence with a gap than loses
// their work; tests install one that fails the test.
using MissingValueHandler = void (*)(std::string_view pattern, std::string_view name);
void SetMissingValueHandler(MissingValueHandler handler);

} // namespace messages

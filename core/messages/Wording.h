// How a library words its messages: each keeps its own codes (an enum) and
// one table of their wording, English and Korean side by side, that feeds the
// one engine (Message.h). A template names its values in braces, "{mark}",
// or "{mark:은/는}" for a value followed by a Korean particle.
//
// Each value is declared with its kind, and each table is checked as it is
// compiled (WordingFault below): braces that close, every value declared and
// named in both languages.
#pragma once

#include "messages/Language.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace messages {

// What a value is. A Korean particle after a value follows its last sound
// (KoreanParticle.h), which is known for a measure, a number, a code read
// out letter by letter and a word of the core's own, but not for a name
// someone gave or a text as it was typed.
enum class ValueKind : std::uint8_t {
    Measure, // a length as typed or shown: "36 3/8", "1,219 mm", "36 1/2 x 48"
    Number,  // a count, a limit, a line number, a size: "3", "1,000", "1 MB"
    Code,    // a mark or a code, in quotation marks: "“W1”"
    Word,    // another message of the core, said in the same language: "폭"
    Name,    // a name: a job's, a site's, a product line's, a type's, a column's
    Text,    // a text as it was typed or read from a file
};

struct ValueName
{
    std::string_view name;
    ValueKind kind = ValueKind::Text;
};

namespace value {
constexpr ValueName Measure(std::string_view name) { return {name, ValueKind::Measure}; }
constexpr ValueName Number(std::string_view name) { return {name, ValueKind::Number}; }
constexpr ValueName Code(std::string_view name) { return {name, ValueKind::Code}; }
constexpr ValueName Word(std::string_view name) { return {name, ValueKind::Word}; }
constexpr ValueName Name(std::string_view name) { return {name, ValueKind::Name}; }
constexpr ValueName Text(std::string_view name) { return {name, ValueKind::Text}; }
} // namespace value

inline constexpr std::size_t MaxValues = 4;

// One code's wording. Made from the library's own code, whose number is its
// row in the library's table.
struct Wording
{
    std::uint16_t code = 0;
    std::string_view english;
    std::string_view korean;
    std::array<ValueName, MaxValues> values = {};

    constexpr Wording() = default;
    template <class Id>
    constexpr Wording(Id id, std::string_view english, std::string_view korean,
                      std::array<ValueName, MaxValues> values = {})
        : code(static_cast<std::uint16_t>(id)), english(english), korean(korean), values(values)
    {}

    constexpr std::string_view in(Language language) const
    {
        return language == Language::Korean ? korean : english;
    }
    constexpr const ValueName *value(std::string_view name) const
    {
        for (const ValueName &declared : values) {
            if (!declared.name.empty() && declared.name == name)
                return &declared;
        }
        return nullptr;
    }
};

// A value named in a template: its name and, when a particle follows it, the
// particle pair ("은/는").
struct Placeholder
{
    std::string_view name;
    std::string_view particle;
};

// The placeholder that opens at pattern[open] (a '{'), and where the text
// after it starts; end is npos when the brace never closes.
struct PlaceholderAt
{
    Placeholder placeholder;
    std::size_t end;
};
constexpr PlaceholderAt ReadPlaceholder(std::string_view pattern, std::size_t open)
{
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos)
        return {{}, std::string_view::npos};
    std::string_view field = pattern.substr(open + 1, close - open - 1);
    std::string_view particle;
    if (const std::size_t colon = field.find(':'); colon != std::string_view::npos) {
        particle = field.substr(colon + 1);
        field = field.substr(0, colon);
    }
    return {{field, particle}, close + 1};
}

enum class WordingFault {
    None,
    UnclosedBrace,         // a '{' without its '}'
    StrayBrace,            // a '}' without its '{', or a '{' inside a placeholder
    UndeclaredValue,       // a template names a value the row does not declare
    LanguagesDiffer,       // a declared value is not named in both languages
    EmptyWording,          // a code without its wording in one of the languages
};

namespace detail {

constexpr bool Names(std::string_view pattern, std::string_view name)
{
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;) {
        const PlaceholderAt at = ReadPlaceholder(pattern, open);
        if (at.end == std::string_view::npos)
            return false;
        if (at.placeholder.name == name)
            return true;
        open = pattern.find('{', at.end);
    }
    return false;
}

constexpr WordingFault PatternFault(const Wording &wording, std::string_view pattern)
{
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t stray = pattern.find('}', at);
        if (stray < open)
            return WordingFault::StrayBrace;
        if (open == std::string_view::npos)
            break;
        const PlaceholderAt placeholder = ReadPlaceholder(pattern, open);
        if (placeholder.end == std::string_view::npos)
            return WordingFault::UnclosedBrace;
        if (placeholder.placeholder.name.find('{') != std::string_view::npos)
            return WordingFault::StrayBrace;
        if (!wording.value(placeholder.placeholder.name))
            return WordingFault::UndeclaredValue;
        at = placeholder.end;
    }
    return WordingFault::None;
}

} // namespace detail

// What is wrong with a row, or None.
constexpr WordingFault FaultIn(const Wording &wording)
{
    if (wording.english.empty() || wording.korean.empty())
        return WordingFault::EmptyWording;
    for (std::string_view pattern : {wording.english, wording.korean}) {
        if (const WordingFault fault = detail::PatternFault(wording, pattern);
            fault != WordingFault::None)
            return fault;
    }
    for (const ValueName &value : wording.values) {
        if (!value.name.empty() && (!detail::Names(wording.english, value.name) ||
                                    !detail::Names(wording.korean, value.name)))
            return WordingFault::LanguagesDiffer;
    }
    return WordingFault::None;
}

// Whether a Korean particle follows a value whose last sound cannot be known
// (a Name or a Text): the particle rule would guess.
constexpr bool ParticleAfterUnknownSound(const Wording &wording)
{
    const std::string_view pattern = wording.korean;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;) {
        const PlaceholderAt at = ReadPlaceholder(pattern, open);
        if (at.end == std::string_view::npos)
            return false;
        const ValueName *value = wording.value(at.placeholder.name);
        if (!at.placeholder.particle.empty() && value &&
            (value->kind == ValueKind::Name || value->kind == ValueKind::Text))
            return true;
        open = pattern.find('{', at.end);
    }
    return false;
}

// The row of the first faulty code of a table (rows in code order, from 0),
// or the table's size when every row is sound. Tables check themselves with
// static_assert(FirstFaultyRow(Table) == std::size(Table)).
template <std::size_t N>
constexpr std::size_t FirstFaultyRow(const Wording (&table)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].code != i || FaultIn(table[i]) != WordingFault::None)
            return i;
    }
    return N;
}

// The first row whose Korean wording puts a particle after a name or a text
// although the row is not among the exceptions known (and listed by the
// table), or a listed exception that no longer does; the table's size when
// the list is exact.
template <class Id, std::size_t N>
constexpr std::size_t FirstUnlistedParticle(const Wording (&table)[N], std::span<const Id> known)
{
    for (std::size_t i = 0; i < N; ++i) {
        bool listed = false;
        for (const Id id : known)
            listed |= static_cast<std::size_t>(id) == i;
        if (ParticleAfterUnknownSound(table[i]) != listed)
            return i;
    }
    return N;
}

} // namespace messages

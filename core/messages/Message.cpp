/*
 * Turns coded messages into sentences. Say picks the template for the language, and Filled copies
 * it, looking each placeholder up by name in the message's values. A value made of messages goes
 * back through Say, so nested messages come out in the same language. The missing-value handler is
 * the one state shared between calls.
 */
#include "messages/Message.h"

#include "messages/KoreanParticle.h"

#include <cassert>

namespace messages {
namespace {

void AssertOnMissingValue([[maybe_unused]] std::string_view pattern,
                          [[maybe_unused]] std::string_view name)
{
    assert(!"a message lacks a value its template names");
}

// Never null, since SetMissingValueHandler swaps a null for the default; Filled therefore calls it
// unchecked.
MissingValueHandler missingValue = AssertOnMissingValue;

// With duplicate names the first value wins. The pointer is into message.values and lasts only
// while that vector is unchanged.
const Message::Value *Find(const Message &message, std::string_view name)
{
    for (const Message::Value &value : message.values) {
        if (value.name == name)
            return &value;
    }
    return nullptr;
}

std::string Filled(std::string_view pattern, const Message &message, Language language);

} // namespace

void SetMissingValueHandler(MissingValueHandler handler)
{
    missingValue = handler ? handler : AssertOnMissingValue;
}

Message Message::with(std::string_view name, std::string text) &&
{
    values.push_back(Value{name, std::move(text), {}});
    return std::move(*this);
}

Message Message::with(std::string_view name, Message message) &&
{
    values.push_back(Value{name, {}, {std::move(message)}});
    return std::move(*this);
}

bool operator==(const Message &a, const Message &b)
{
    // Wordings compare by address, as in is(), so equal text in two different rows does not make
    // messages equal. The order of the values counts too.
    return a.wording == b.wording && a.hint == b.hint && a.values == b.values;
}

namespace {

// The pattern with the message's values put in. Templates name their values
// in braces: "{mark}", or "{mark:은/는}" for a value followed by a particle.
// The tables are checked as they are compiled; a brace that never closes is
// still said as it stands rather than read past.
std::string Filled(std::string_view pattern, const Message &message, Language language)
{
    std::string said;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        const PlaceholderAt at =
            open == std::string_view::npos ? PlaceholderAt{} : ReadPlaceholder(pattern, open);
        if (open == std::string_view::npos || at.end == std::string_view::npos) {
            said += pattern.substr(i);
            break;
        }
        said += pattern.substr(i, open - i);
        std::string value;
        if (const Message::Value *found = Find(message, at.placeholder.name)) {
            value = found->text;
            for (const Message &part : found->message)
                value += (value.empty() ? "" : "; ") + Say(part, language);
        } else {
            missingValue(pattern, at.placeholder.name);
        }
        said += value;
        // The particle needs the finished value: “W1” ends on the digit 1, a closed syllable, so
        // 은/는 gives 은. A missing value counts as ending in a vowel.
        if (!at.placeholder.particle.empty())
            said += KoreanParticle(at.placeholder.particle, value);
        // Scanning resumes after the placeholder in the pattern, so braces inside a value are
        // never read as placeholders.
        i = at.end;
    }
    return said;
}

} // namespace

std::string Say(const Message &message, Language language)
{
    if (message.empty())
        return {};
    std::string said = Filled(message.wording->in(language), message, language);
    // The hint is filled from an empty message, so its template must name no values; one that did
    // would run the missing-value handler.
    if (message.hint)
        said += " " + Filled(message.hint->in(language), Message{}, language);
    return said;
}

std::vector<std::string> Say(const std::vector<Message> &messages, Language language)
{
    std::vector<std::string> said;
    said.reserve(messages.size());
    for (const Message &message : messages)
        said.push_back(Say(message, language));
    return said;
}

} // namespace messages

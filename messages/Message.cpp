/*
 * Turns a Message, an id with named values, into a Korean or English sentence. Say walks the
 * template for the id and replaces each braced field by the value of that name, calling itself for
 * values that hold further messages. Where a field carries a particle pair, EndingOf classifies
 * the finished value and Particle picks the form. LanguageOf and LanguageCode convert between
 * locale codes and Language.
 */
#include "messages/Message.h"

#include "support/Utf8.h"

#include <array>
#include <string>

namespace catalogue {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is lowered, so prefix must already be in lower case: a prefix of "KO" would match
// nothing.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != prefix[i])
            return false;
    }
    return true;
}

// How a value ends when read aloud in Korean, which decides its particle:
// after a vowel 가/를/는/와/로, after a consonant 이/을/은/과/으로, and after
// ㄹ 로 again.
enum class Ending { Vowel, Consonant, Rieul };

// Judges the last character left after trimming, testing units, then Hangul, digits and Latin
// letters. Empty text and anything unrecognised count as ending in a vowel.
Ending EndingOf(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<utf8::Character> character = utf8::DecodeAt(text, at);
        characters += character ? character->code : U'\ufffd';
        // An undecodable byte advances by one, so malformed text cannot stall the loop.
        at += character ? character->length : 1;
    }
    // Quotation marks and brackets around a value are not read aloud.
    while (!characters.empty() && std::u32string_view(U"\u201d\u2019)] ").find(characters.back()) !=
                                      std::u32string_view::npos)
        characters.pop_back();
    if (characters.empty())
        return Ending::Vowel;
    // Units read as words: 밀리미터, 센티미터, 인치, 피트, 메가바이트; and the
    // inch and foot marks.
    const auto endsWith = [&characters](std::u32string_view unit) {
        if (characters.size() < unit.size())
            return false;
        for (std::size_t i = 0; i < unit.size(); ++i) {
            char32_t c = characters[characters.size() - unit.size() + i];
            if (c >= U'A' && c <= U'Z')
                c += U'a' - U'A';
            if (c != unit[i])
                return false;
        }
        return true;
    };
    // Must come before the letter checks: the last m of "25 mm" would read as 엠, a consonant
    // ending, while the unit's name ends in a vowel.
    for (std::u32string_view unit : {U"mm", U"cm", U"in", U"ft", U"mb", U"\"", U"'"}) {
        if (endsWith(unit))
            return Ending::Vowel;
    }
    const char32_t last = characters.back();
    if (last >= U'\uac00' && last <= U'\ud7a3') {
        // Precomposed syllables come in runs of 28, one per final consonant, with 0 for none and 8
        // for ㄹ. 물 is U+BB3C, 3900 past the start, and 3900 % 28 = 8, so Rieul.
        const int final = int(last - U'\uac00') % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    if (last >= U'0' && last <= U'9') {
        // 영 일 이 삼 사 오 육 칠 팔 구
        constexpr std::array<Ending, 10> Digits = {
            Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
            Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};
        return Digits[last - U'0'];
    }
    switch (last) {
    case U'l':
    case U'L':
    case U'r':
    case U'R': // 엘, 알
        return Ending::Rieul;
    case U'm':
    case U'M':
    case U'n':
    case U'N': // 엠, 엔
        return Ending::Consonant;
    default:
        return Ending::Vowel;
    }
}

// "이/가": the form after a consonant, then the one after a vowel. "으로/로"
// takes 로 after ㄹ as well.
std::string_view Particle(std::string_view pair, Ending ending)
{
    const std::size_t slash = pair.find('/');
    if (slash == std::string_view::npos)
        return pair;
    const std::string_view afterConsonant = pair.substr(0, slash);
    const std::string_view afterVowel = pair.substr(slash + 1);
    if (ending == Ending::Vowel)
        return afterVowel;
    if (ending == Ending::Rieul && afterConsonant == "으로")
        return afterVowel;
    // For other pairs ㄹ counts as a consonant: 은/는 after 물 gives 은.
    return afterConsonant;
}

// Gives the first value of that name, or nullptr. The pointer leads into message.values, so it
// must not outlive them.
const Message::Value *Find(const Message &message, std::string_view name)
{
    for (const Message::Value &value : message.values) {
        if (value.name == name)
            return &value;
    }
    return nullptr;
}

} // namespace

std::optional<Language> LanguageOf(std::string_view code)
{
    // The prefix match rules out codes shorter than two, so code[2] is read only when it exists.
    // "ko_KR.UTF-8" passes; "kok" does not, as its third character is no separator.
    if (StartsWithIgnoringCase(code, "ko") &&
        (code.size() == 2 || code[2] == '-' || code[2] == '_' || code[2] == '.'))
        return Language::Korean;
    if ((StartsWithIgnoringCase(code, "en") &&
         (code.size() == 2 || code[2] == '-' || code[2] == '_' || code[2] == '.')) ||
        code == "C" || code == "POSIX" || StartsWithIgnoringCase(code, "c."))
        return Language::English;
    return std::nullopt;
}

std::string_view LanguageCode(Language language)
{
    return language == Language::Korean ? "ko" : "en";
}

Message::Message(MessageId id, MessageId hint) : id(id), hint(hint) {}

// Callable only on an rvalue, so calls chain on a temporary and the growing message is moved
// along.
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
    return a.id == b.id && a.hint == b.hint && a.values == b.values;
}

// Templates name their values in braces: "{mark}", or "{mark:은/는}" for a
// value followed by a particle.
std::string Say(const Message &message, Language language)
{
    if (message.empty())
        return {};
    const std::string_view pattern = Template(message.id, language);
    std::string said;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            said += pattern.substr(i);
            break;
        }
        said += pattern.substr(i, open - i);
        const std::size_t close = pattern.find('}', open);
        std::string_view field = pattern.substr(open + 1, close - open - 1);
        std::string_view particle;
        if (const std::size_t colon = field.find(':'); colon != std::string_view::npos) {
            particle = field.substr(colon + 1);
            field = field.substr(0, colon);
        }
        // Stays empty when the message has no value of this name; a particle then takes its
        // after-vowel form.
        std::string value;
        if (const Message::Value *found = Find(message, field)) {
            value = found->text;
            for (const Message &part : found->message)
                value += (value.empty() ? "" : "; ") + Say(part, language);
        }
        said += value;
        // Chosen from the whole value, nested messages included: {mark:은/는} with mark "A1" gives
        // "A1은", since 1 is read 일.
        if (!particle.empty())
            said += Particle(particle, EndingOf(value));
        i = close + 1;
    }
    // The hint becomes a Message of its own to go through the same expansion.
    if (message.hint != MessageId::None)
        said += " " + Say(Message(message.hint), language);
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

} // namespace catalogue

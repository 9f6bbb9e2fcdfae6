#include "messages/KoreanParticle.h"

#include "support/Text.h"
#include "support/Utf8.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace messages {
namespace {

using support::IsDigit;

// How a value ends when read aloud in Korean, which decides its particle:
// after a vowel 가/를/는/와/로, after a consonant 이/을/은/과/으로, and after
// ㄹ 로 again.
enum class Ending { Vowel, Consonant, Rieul };

// A number read the Korean way ends on its last digit's word: 영 일 이 삼 사
// 오 육 칠 팔 구; a round number on 십, 백, 천 or 만, all closed syllables like
// 영's.
Ending EndingOfDigit(char32_t digit)
{
    constexpr std::array<Ending, 10> Digits = {
        Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
        Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};
    return Digits[digit - U'0'];
}

// The unit that ends a measure, when it comes right after the number: each
// is read as its Korean word, and every one of those ends in a vowel (밀리미터,
// 센티미터, 미터, 인치, 피트, 메가바이트). Letters that do not follow a number
// are no unit: "Cabin" does not end in inches, nor "FOAM" in metres.
bool EndsInUnit(std::u32string_view characters)
{
    for (std::u32string_view unit :
         {U"inches", U"inch", U"feet", U"foot", U"mm", U"cm", U"in", U"ft", U"mb", U"m"}) {
        if (characters.size() <= unit.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < unit.size() && same; ++i) {
            char32_t c = characters[characters.size() - unit.size() + i];
            if (c >= U'A' && c <= U'Z')
                c += U'a' - U'A';
            same = c == unit[i];
        }
        if (!same)
            continue;
        std::size_t before = characters.size() - unit.size() - 1;
        if (characters[before] == U' ' && before > 0)
            --before;
        if (IsDigit(characters[before]))
            return true;
    }
    // The foot and inch marks: 3'-0", 36 1/2".
    const char32_t last = characters.back();
    return (last == U'\'' || last == U'"') && characters.size() > 1 &&
           IsDigit(characters[characters.size() - 2]);
}

Ending EndingOf(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<support::utf8::Character> character = support::utf8::DecodeAt(text, at);
        characters += character ? character->code : U'\ufffd';
        at += character ? character->length : 1;
    }
    // Quotation marks and brackets around a value are not read aloud.
    while (!characters.empty() && std::u32string_view(U"\u201d\u2019)] ").find(characters.back()) !=
                                      std::u32string_view::npos)
        characters.pop_back();
    if (characters.empty())
        return Ending::Vowel;
    if (EndsInUnit(characters))
        return Ending::Vowel;
    const char32_t last = characters.back();
    if (last >= U'\uac00' && last <= U'\ud7a3') {
        const int final = int(last - U'\uac00') % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    if (IsDigit(last)) {
        // A fraction is said denominator first: "36 1/2" is 36과 2분의 1, so
        // the word heard last is the numerator's.
        std::size_t digits = characters.size();
        while (digits > 0 && IsDigit(characters[digits - 1]))
            --digits;
        if (digits >= 2 && characters[digits - 1] == U'/' && IsDigit(characters[digits - 2]))
            return EndingOfDigit(characters[digits - 2]);
        return EndingOfDigit(last);
    }
    // A code is read letter by letter: W10, IDH3048, FX.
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

} // namespace

// "으로/로" takes 로 after ㄹ as well.
std::string_view KoreanParticle(std::string_view pair, std::string_view text)
{
    const std::size_t slash = pair.find('/');
    if (slash == std::string_view::npos)
        return pair;
    const Ending ending = EndingOf(text);
    const std::string_view afterConsonant = pair.substr(0, slash);
    const std::string_view afterVowel = pair.substr(slash + 1);
    if (ending == Ending::Vowel)
        return afterVowel;
    if (ending == Ending::Rieul && afterConsonant == "으로")
        return afterVowel;
    return afterConsonant;
}

} // namespace messages

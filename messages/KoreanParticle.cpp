#include "messages/KoreanParticle.h"

#include "support/Utf8.h"

#include <array>
#include <optional>
#include <string>

namespace catalogue {
namespace {

// How a value ends when read aloud in Korean, which decides its particle:
// after a vowel 가/를/는/와/로, after a consonant 이/을/은/과/으로, and after
// ㄹ 로 again.
enum class Ending { Vowel, Consonant, Rieul };

Ending EndingOf(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<support::utf8::Character> character =
            support::utf8::DecodeAt(text, at);
        characters += character ? character->code : U'\ufffd';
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
    for (std::u32string_view unit : {U"mm", U"cm", U"in", U"ft", U"mb", U"\"", U"'"}) {
        if (endsWith(unit))
            return Ending::Vowel;
    }
    const char32_t last = characters.back();
    if (last >= U'\uac00' && last <= U'\ud7a3') {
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

} // namespace catalogue

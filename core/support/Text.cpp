#include "support/Text.h"

#include "support/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace support {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        c = Lower(c);
    return lowered;
}

std::string Quoted(std::string_view text)
{
    return "\u201c" + std::string(text) + "\u201d";
}

std::string Grouped(std::size_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

namespace {

struct UnseenRange
{
    char32_t first;
    char32_t last;
    Unseen kind;
};

// In code order. Only characters that show nothing at all, or a blank, in
// the fonts spreadsheets and browsers use: a character with a glyph of its
// own (a dash, an ideographic full stop) is seen and is not here.
constexpr UnseenRange UnseenRanges[] = {
    {0x00A0, 0x00A0, Unseen::ShownAsSpace},   // no-break space
    {0x00AD, 0x00AD, Unseen::ShownAsNothing}, // soft hyphen
    {0x034F, 0x034F, Unseen::ShownAsNothing}, // combining grapheme joiner
    {0x061C, 0x061C, Unseen::ShownAsNothing}, // Arabic letter mark
    {0x115F, 0x1160, Unseen::ShownAsNothing}, // Hangul choseong and jungseong fillers
    {0x180B, 0x180F, Unseen::ShownAsNothing}, // Mongolian selectors and vowel separator
    {0x2000, 0x200A, Unseen::ShownAsSpace},   // en quad to hair space
    {0x200B, 0x200F, Unseen::ShownAsNothing}, // zero-width space, joiners, direction marks
    {0x202A, 0x202E, Unseen::ShownAsNothing}, // direction embeddings and overrides
    {0x202F, 0x202F, Unseen::ShownAsSpace},   // narrow no-break space
    {0x205F, 0x205F, Unseen::ShownAsSpace},   // medium mathematical space
    {0x2060, 0x2064, Unseen::ShownAsNothing}, // word joiner, invisible operators
    {0x2066, 0x206F, Unseen::ShownAsNothing}, // direction isolates and old format characters
    {0x3000, 0x3000, Unseen::ShownAsSpace},   // ideographic space, typed by Korean keyboards
    {0x3164, 0x3164, Unseen::ShownAsNothing}, // Hangul filler
    {0xFE00, 0xFE0F, Unseen::ShownAsNothing}, // variation selectors
    {0xFEFF, 0xFEFF, Unseen::ShownAsNothing}, // byte-order mark, zero-width no-break space
    {0xFFA0, 0xFFA0, Unseen::ShownAsNothing}, // halfwidth Hangul filler
    {0xE0000, 0xE007F, Unseen::ShownAsNothing}, // tags
};

// Each character of the text in turn, with its bytes; a byte that is not
// UTF-8 comes as nullopt.
template <class Visit>
void EachCharacter(std::string_view text, const Visit &visit)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<utf8::Character> character = utf8::DecodeAt(text, at);
        const std::size_t length = character ? character->length : 1;
        visit(character ? std::optional(character->code) : std::nullopt, text.substr(at, length));
        at += length;
    }
}

} // namespace

Unseen UnseenKind(char32_t c)
{
    const auto after = std::upper_bound(std::begin(UnseenRanges), std::end(UnseenRanges), c,
                                        [](char32_t code, const UnseenRange &range) {
                                            return code < range.first;
                                        });
    if (after == std::begin(UnseenRanges))
        return Unseen::No;
    const UnseenRange &range = *std::prev(after);
    return c <= range.last ? range.kind : Unseen::No;
}

std::string AsSeen(std::string_view text)
{
    std::string seen;
    seen.reserve(text.size());
    EachCharacter(text, [&seen](std::optional<char32_t> code, std::string_view bytes) {
        switch (code ? UnseenKind(*code) : Unseen::No) {
        case Unseen::No:
            seen += bytes;
            break;
        case Unseen::ShownAsSpace:
            seen += ' ';
            break;
        case Unseen::ShownAsNothing:
            break;
        }
    });
    return seen;
}

std::vector<char32_t> UnseenCharacters(std::string_view text)
{
    std::vector<char32_t> found;
    EachCharacter(text, [&found](std::optional<char32_t> code, std::string_view) {
        if (code && UnseenKind(*code) != Unseen::No &&
            std::find(found.begin(), found.end(), *code) == found.end())
            found.push_back(*code);
    });
    return found;
}

std::string CodePointName(char32_t c)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string digits;
    for (auto value = static_cast<std::uint32_t>(c); value != 0 || digits.size() < 4; value >>= 4)
        digits.insert(digits.begin(), Hex[value & 0xF]);
    return "U+" + digits;
}

} // namespace support

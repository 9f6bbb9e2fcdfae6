// Strict UTF-8, as every text the catalogue reads must be: no overlong forms,
// no surrogates, nothing past U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace support::utf8 {

struct Character
{
    char32_t code;
    std::size_t length; // bytes
};

// The character that starts at text[at], or nullopt when the bytes there
// are not well-formed UTF-8.
constexpr std::optional<Character> DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return Character{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, code = lead & 0x1f, smallest = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, code = lead & 0x0f, smallest = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, code = lead & 0x07, smallest = 0x10000;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xc0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3f);
    }
    if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return std::nullopt;
    return Character{code, length};
}

// The offset of the first byte that is not part of well-formed UTF-8, or npos.
constexpr std::size_t FirstInvalid(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::optional<Character> character = DecodeAt(text, at);
        if (!character)
            return at;
        at += character->length;
    }
    return std::string_view::npos;
}

} // namespace support::utf8

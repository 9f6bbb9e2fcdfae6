// Small text helpers the core uses everywhere, written once: ASCII tests and
// folding (only ASCII letters fold: a mark, a unit or a language code is
// compared that way whatever else it holds), trimming, quoting, grouping
// digits, and the characters no one can see.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// An ASCII digit, whether a byte of UTF-8 or a decoded character.
constexpr bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

constexpr bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII letters in lower case, every other byte as it is.
std::string Lowered(std::string_view text);

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The blanks of one line, which a field typed on it may carry around its text.
inline constexpr std::string_view LineBlanks = " \t";
// Those and line ends, around a text pasted from anywhere.
inline constexpr std::string_view Whitespace = " \t\r\n";

// The text without the given characters at either end.
constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks = LineBlanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A text in the curly quotation marks messages put around what a person
// typed: “W1”.
std::string Quoted(std::string_view text);

// "2,000": digits in groups of three, as the catalogue writes its figures.
std::string Grouped(std::size_t number);

// Characters that a screen shows as nothing (zero-width spaces and joiners,
// the byte-order mark, direction marks, the soft hyphen, Hangul fillers) or
// as a blank that is not the space it looks like (the no-break space and the
// other widths of space). A text copied from a web page, a word processor
// or a spreadsheet brings them along, and two texts that differ only by them
// look the same to anyone reading them.
enum class Unseen { No, ShownAsNothing, ShownAsSpace };
Unseen UnseenKind(char32_t c);

// The UTF-8 text as a person sees it: what shows as nothing left out, what
// shows as a space made one. Bytes that are not UTF-8 are kept as they are.
std::string AsSeen(std::string_view text);

// The unseen characters of the UTF-8 text, each once, in the order they
// first come.
std::vector<char32_t> UnseenCharacters(std::string_view text);

// A character by its number, as Unicode charts name it: "U+FEFF".
std::string CodePointName(char32_t c);

} // namespace support

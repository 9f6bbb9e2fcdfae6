#include "measure/TypedText.h"

#include "measure/Length.h"
#include "support/Text.h"
#include "support/Utf8.h"

namespace measure::reading {

using support::Trimmed;

// Decodes UTF-8 strictly and rewrites the few non-ASCII characters a phone keyboard puts
// into a measurement as their ASCII forms: curly quotes and primes as the
// feet and inch marks, "×", "*" and "ㅌ" as "x", dashes as "-", the fraction
// slash as "/", vulgar fractions ("½") as "1/2", non-breaking spaces as spaces. Tabs and line ends
// count as spaces. Any other character is refused here, so the readers below see printable ASCII.
messages::Result<std::string> Normalise(std::string_view text, MeasureMessage expected)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead == '\t' || lead == '\n' || lead == '\r') {
                out += ' ';
            } else if (lead == '*') { // 900*1200
                out += 'x';
            } else if (lead < 0x20 || lead == 0x7f) {
                return messages::Message(MeasureMessage::ControlCharacterInText, expected);
            } else {
                out += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        const std::optional<support::utf8::Character> character = support::utf8::DecodeAt(text, i);
        if (!character)
            return messages::Message(MeasureMessage::TextNotUtf8, expected);
        const auto [code, length] = *character;
        // A vulgar fraction after a number completes it: "36½" is "36 1/2".
        auto fraction = [&out](std::string_view digits) {
            if (!out.empty() && support::IsDigit(out.back()))
                out += ' ';
            out += digits;
        };
        switch (code) {
        case U'\u00d7': // ×
        case U'\u314c': // ㅌ, the x key in Hangul input mode
            out += 'x';
            break;
        case U'\u00bd':
            fraction("1/2");
            break;
        case U'\u00bc':
            fraction("1/4");
            break;
        case U'\u00be':
            fraction("3/4");
            break;
        case U'\u215b':
            fraction("1/8");
            break;
        case U'\u215c':
            fraction("3/8");
            break;
        case U'\u215d':
            fraction("5/8");
            break;
        case U'\u215e':
            fraction("7/8");
            break;
        case U'\u2018': // ‘
        case U'\u2019': // ’
        case U'\u2032': // ′
            out += '\'';
            break;
        case U'\u201c': // “
        case U'\u201d': // ”
        case U'\u2033': // ″
            out += '"';
            break;
        case U'\u2010': // hyphen
        case U'\u2011': // non-breaking hyphen
        case U'\u2013': // en dash
        case U'\u2212': // minus sign
            out += '-';
            break;
        case U'\u2044': // fraction slash
            out += '/';
            break;
        case U'\u00a0': // no-break space
        case U'\u2009': // thin space
        case U'\u202f': // narrow no-break space
            out += ' ';
            break;
        default:
            return messages::Message(MeasureMessage::UnexpectedCharacter, expected)
                .with("character", support::Quoted(text.substr(i, length)));
        }
        i += length;
    }
    return out;
}

messages::Message TooLong(MeasureMessage what, MeasureMessage expected)
{
    return messages::Message(MeasureMessage::InputTooLong, expected)
        .with("name", messages::Message(what))
        .with("limit", std::to_string(MaxInputLength));
}

messages::Result<std::string> Plain(std::string_view text, MeasureMessage what, MeasureMessage expected)
{
    text = Trimmed(text, support::Whitespace);
    if (text.size() > MaxInputLength)
        return TooLong(what, expected);
    return Normalise(text, expected);
}

} // namespace measure::reading

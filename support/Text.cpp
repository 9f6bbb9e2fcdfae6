/*
 * Formats text and numbers: lower case, curly quotes and digits grouped in threes.
 */
#include "support/Text.h"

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
        // A comma precedes each full group of three: in 12345, three digits remain at i = 2,
        // giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace support

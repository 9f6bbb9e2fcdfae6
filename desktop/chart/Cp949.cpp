#include "chart/Cp949.h"

#include <cerrno>
#include <iconv.h>

namespace chart {

std::optional<std::string> DecodeCp949(std::string_view bytes)
{
    const iconv_t converter = iconv_open("UTF-8", "CP949");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Room for every byte to become three (a two-byte character becomes at most three).
    std::string out(bytes.size() * 3 + 4, '\0');
    char *in = const_cast<char *>(bytes.data()); // iconv's signature; it does not write
    std::size_t inLeft = bytes.size();
    char *next = out.data();
    std::size_t outLeft = out.size();
    const bool clean =
        iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1) &&
        iconv(converter, nullptr, nullptr, &next, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!clean || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace chart

// What the fuzz targets share: reading texts out of the raw input, a failed
// check that names the texts involved, a UTF-8 check for the texts they are
// given back, and plain linear searches over the tables that the indexed
// lookups must agree with.
#pragma once

#include "messages/Message.h"
#include "catalogue/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Input bytes are read as texts separated by a backslash followed by any
// byte but a backslash; a doubled backslash stands for one backslash. So every
// byte value, NUL included, can occur in a text, and seeds stay readable:
// "WEATHER SEAL\|AWNING\|2016".
class TextReader
{
public:
    TextReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }

    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }

    std::string text()
    {
        std::string out;
        while (!atEnd()) {
            const char c = static_cast<char>(m_data[m_pos++]);
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd() || m_data[m_pos] != '\\') {
                ++m_pos;
                break;
            }
            out += '\\';
            ++m_pos;
        }
        return out;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

inline std::string Printable(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        }
    }
    if (text.size() > 200)
        out += "...(" + std::to_string(text.size()) + " bytes)";
    return out + "\"";
}

[[noreturn]] inline void Fail(const char *what, const char *file, int line,
                              const std::string &context)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n  with %s\n", file, line, what, context.c_str());
    std::abort();
}

// The caller defines `context()`, a text naming the inputs of the failed check.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::Fail(#cond, __FILE__, __LINE__, context());                                    \
    } while (0)

// Every lead byte is in range and followed by as many continuation bytes as
// it announces; enough to catch a text cut inside a character.
inline bool ValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                      ? 1
                                   : (lead >= 0xc2 && lead <= 0xdf) ? 2
                                   : (lead >= 0xe0 && lead <= 0xef) ? 3
                                   : (lead >= 0xf0 && lead <= 0xf4) ? 4
                                                                    : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Whether a value of the message, or of a message inside it, holds a brace.
inline bool BraceInValues(const messages::Message &message)
{
    for (const messages::Message::Value &value : message.values) {
        if (value.text.find('{') != std::string::npos)
            return true;
        for (const messages::Message &inner : value.message) {
            if (BraceInValues(inner))
                return true;
        }
    }
    return false;
}

// A message said in every language is whole UTF-8 with every value put in
// (no brace of a template left), and empty exactly when there is none.
inline bool SaidWell(const messages::Message &message)
{
    for (const messages::Language language :
         {messages::Language::English, messages::Language::Korean}) {
        const std::string said = messages::Say(message, language);
        if (!ValidUtf8(said) || said.empty() != message.empty() ||
            (said.find('{') != std::string::npos && !BraceInValues(message)))
            return false;
    }
    return true;
}

inline bool InsideItsList(const catalogue::PictureRef &picture)
{
    const catalogue::ImageListEntry *list = catalogue::FindImageList(picture.list);
    return list && picture.index >= 0 && picture.index < list->count;
}

// The reference answers: the first row whose whole texts are equal.

inline const catalogue::BrandEntry *ScanBrand(std::string_view text)
{
    for (const catalogue::BrandEntry &entry : catalogue::Brands()) {
        if (entry.brand == text)
            return &entry;
    }
    return nullptr;
}

inline const catalogue::TypeEntry *ScanType(const catalogue::BrandEntry &entry,
                                            std::string_view text)
{
    for (const catalogue::TypeEntry &type : entry.types) {
        if (type.windowType == text)
            return &type;
    }
    return nullptr;
}

template <typename Rows>
auto ScanRows(const Rows &rows, std::string_view brand, std::string_view type,
              std::string_view size) -> decltype(&rows[0])
{
    for (const auto &row : rows) {
        if (row.brand == brand && row.windowType == type && (row.anySize || row.size == size))
            return &row;
    }
    return nullptr;
}

} // namespace fuzz

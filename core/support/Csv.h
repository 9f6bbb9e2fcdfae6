// CSV as RFC 4180 writes it, read with the line numbers a person sees in a
// text editor, so that every problem can name the line it is on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support::csv {

struct Field
{
    std::string text; // quotes taken off, doubled quotes made single
    std::size_t line; // where the field starts, from 1
};

struct Record
{
    std::size_t line; // where the record starts
    std::vector<Field> fields;
};

enum class SyntaxError { QuoteInsideField, TextAfterQuote, QuoteNeverClosed };

// Records end with CRLF, LF or CR (each counts as one line end, also inside
// a quoted field, whose line ends are kept as they are); the last record may
// end without one. A field is quoted only when it starts with a quote.
// Reading stops at the first syntax error: the records before it are kept.
struct Parse
{
    std::vector<Record> records;
    struct Error
    {
        SyntaxError kind;
        std::size_t line;
        std::size_t field; // index in its record, from 0
    };
    std::optional<Error> error;
};
Parse Read(std::string_view text);

// Appends one field: quoted when it holds a comma, a quote, CR or LF, as
// RFC 4180 needs, and also a semicolon or a tab, which a spreadsheet's CSV
// import splits at too unless the field is quoted (several tick comma,
// semicolon and tab as separators by default). Any field may be quoted, so
// a reader of unquoted ones reads these alike.
void AppendField(std::string &out, std::string_view text);

} // namespace support::csv

/*
 * Turns CSV text into records of fields, and writes single fields back. Read goes through the text
 * once with one position and one line counter: the outer loop takes a record, the inner one a
 * field, quoted or plain. Either kind of field ends at a comma, a line end or the end of the text,
 * and the steps after it rely on that. AppendField adds no separators; its callers put the commas
 * and line ends between fields.
 */
#include "support/Csv.h"

namespace support::csv {

Parse Read(std::string_view text)
{
    Parse parse;
    std::size_t pos = 0;
    std::size_t line = 1;
    // A line end at pos: its length (CRLF is one line end), or 0.
    const auto lineEnd = [&](std::size_t at) -> std::size_t {
        if (at >= text.size())
            return 0;
        if (text[at] == '\r')
            return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        return text[at] == '\n' ? 1 : 0;
    };
    while (pos < text.size()) {
        // A blank line still gives a record, with one empty field; a line end that closes the text
        // starts no further record.
        Record record{line, {}};
        for (;;) { // one field
            Field field{{}, line};
            const std::size_t index = record.fields.size();
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                for (;;) {
                    if (pos >= text.size()) {
                        // The field's first line is reported, as the counter has by now run on to
                        // the end of the text.
                        parse.error =
                            Parse::Error{SyntaxError::QuoteNeverClosed, field.line, index};
                        return parse;
                    }
                    if (text[pos] == '"') {
                        // Tested before the closing quote, so that "a""b" reads as a"b and does
                        // not end after the a.
                        if (pos + 1 < text.size() && text[pos + 1] == '"') {
                            field.text += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    // CRLF is taken whole, so that the line counter rises by one and not two.
                    if (const std::size_t end = lineEnd(pos)) {
                        field.text.append(text.substr(pos, end));
                        pos += end;
                        ++line;
                        continue;
                    }
                    field.text += text[pos++];
                }
                if (pos < text.size() && text[pos] != ',' && !lineEnd(pos)) {
                    parse.error = Parse::Error{SyntaxError::TextAfterQuote, line, index};
                    return parse;
                }
            } else {
                const std::size_t start = pos;
                while (pos < text.size() && text[pos] != ',' && !lineEnd(pos)) {
                    if (text[pos] == '"') {
                        parse.error = Parse::Error{SyntaxError::QuoteInsideField, line, index};
                        return parse;
                    }
                    ++pos;
                }
                field.text.assign(text.substr(start, pos - start));
            }
            record.fields.push_back(std::move(field));
            if (pos < text.size() && text[pos] == ',') {
                ++pos;
                // Going round again even at the end of the text makes "a," two fields, the second
                // empty.
                continue;
            }
            break;
        }
        if (const std::size_t end = lineEnd(pos)) {
            pos += end;
            ++line;
        }
        parse.records.push_back(std::move(record));
    }
    return parse;
}

void AppendField(std::string &out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n;\t") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace support::csv

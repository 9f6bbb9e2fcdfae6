// Reading a measured opening and a tolerance as people type them, on a tape
// measure's terms: millimetres, inches with fractions, feet and inches as the
// catalogue writes them. Every refusal says what was expected; nothing is
// guessed, so a text either means one opening or none.
#include "catalogue/Fit.h"

#include <cstdint>

namespace catalogue {
namespace {

constexpr std::string_view Expected = " Type the opening as width x height, e.g. 36 1/2 x 48, "
                                      "927 x 1219 mm or 3'-0 1/2\" x 4'-0\".";
constexpr std::string_view ExpectedTolerance =
    " Type the tolerance in millimetres, e.g. 25 or 12.5.";

// Inches to millimetres at exactly 25.4 mm. A tape-measure length in inches
// (whole, halves ... 64ths, or feet and inches) is exact in binary floating
// point, and so is its product with 254; the one division by 10 then rounds
// once, to the double nearest the true length. So "48" inches and
// "1219.2" mm give the very same number.
double InchesToMm(double inches)
{
    return inches * 254.0 / 10.0;
}

std::string Quoted(std::string_view text)
{
    return "\u201c" + std::string(text) + "\u201d";
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Decodes UTF-8 strictly (no overlong forms, no surrogates, nothing past
// U+10FFFF) and rewrites the few non-ASCII characters a phone keyboard puts
// into a measurement as their ASCII forms: curly quotes and primes as the
// feet and inch marks, "×" as "x", dashes as "-", the fraction slash as "/",
// non-breaking spaces as spaces. Tabs and line ends count as spaces. Any
// other character is refused here, so the readers below see printable ASCII.
bool Normalise(std::string_view text, std::string_view expected, std::string &out,
               std::string &error)
{
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead == '\t' || lead == '\n' || lead == '\r') {
                out += ' ';
            } else if (lead < 0x20 || lead == 0x7f) {
                error = "The text holds a control character." + std::string(expected);
                return false;
            } else {
                out += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, code = lead & 0x1f, smallest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, code = lead & 0x0f, smallest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        if (!valid || code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            error = "The text is not valid UTF-8." + std::string(expected);
            return false;
        }
        switch (code) {
        case U'\u00d7': // ×
            out += 'x';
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
            error = "Unexpected " + Quoted(text.substr(i, length)) + "." + std::string(expected);
            return false;
        }
        i += length;
    }
    return true;
}

// One size of the opening, as typed: a number and the unit it states, if any.
struct Length
{
    enum class Unit { Unstated, Inches, FeetInches, Millimetres };
    double magnitude = 0; // inches for Inches and FeetInches
    Unit unit = Unit::Unstated;
    std::string_view text; // as typed, for messages
};

// Reads one size ("36 1/2", "3'-0 1/2\"", "1,219 mm") from printable ASCII.
class LengthReader
{
public:
    // name: "width", "height" or "tolerance"; expected: the hint that ends a
    // message about the form of the text.
    LengthReader(std::string_view text, std::string_view name, std::string_view expected)
        : m_text(text), m_name(name), m_expected(expected)
    {}

    std::optional<Length> read(std::string &error)
    {
        Length length;
        length.text = Trimmed(m_text);
        skipSpaces();
        if (atEnd())
            return fail(error,
                        "The " + std::string(m_name) + " is missing." + std::string(m_expected));
        if (peek() == '-')
            return fail(error, "The " + std::string(m_name) + " cannot be negative." +
                                   std::string(m_expected));
        double value = 0;
        if (!mixedNumber(value))
            return fail(error);

        skipSpaces();
        if (peek() == '\'' && peek(1) == '\'') { // two primes: an inch mark
            m_pos += 2;
            length.unit = Length::Unit::Inches;
        } else if (peek() == '\'') {
            ++m_pos;
            length.unit = Length::Unit::FeetInches;
            double inches = 0;
            if (!inchesAfterFeet(inches))
                return fail(error);
            value = value * 12 + inches;
        } else if (peek() == '"') {
            ++m_pos;
            length.unit = Length::Unit::Inches;
        } else if (IsLetter(peek())) {
            const std::string_view word = token();
            if (EqualsIgnoringCase(word, "mm"))
                length.unit = Length::Unit::Millimetres;
            else if (EqualsIgnoringCase(word, "in"))
                length.unit = Length::Unit::Inches;
            else
                return fail(error, unexpected(word));
            m_pos += word.size();
        }
        skipSpaces();
        if (!atEnd())
            return fail(error, unexpected(token()));
        length.magnitude = value;
        return length;
    }

private:
    // After the feet mark: nothing, or inches ("-0 1/2\"", " 4\"", "-6"),
    // under a foot, the inch mark optional.
    bool inchesAfterFeet(double &inches)
    {
        const std::size_t start = m_pos;
        skipSpaces();
        const bool dash = peek() == '-';
        if (dash) {
            ++m_pos;
            skipSpaces();
        }
        if (!IsDigit(peek())) {
            if (!dash) {
                m_pos = start;
                return true;
            }
            m_error = "Expected inches after the feet of the " + std::string(m_name) +
                      ", as in 3'-0 1/2\"." + std::string(m_expected);
            return false;
        }
        if (!mixedNumber(inches))
            return false;
        skipSpaces();
        if (peek() == '"')
            ++m_pos;
        else if (peek() == '\'' && peek(1) == '\'')
            m_pos += 2;
        if (inches >= 12) {
            m_error = "The inches after the feet of the " + std::string(m_name) +
                      " must be less than 12, as in 3'-11 1/2\"; or give all of it in inches.";
            return false;
        }
        return true;
    }

    // "36", "36.5", "1,219", "36 1/2", "36-1/2", "1/2".
    bool mixedNumber(double &value)
    {
        if (!IsDigit(peek())) {
            m_error = unexpected(token());
            return false;
        }
        bool decimal = false;
        if (!number(value, decimal))
            return false;
        if (peek() == '/') {
            ++m_pos;
            double denominator = 0;
            if (decimal || !wholeNumber(denominator) || denominator == 0)
                return badFraction();
            value /= denominator;
            return true;
        }
        // A fraction after a space or a hyphen completes a whole number;
        // anything else after it is left for the caller.
        const std::size_t afterWhole = m_pos;
        while (peek() == ' ')
            ++m_pos;
        if (m_pos == afterWhole && peek() == '-')
            ++m_pos;
        if (m_pos == afterWhole || !startsFraction()) {
            m_pos = afterWhole;
            return true;
        }
        double numerator = 0;
        double denominator = 0;
        wholeNumber(numerator);
        ++m_pos; // '/'
        if (decimal || !wholeNumber(denominator) || denominator == 0)
            return badFraction();
        if (numerator >= denominator) {
            m_error = "The fraction in the " + std::string(m_name) +
                      " must be less than 1, as in 36 1/2.";
            return false;
        }
        value += numerator / denominator;
        return true;
    }

    bool startsFraction() const
    {
        std::size_t i = m_pos;
        while (i < m_text.size() && IsDigit(m_text[i]))
            ++i;
        return i > m_pos && i < m_text.size() && m_text[i] == '/';
    }

    bool badFraction()
    {
        m_error = "A fraction in the " + std::string(m_name) +
                  " takes whole numbers above and a number other than 0 below the line, "
                  "as in 36 1/2." +
                  std::string(m_expected);
        return false;
    }

    // Digits only: false when there are none, or a comma or point follows.
    bool wholeNumber(double &value)
    {
        const std::size_t start = m_pos;
        while (IsDigit(peek()))
            ++m_pos;
        if (m_pos == start || peek() == '.' || peek() == ',')
            return false;
        value = toDouble(std::string(m_text.substr(start, m_pos - start)));
        return true;
    }

    // Digits with optional thousands commas (groups of three) and decimals.
    bool number(double &value, bool &decimal)
    {
        const std::size_t start = m_pos;
        std::string digits;
        std::size_t group = 0;
        bool grouped = false;
        bool misplaced = false;
        while (IsDigit(peek()) || peek() == ',') {
            if (peek() == ',') {
                misplaced |= grouped ? group != 3 : (group == 0 || group > 3);
                grouped = true;
                group = 0;
            } else {
                digits += peek();
                ++group;
            }
            ++m_pos;
        }
        misplaced |= grouped && group != 3;
        if (peek() == '.') {
            ++m_pos;
            digits += '.';
            const std::size_t fractionStart = m_pos;
            while (IsDigit(peek()))
                digits += m_text[m_pos++];
            if (m_pos == fractionStart) {
                m_error = "Expected digits after the decimal point in the " + std::string(m_name) +
                          ", as in 36.5." + std::string(m_expected);
                return false;
            }
            decimal = true;
            misplaced |= peek() == ',';
        }
        if (misplaced) {
            while (IsDigit(peek()) || peek() == ',' || peek() == '.')
                ++m_pos;
            m_error = "Misplaced comma in " + Quoted(m_text.substr(start, m_pos - start)) +
                      ": commas group thousands, as in 1,219; decimals take a point, as in 12.5." +
                      std::string(m_expected);
            return false;
        }
        value = toDouble(digits);
        return true;
    }

    // The digits are checked already; at most MaxInputLength of them stay
    // far inside a double's range. Read by hand: the C library's readers
    // follow the process locale, and the standard library the job-site page
    // is compiled with has no floating-point from_chars. All digits as one
    // whole number, then one division by a power of ten: correctly rounded
    // for anything up to 15 digits, which is anything a tape measure gives.
    static double toDouble(const std::string &digits)
    {
        double whole = 0;
        double scale = 1;
        bool afterPoint = false;
        for (char c : digits) {
            if (c == '.') {
                afterPoint = true;
                continue;
            }
            whole = whole * 10 + (c - '0');
            if (afterPoint)
                scale *= 10;
        }
        return whole / scale;
    }

    // What stands at the reading position, for a message: a word, a number,
    // or one character.
    std::string_view token() const
    {
        const bool word = IsLetter(peek());
        std::size_t end = m_pos;
        while (end < m_text.size() &&
               (IsDigit(m_text[end]) || (word && IsLetter(m_text[end])) ||
                (!word && IsDigit(peek()) && (m_text[end] == ',' || m_text[end] == '.'))))
            ++end;
        return m_text.substr(m_pos, end == m_pos ? 1 : end - m_pos);
    }

    std::string unexpected(std::string_view what) const
    {
        return "Unexpected " + Quoted(what) + " in the " + std::string(m_name) + "." +
               std::string(m_expected);
    }

    std::optional<Length> fail(std::string &error, std::string message = {})
    {
        error = message.empty() ? m_error : std::move(message);
        return std::nullopt;
    }

    void skipSpaces()
    {
        while (peek() == ' ')
            ++m_pos;
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek(std::size_t ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }

    std::string_view m_text;
    std::string_view m_name;
    std::string_view m_expected;
    std::size_t m_pos = 0;
    std::string m_error;
};

bool IsImperial(Length::Unit unit)
{
    return unit == Length::Unit::Inches || unit == Length::Unit::FeetInches;
}

// The length in millimetres, or a message when it is none or out of range.
std::optional<double> Millimetres(const Length &length, Length::Unit unit, std::string_view name,
                                  std::string &error)
{
    const double mm = IsImperial(unit) ? InchesToMm(length.magnitude) : length.magnitude;
    if (!(mm > 0)) {
        error = "The " + std::string(name) + " must be more than 0.";
        return std::nullopt;
    }
    if (mm > MaxOpeningMm) {
        error = "The " + std::string(name) + " " + Quoted(length.text) + " is over 10 m" +
                (length.unit == Length::Unit::Unstated
                     ? std::string(unit == Length::Unit::Inches ? " when read as inches"
                                                                : " when read as millimetres")
                     : std::string()) +
                ".";
        return std::nullopt;
    }
    return mm;
}

OpeningParse Failed(std::string error)
{
    return {std::nullopt, std::move(error)};
}

} // namespace

OpeningParse ParseOpening(std::string_view text, MeasureUnit unit)
{
    if (text.size() > MaxInputLength)
        return Failed("The text is too long (over " + std::to_string(MaxInputLength) +
                      " characters)." + std::string(Expected));
    std::string plain;
    std::string error;
    if (!Normalise(text, Expected, plain, error))
        return Failed(error);
    const std::string_view all = Trimmed(plain);
    if (all.empty())
        return Failed(std::string(Expected.substr(1)));

    const std::size_t x = all.find_first_of("xX");
    if (x == std::string_view::npos) {
        // Say what is wrong with the one size there is before asking for two.
        if (!LengthReader(all, "opening", Expected).read(error))
            return Failed(error);
        return Failed("Expected both the width and the height, with an x between them." +
                      std::string(Expected));
    }
    if (all.find_first_of("xX", x + 1) != std::string_view::npos)
        return Failed("Expected one x, between the width and the height." + std::string(Expected));

    const std::optional<Length> width =
        LengthReader(all.substr(0, x), "width", Expected).read(error);
    if (!width)
        return Failed(error);
    const std::optional<Length> height =
        LengthReader(all.substr(x + 1), "height", Expected).read(error);
    if (!height)
        return Failed(error);

    // A size without a unit reads like the other size when that one says
    // inches or millimetres ("36 x 48\"", "927 x 1219 mm"), like the caller
    // says when neither does. Beside feet and inches it could mean either.
    const Length::Unit callers =
        unit == MeasureUnit::Inches ? Length::Unit::Inches : Length::Unit::Millimetres;
    auto unitOf = [&](const Length &self, const Length &other, std::string_view name,
                      std::string_view otherName) -> std::optional<Length::Unit> {
        if (self.unit != Length::Unit::Unstated)
            return self.unit;
        if (other.unit == Length::Unit::FeetInches) {
            error = "The " + std::string(name) + " " + Quoted(self.text) +
                    " has no unit beside a " + std::string(otherName) +
                    " in feet and inches: mark it ' for feet or \" for inches.";
            return std::nullopt;
        }
        return other.unit == Length::Unit::Unstated ? callers : other.unit;
    };
    const std::optional<Length::Unit> widthUnit = unitOf(*width, *height, "width", "height");
    if (!widthUnit)
        return Failed(error);
    const std::optional<Length::Unit> heightUnit = unitOf(*height, *width, "height", "width");
    if (!heightUnit)
        return Failed(error);

    const std::optional<double> widthMm = Millimetres(*width, *widthUnit, "width", error);
    if (!widthMm)
        return Failed(error);
    const std::optional<double> heightMm = Millimetres(*height, *heightUnit, "height", error);
    if (!heightMm)
        return Failed(error);
    return {Opening{*widthMm, *heightMm}, {}};
}

ToleranceParse ParseTolerance(std::string_view text)
{
    auto failed = [](std::string error) { return ToleranceParse{std::nullopt, std::move(error)}; };
    if (text.size() > MaxInputLength)
        return failed("The tolerance is too long (over " + std::to_string(MaxInputLength) +
                      " characters)." + std::string(ExpectedTolerance));
    std::string plain;
    std::string error;
    if (!Normalise(text, ExpectedTolerance, plain, error))
        return failed(error);
    const std::string_view all = Trimmed(plain);
    if (all.empty())
        return failed(std::string(ExpectedTolerance.substr(1)));
    // The reader of one size of an opening, held to millimetres.
    const std::optional<Length> length =
        LengthReader(all, "tolerance", ExpectedTolerance).read(error);
    if (!length)
        return failed(error);
    if (length->unit != Length::Unit::Unstated && length->unit != Length::Unit::Millimetres)
        return failed("The tolerance is in millimetres." + std::string(ExpectedTolerance));
    if (length->magnitude > MaxToleranceMm)
        return failed("The tolerance is over 1,000 mm." + std::string(ExpectedTolerance));
    return {length->magnitude, {}};
}

} // namespace catalogue

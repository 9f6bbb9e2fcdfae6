// Reading a measured opening and a tolerance as people type them, on a tape
// measure's terms: millimetres, inches with fractions, feet and inches as the
// catalogue writes them. Every refusal says what was expected; nothing is
// guessed, so a text either means one opening or none.
#include "catalogue/Diagonals.h"
#include "catalogue/ExactLength.h"
#include "catalogue/Fit.h"
#include "catalogue/Utf8.h"

#include <cstdint>
#include <vector>

namespace catalogue {
namespace {

// The hint that follows a message about the form of what was typed.
constexpr MessageId Expected = MessageId::HowToTypeOpening;
// The reader of lengths is shared by openings, diagonals and tolerances, so each caller passes in
// the hint that suits its own field. Swapping them would leave the parsing as it is but tell the
// person to type the wrong thing.
constexpr MessageId ExpectedTolerance = MessageId::HowToTypeTolerance;
constexpr MessageId ExpectedDiagonals = MessageId::HowToTypeDiagonals;

std::string Quoted(std::string_view text)
{
    return "\u201c" + std::string(text) + "\u201d";
}

// Plain comparisons keep the test independent of the locale, and a negative char is simply not a
// digit, where std::isdigit would need a cast to unsigned char first.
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
    // The sizes have to match before the loop, which indexes b with positions taken from a.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// Only the space is stripped. That is enough for text that has been through Normalise(), where
// tabs, line ends and no-break spaces have already become spaces.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Decodes UTF-8 strictly and rewrites the few non-ASCII characters a phone keyboard puts
// into a measurement as their ASCII forms: curly quotes and primes as the
// feet and inch marks, "×", "*" and "ㅌ" as "x", dashes as "-", the fraction
// slash as "/", vulgar fractions ("½") as "1/2", non-breaking spaces as spaces. Tabs and line ends
// count as spaces. Any other character is refused here, so the readers below see printable ASCII.
bool Normalise(std::string_view text, MessageId expected, std::string &out, Message &error)
{
    // The output is built from empty, and after a refusal it holds whatever was converted up to
    // that point, so callers use it only when true comes back.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        // The cast matters where char is signed: a byte of 0x80 or more would be negative there
        // and pass the ASCII test below.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Tabs and line ends are below 0x20 as well, so this test has to come before the one
            // that refuses control characters.
            if (lead == '\t' || lead == '\n' || lead == '\r') {
                out += ' ';
            } else if (lead == '*') { // 900*1200
                out += 'x';
            } else if (lead < 0x20 || lead == 0x7f) {
                error = Message(MessageId::ControlCharacterInText, expected);
                return false;
            } else {
                out += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        const std::optional<utf8::Character> character = utf8::DecodeAt(text, i);
        if (!character) {
            error = Message(MessageId::TextNotUtf8, expected);
            return false;
        }
        const auto [code, length] = *character;
        // A vulgar fraction after a number completes it: "36½" is "36 1/2".
        auto fraction = [&out](std::string_view digits) {
            // Without the space "36½" would become "361/2", a single fraction with 361 on top.
            // After a space, or at the start of the text, the digits go in as they are.
            if (!out.empty() && IsDigit(out.back()))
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
            // Two of these in a row, as in 36′′, stay two single marks here. LengthReader::read()
            // takes the pair as one inch mark.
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
            // The message quotes the bytes of the original text, whole character included, since
            // nothing has been written to out for it.
            error = Message(MessageId::UnexpectedCharacter, expected)
                        .with("character", Quoted(text.substr(i, length)));
            return false;
        }
        i += length;
    }
    return true;
}

using detail::Fraction;
using detail::Wide;

// Digits beyond this are read as this: the length is over 10 m in any unit
// then, and no arithmetic on it can overflow.
constexpr Wide Saturation = 1'000'000'000;

// An exponent of zero gives 1, which is what number() relies on for a figure without decimals: it
// is then divided by one.
Wide PowerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// One measure of the opening, as typed: a number and the unit it states, if any.
struct Length
{
    enum class Unit { Unstated, Inches, FeetInches, Millimetres, Centimetres, Metres };
    Fraction magnitude; // inches for Inches and FeetInches
    Unit unit = Unit::Unstated;
    // A view into the text the reader was given, so that string has to outlive the Length.
    // Measured() makes the copy that is kept.
    std::string_view text; // as typed, for messages
};

struct UnitWord
{
    std::string_view word;
    Length::Unit unit;
};
// The words for feet map to FeetInches rather than to a unit of their own, which is how read()
// knows to look for inches after them. No word here contains an x, so "36inx48in" can still be
// split at its x.
constexpr UnitWord UnitWords[] = {
    {"mm", Length::Unit::Millimetres},  {"cm", Length::Unit::Centimetres},
    {"m", Length::Unit::Metres},        {"in", Length::Unit::Inches},
    {"inch", Length::Unit::Inches},     {"inches", Length::Unit::Inches},
    {"ft", Length::Unit::FeetInches},   {"foot", Length::Unit::FeetInches},
    {"feet", Length::Unit::FeetInches},
};

// The whole word has to match, in upper or lower case. A plural such as "cms" is not in the table
// and gives nothing.
std::optional<Length::Unit> UnitOfWord(std::string_view word)
{
    for (const UnitWord &unit : UnitWords) {
        if (EqualsIgnoringCase(word, unit.word))
            return unit.unit;
    }
    return std::nullopt;
}

// Reads one measure ("36 1/2", "3'-0 1/2\"", "1,219 mm", "3 ft 6 in") from
// printable ASCII.
class LengthReader
{
public:
    // name: the width, the height, the tolerance ...; expected: the hint that
    // ends a message about the form of the text.
    LengthReader(std::string_view text, MessageId name, MessageId expected)
        : m_text(text), m_name(name), m_expected(expected)
    {}

    // Works from left to right by moving m_pos: a number, then a mark or a unit word, then inches
    // if that unit was feet, and then the end of the text. The position is not reset, so a reader
    // is good for one call.
    std::optional<Length> read(Message &error)
    {
        Length length;
        length.text = Trimmed(m_text);
        skipSpaces();
        if (atEnd())
            return fail(error, named(MessageId::LengthMissing, m_expected));
        // A leading minus gets a message of its own. mixedNumber() would refuse it too, but only
        // as an unexpected character.
        if (peek() == '-')
            return fail(error, named(MessageId::LengthNegative, m_expected));
        Fraction value;
        if (!mixedNumber(value))
            return fail(error);

        skipSpaces();
        bool feet = false;
        // The pair has to be tested before the single mark, or 36'' would be read as 36 feet with
        // a stray mark behind it.
        if (peek() == '\'' && peek(1) == '\'') { // two primes: an inch mark
            m_pos += 2;
            length.unit = Length::Unit::Inches;
        } else if (peek() == '\'') {
            ++m_pos;
            feet = true;
        } else if (peek() == '"') {
            ++m_pos;
            length.unit = Length::Unit::Inches;
        } else if (IsLetter(peek())) {
            const std::string_view word = token();
            const std::optional<Length::Unit> unit = UnitOfWord(word);
            if (!unit)
                return fail(error, unexpected(word));
            m_pos += word.size();
            // A unit word for feet joins the path of the foot mark, so "3 ft 6 in" and 3'-6" are
            // finished by the same code below.
            feet = *unit == Length::Unit::FeetInches;
            length.unit = *unit;
        }
        if (feet) {
            length.unit = Length::Unit::FeetInches;
            Fraction inches;
            if (!inchesAfterFeet(inches))
                return fail(error);
            // Feet are turned into inches before the rest is added: 3'-6 1/2" gives 3 * 12 = 36,
            // plus 13/2, which is 85/2 inches.
            value = detail::Sum(detail::Reduced(value.numerator * 12, value.denominator), inches);
        }
        skipSpaces();
        // Whatever is left over refuses the text, as with the second number in "36 48". Dropping
        // this test would let half-read input pass as a measure.
        if (!atEnd())
            return fail(error, unexpected(token()));
        length.magnitude = value;
        return length;
    }

private:
    // After the feet: nothing, or inches ("-0 1/2\"", " 4\"", "-6", " 6 in"),
    // under a foot, the inch mark optional.
    bool inchesAfterFeet(Fraction &inches)
    {
        // Kept so that the blanks can be given back when no inches follow, leaving inches as the
        // caller made it.
        const std::size_t start = m_pos;
        skipSpaces();
        const bool dash = peek() == '-';
        if (dash) {
            ++m_pos;
            skipSpaces();
        }
        if (!IsDigit(peek())) {
            // Without a dash, a missing digit means whole feet and read() judges what comes next.
            // With a dash, inches were announced, so 3'- is refused.
            if (!dash) {
                m_pos = start;
                return true;
            }
            m_error = named(MessageId::InchesAfterFeetMissing, m_expected);
            return false;
        }
        if (!mixedNumber(inches))
            return false;
        // If no inch mark follows, the position returns to just after the number. In 3' 6 mm the
        // "mm" is therefore left for read(), which refuses it as unexpected.
        const std::size_t afterNumber = m_pos;
        skipSpaces();
        if (peek() == '"') {
            ++m_pos;
        } else if (peek() == '\'' && peek(1) == '\'') {
            m_pos += 2;
        } else if (IsLetter(peek()) && UnitOfWord(token()) == Length::Unit::Inches) {
            m_pos += token().size();
        } else {
            m_pos = afterNumber;
        }
        // The fraction is part of the comparison: 11 15/16 passes, while 12 is refused because it
        // would be another foot.
        if (detail::Compare(inches, Fraction{12, 1}) >= 0) {
            m_error = named(MessageId::InchesAfterFeetTooMany);
            return false;
        }
        return true;
    }

    // "36", "36.5", "1,219", "36 1/2", "36-1/2", "1/2".
    bool mixedNumber(Fraction &value)
    {
        // A number has to begin with a digit, so ".5" is refused at its point and ",5" at its
        // comma.
        if (!IsDigit(peek())) {
            m_error = unexpected(token());
            return false;
        }
        bool decimal = false;
        const std::size_t start = m_pos;
        if (!number(value, decimal))
            return false;
        // A slash straight after the number makes that number the numerator. While decimal is
        // false the value is a whole number over one, so its numerator can be used alone; "36.5/2"
        // is turned away just below.
        if (peek() == '/') {
            ++m_pos;
            Wide denominator = 0;
            if (decimal || !wholeNumber(denominator) || denominator == 0)
                return badFraction();
            // Tested before the power of two, so a denominator above the limit is reported as too
            // fine whatever its bits are.
            if (denominator > MaxDenominator)
                return tooFine();
            // "36/37" is no tape reading: most likely two measures.
            if ((denominator & (denominator - 1)) != 0)
                return notATapeFraction(start);
            value = detail::Reduced(value.numerator, denominator);
            return true;
        }
        // A fraction after a space or a hyphen completes a whole number;
        // anything else after it is left for the caller.
        const std::size_t afterWhole = m_pos;
        while (peek() == ' ')
            ++m_pos;
        // A hyphen counts only when it touches the number, as in "36-1/2". Once blanks have been
        // skipped it is left alone, so "36 - 1/2" stops at the hyphen.
        if (m_pos == afterWhole && peek() == '-')
            ++m_pos;
        // Without a fraction ahead, the blanks or hyphen are given back, so that the caller sees
        // the text right after the whole number.
        if (m_pos == afterWhole || !startsFraction()) {
            m_pos = afterWhole;
            return true;
        }
        Wide numerator = 0;
        Wide denominator = 0;
        // The result can be ignored because startsFraction() has just found digits with a slash
        // behind them. That also makes the next step land on the slash.
        wholeNumber(numerator);
        ++m_pos; // '/'
        // The test of decimal comes this late so that "36.5 1/2" is reported as a malformed
        // fraction, not as an unexpected "1".
        if (decimal || !wholeNumber(denominator) || denominator == 0)
            return badFraction();
        if (denominator > MaxDenominator)
            return tooFine();
        // After a whole number the fraction has to be a proper one: "36 4/4" and "36 5/4" are
        // refused.
        if (numerator >= denominator) {
            m_error = named(MessageId::FractionNotBelowOne);
            return false;
        }
        // For "36 1/2" this adds 36/1 and 1/2 to give 73/2. The value stays an exact fraction,
        // with no rounding.
        value = detail::Sum(value, detail::Reduced(numerator, denominator));
        return true;
    }

    // Looks ahead without moving m_pos: at least one digit, then a slash. In "36 48" it finds no
    // slash, so the 48 is not taken for a numerator.
    bool startsFraction() const
    {
        std::size_t i = m_pos;
        while (i < m_text.size() && IsDigit(m_text[i]))
            ++i;
        return i > m_pos && i < m_text.size() && m_text[i] == '/';
    }

    // Returns false, like the two helpers after it, so that mixedNumber() can record the message
    // and give up in one statement.
    bool badFraction()
    {
        m_error = named(MessageId::FractionMalformed, m_expected);
        return false;
    }

    bool notATapeFraction(std::size_t start)
    {
        // Runs from the first digit to the end of the denominator, so there is a slash to find.
        // For "36/37" the message gets "36" and "37" separately and can show them as two measures.
        const std::string_view typed = m_text.substr(start, m_pos - start);
        const std::size_t slash = typed.find('/');
        m_error = named(MessageId::FractionNotOnTape)
                      .with("typed", Quoted(typed))
                      .with("before", std::string(typed.substr(0, slash)))
                      .with("after", std::string(typed.substr(slash + 1)));
        return false;
    }

    bool tooFine()
    {
        m_error = named(MessageId::FractionTooFine, m_expected)
                      .with("limit", std::to_string(MaxDenominator));
        return false;
    }

    static void addDigit(Wide &value, char digit)
    {
        // Digits are still consumed once the value has passed Saturation, but no longer counted.
        // The largest result is 10,000,000,009, from one more digit on exactly 1,000,000,000, and
        // number() recognises the state by the value being above Saturation.
        if (value <= Saturation)
            value = value * 10 + (digit - '0');
    }

    // Digits only: false when there are none, or a comma or point follows.
    bool wholeNumber(Wide &value)
    {
        // Used for the parts of a fraction, where grouping and decimals have no place: "1/2.5" and
        // "1/1,000" fail here instead of being cut off at the 2 or the 1.
        const std::size_t start = m_pos;
        value = 0;
        while (IsDigit(peek()))
            addDigit(value, m_text[m_pos++]);
        return m_pos != start && peek() != '.' && peek() != ',';
    }

    // Digits with optional thousands commas (groups of three) and decimals.
    bool number(Fraction &value, bool &decimal)
    {
        const std::size_t start = m_pos;
        Wide whole = 0;
        std::size_t group = 0;
        bool grouped = false;
        bool misplaced = false;
        while (IsDigit(peek()) || peek() == ',') {
            if (peek() == ',') {
                // The first group may have one to three digits, each later one exactly three.
                // "1,219" passes, while "1219,5" has four digits before its comma and is marked as
                // misplaced.
                misplaced |= grouped ? group != 3 : (group == 0 || group > 3);
                grouped = true;
                group = 0;
            } else {
                addDigit(whole, peek());
                ++group;
            }
            ++m_pos;
        }
        // The last group has no comma after it and is checked here. This is what refuses "36,5", a
        // decimal comma, instead of reading it as 365.
        misplaced |= grouped && group != 3;
        std::string_view decimals;
        if (peek() == '.') {
            ++m_pos;
            const std::size_t fractionStart = m_pos;
            while (IsDigit(peek()))
                ++m_pos;
            if (m_pos == fractionStart) {
                m_error = named(MessageId::DecimalPointWithoutDigits, m_expected);
                return false;
            }
            decimal = true;
            decimals = m_text.substr(fractionStart, m_pos - fractionStart);
            // Catches a figure with point and comma the other way round, as in "1.219,5".
            misplaced |= peek() == ',';
        }
        if (misplaced) {
            // Moves to the end of the whole figure so that the message quotes all of "1.219,5" and
            // not just the part before the comma.
            while (IsDigit(peek()) || peek() == ',' || peek() == '.')
                ++m_pos;
            m_error = Message(MessageId::MisplacedComma, m_expected)
                          .with("typed", Quoted(m_text.substr(start, m_pos - start)));
            return false;
        }
        // Trailing zeros say nothing; more decimals than a tape measure gives
        // are a slip.
        while (!decimals.empty() && decimals.back() == '0')
            decimals.remove_suffix(1);
        // Counted after the trailing zeros are gone, so "36.5000" has one decimal. The flag
        // decimal stays set even when all of them were zeros.
        if (decimals.size() > std::size_t(MaxDecimals)) {
            m_error = named(MessageId::TooManyDecimals, m_expected)
                          .with("limit", std::to_string(MaxDecimals));
            return false;
        }
        // Such a figure is already far too large, so its decimals are dropped and it skips the
        // multiplication below. The range check of the caller then refuses it.
        if (whole > Saturation) {
            value = {whole, 1};
            return true;
        }
        Wide digits = whole;
        for (char c : decimals)
            digits = digits * 10 + (c - '0');
        // Digits without the point over a power of ten: "36.5" becomes 365/10, reduced to 73/2.
        value = detail::Reduced(digits, PowerOfTen(int(decimals.size())));
        return true;
    }

    // What stands at the reading position, for a message: a word, a number,
    // or one character.
    std::string_view token() const
    {
        // A token starting with a letter runs on through digits, so "mm2" is one word and is
        // looked up and refused as a whole. One starting with a digit takes commas and points but
        // no letters, so "48in" gives "48".
        const bool word = IsLetter(peek());
        std::size_t end = m_pos;
        while (end < m_text.size() &&
               (IsDigit(m_text[end]) || (word && IsLetter(m_text[end])) ||
                (!word && IsDigit(peek()) && (m_text[end] == ',' || m_text[end] == '.'))))
            ++end;
        // Any other character is returned alone. One byte is one character here because
        // Normalise() has left only ASCII.
        return m_text.substr(m_pos, end == m_pos ? 1 : end - m_pos);
    }

    Message unexpected(std::string_view what) const
    {
        return named(MessageId::UnexpectedInLength, m_expected).with("typed", Quoted(what));
    }

    // A message about this measure: "The width is missing."
    Message named(MessageId id, MessageId hint = MessageId::None) const
    {
        // The name goes in as a message of its own, not as text, so the same wording serves the
        // width, a diagonal or the tolerance.
        return Message(id, hint).with("name", Message(m_name));
    }

    // Called without a message, it reports what a helper stored in m_error before returning false.
    // A helper that returned false without storing anything would make the refusal silent.
    std::optional<Length> fail(Message &error, Message message = {})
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
    // Past the end this gives a null character, which is no digit, letter, mark or blank, so the
    // loops stop there without a bounds check. Normalise() refuses control characters, so a null
    // cannot come from the text itself.
    char peek(std::size_t ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }

    std::string_view m_text;
    MessageId m_name;
    MessageId m_expected;
    std::size_t m_pos = 0;
    Message m_error;
};

// The measure in millimetres, read in the given unit.
Fraction InMillimetres(const Fraction &magnitude, Length::Unit unit)
{
    switch (unit) {
    case Length::Unit::Inches:
    case Length::Unit::FeetInches:
        // An inch is 25.4 mm, written as 254/10 to stay exact: 36 1/2 inches is 73/2, then
        // 18542/20, reduced to 9271/10, or 927.1 mm.
        return detail::Reduced(magnitude.numerator * 254, magnitude.denominator * 10);
    case Length::Unit::Centimetres:
        return detail::Reduced(magnitude.numerator * 10, magnitude.denominator);
    case Length::Unit::Metres:
        return detail::Reduced(magnitude.numerator * 1000, magnitude.denominator);
    case Length::Unit::Unstated:
    case Length::Unit::Millimetres:
        break;
    }
    return magnitude;
}

// Zero is out of range and the upper limit itself is in. Comparing fractions keeps a measure
// exactly on the limit from being lost to rounding.
bool InRange(const Fraction &mm)
{
    return mm.numerator > 0 && detail::Compare(mm, Fraction{Wide(MaxOpeningMm), 1}) <= 0;
}

Message OverTenMetres(const Length &length, Length::Unit unit, MessageId name)
{
    MessageId id = MessageId::OverTenMetres;
    // A measure that stated its unit keeps the plain message. For a bare "1200" read as inches,
    // 30,480 mm is too much but 1,200 mm would fit, so the message can suggest millimetres.
    if (length.unit == Length::Unit::Unstated) {
        // A millimetre figure typed with inches chosen: say what it would be.
        // Fractions are an inch measure, so the hint would mislead there.
        id = unit != Length::Unit::Inches ? MessageId::OverTenMetresAsMillimetres
             : length.text.find('/') == std::string_view::npos &&
                     InRange(InMillimetres(length.magnitude, Length::Unit::Millimetres))
                 ? MessageId::OverTenMetresMaybeMillimetres
                 : MessageId::OverTenMetresAsInches;
    }
    return Message(id)
        .with("name", Message(name))
        .with("typed", Quoted(length.text))
        .with("number", std::string(length.text));
}

// The measure as the opening keeps it, or a message when it is none or out
// of range.
std::optional<MeasuredLength> Measured(const Length &length, Length::Unit unit, MessageId name,
                                       Message &error)
{
    // The unit has to be settled by the caller beforehand, as InMillimetres() returns an unstated
    // one unconverted, as if it were millimetres.
    const Fraction mm = InMillimetres(length.magnitude, unit);
    // Minus signs have been refused by the reader, so in practice this is the answer to a typed
    // zero.
    if (mm.numerator <= 0) {
        error = Message(MessageId::LengthNotPositive).with("name", Message(name));
        return std::nullopt;
    }
    if (!InRange(mm)) {
        error = OverTenMetres(length, unit, name);
        return std::nullopt;
    }
    const bool inches = unit == Length::Unit::Inches || unit == Length::Unit::FeetInches;
    // Inches are kept as typed, so 36 1/2 stays 73/2 and can be shown as a fraction again.
    // Centimetres and metres are stored in millimetres: "92.7 cm" becomes 927.
    const Fraction own = inches ? length.magnitude : mm;
    return MeasuredLength{inches ? MeasureUnit::Inches : MeasureUnit::Millimetres,
                          std::int64_t(own.numerator), std::int64_t(own.denominator),
                          std::string(length.text)};
}

OpeningParse Failed(Message error)
{
    OpeningParse parse;
    parse.error = std::move(error);
    return parse;
}

// Blanks around a text do not count towards its length.
std::string_view WithoutSurroundingBlanks(std::string_view text)
{
    // This runs on the raw text, before Normalise(), so tabs and line ends have to be listed here.
    // A no-break space is not, and still counts towards the length.
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

Message TooLong(MessageId what, MessageId expected)
{
    return Message(MessageId::InputTooLong, expected)
        .with("name", Message(what))
        .with("limit", std::to_string(MaxInputLength));
}

Message OneSeparator()
{
    return Message(MessageId::OneSeparatorExpected, Expected);
}

// The index has to be inside the text. The length is written only when a separator is found, so
// callers should not read it after false.
bool IsSeparatorAt(std::string_view text, std::size_t i, std::size_t &length)
{
    // An x needs no blanks around it and may touch letters, as in "36inx48in", whereas "by" must
    // not have a letter on either side.
    if (text[i] == 'x' || text[i] == 'X') {
        length = 1;
        return true;
    }
    // "by" as a word of its own: "36 by 48", "36by48".
    if (Lower(text[i]) == 'b' && i + 1 < text.size() && Lower(text[i + 1]) == 'y' &&
        (i == 0 || !IsLetter(text[i - 1])) && (i + 2 == text.size() || !IsLetter(text[i + 2]))) {
        length = 2;
        return true;
    }
    return false;
}

// Returns the number of separators and the place of the first one. Both outputs are left untouched
// when the count is zero.
int CountSeparators(std::string_view text, std::size_t &first, std::size_t &firstLength)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        if (IsSeparatorAt(text, i, length)) {
            if (count++ == 0)
                first = i, firstLength = length;
            // Steps over the rest of the separator, so that the y of "by" is not examined again;
            // for an x this adds nothing.
            i += length - 1;
        }
    }
    return count;
}

// A letter standing alone before a number: the "W" and "H" of "W900 H1200"
// (also "W900xH1200", where the x went in as "*").
bool IsMarkAt(std::string_view text, std::size_t i, char mark)
{
    // The test of the neighbours keeps unit words out: the h of "inch" follows a c, so it is not
    // taken for the height mark in "W 36 inch H 48 inch".
    return Lower(text[i]) == mark &&
           (i == 0 || !IsLetter(text[i - 1]) || Lower(text[i - 1]) == 'x') &&
           (i + 1 == text.size() || !IsLetter(text[i + 1]));
}

// Both are views into the normalised text, which has to stay alive and unchanged while they are in
// use.
struct Sides
{
    std::string_view width;
    std::string_view height;
};

// "W900 H1200", "W 900 x H 1200": the width after W, the height after H,
// an x or "by" before the H allowed.
std::optional<Sides> MarkedSides(std::string_view all, Message &error)
{
    // Starts at 1 because ParseOpening() has already found the W at 0. The text is therefore not
    // empty, and a lone "W" goes straight to the message about the missing height.
    std::size_t h = 1;
    while (h < all.size() && !IsMarkAt(all, h, 'h'))
        ++h;
    if (h == all.size()) {
        error = Message(MessageId::HeightAfterHExpected, Expected);
        return std::nullopt;
    }
    // The width is trimmed so that a separator, if any, is its last character: "W 900 x H 1200"
    // gives "900 x", and then "900 " once the x is removed. The height needs no trimming, as the
    // reader skips blanks.
    Sides sides{Trimmed(all.substr(1, h - 1)), all.substr(h + 1)};
    std::size_t length = 0;
    if (!sides.width.empty() && IsSeparatorAt(sides.width, sides.width.size() - 1, length))
        sides.width.remove_suffix(1);
    else if (sides.width.size() >= 2 && IsSeparatorAt(sides.width, sides.width.size() - 2, length))
        sides.width.remove_suffix(2);
    // Only the one separator in front of the H has been removed. Any other, as in "W900x1000
    // H1200", is still counted here and refused. The positions returned are not used.
    std::size_t first = 0;
    if (CountSeparators(sides.width, first, length) + CountSeparators(sides.height, first, length) >
        0) {
        error = OneSeparator();
        return std::nullopt;
    }
    return sides;
}

// The measures of one direction: "36 1/2 / 36 3/8" holds two. A "/" with
// blanks (or the end of the direction) on both sides separates measures;
// one touching a digit is a fraction's, "36 1/2" or a slip like "36 1/".
std::vector<std::string_view> Measures(std::string_view side)
{
    // There is at least one piece in the result, even for an empty side, and the reader then
    // reports that piece as missing. "36 /" likewise gives "36 " and an empty second measure.
    std::vector<std::string_view> measures;
    std::size_t start = 0;
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (side[i] == '/' && (i == 0 || side[i - 1] == ' ') &&
            (i + 1 == side.size() || side[i + 1] == ' ')) {
            measures.push_back(side.substr(start, i - start));
            start = i + 1;
        }
    }
    measures.push_back(side.substr(start));
    return measures;
}

Message TooManyMeasures(MessageId name)
{
    return Message(MessageId::TooManyMeasures)
        .with("limit", std::to_string(MaxMeasures))
        .with("names",
              Message(name == MessageId::TheWidth ? MessageId::Widths : MessageId::Heights));
}

// The texts are those of the measures chosen as smallest, not of the first ones typed. With one
// measure in each direction the note stays empty.
Message MeasuresNote(int widths, std::string_view width, int heights, std::string_view height)
{
    if (widths > 1 && heights > 1)
        return Message(MessageId::SmallestWidthAndHeightUsed)
            .with("widths", std::to_string(widths))
            .with("width", std::string(width))
            .with("heights", std::to_string(heights))
            .with("height", std::string(height));
    if (widths > 1)
        return Message(MessageId::SmallestWidthUsed)
            .with("count", std::to_string(widths))
            .with("width", std::string(width));
    if (heights > 1)
        return Message(MessageId::SmallestHeightUsed)
            .with("count", std::to_string(heights))
            .with("height", std::string(height));
    return {};
}

struct Direction
{
    MessageId name; // the width or the height
    // In the order typed, which makes the index that Smallest() reports a position in the text.
    std::vector<Length> measures;
};

// The first unit stated wins, so in "36 in / 920 mm / 37" the 37 is read as inches.
Length::Unit StatedUnit(const Direction &direction)
{
    for (const Length &length : direction.measures) {
        if (length.unit != Length::Unit::Unstated)
            return length.unit;
    }
    return Length::Unit::Unstated;
}

// The smallest measure of a direction; sets used to its place.
std::optional<MeasuredLength> Smallest(const Direction &self, const Direction &other,
                                       Length::Unit callers, int &used, Message &error)
{
    // A measure without a unit reads like the other measures of its
    // direction when they say one, else like the other direction's
    // ("36 x 48\"", "927 x 1219 mm"), else like the caller says. Beside
    // feet and inches it could mean either.
    const Length::Unit own = StatedUnit(self);
    // Both units are looked up before the loop, so a unit applies to measures before it as well as
    // after it: in "36 / 37 in" both are inches.
    const Length::Unit others = StatedUnit(other);
    std::optional<MeasuredLength> smallest;
    Fraction smallestMm;
    for (std::size_t i = 0; i < self.measures.size(); ++i) {
        const Length &length = self.measures[i];
        Length::Unit unit = length.unit;
        if (unit == Length::Unit::Unstated) {
            unit = own != Length::Unit::Unstated      ? own
                   : others != Length::Unit::Unstated ? others
                                                      : callers;
            // Both 3' / 37 and 3' x 48 end here, since the bare number could be feet or inches.
            // The message names what it stands beside: another measure of its direction, or one of
            // the other direction.
            if (unit == Length::Unit::FeetInches) {
                const bool width = self.name == MessageId::TheWidth;
                const MessageId beside =
                    own != Length::Unit::Unstated
                        ? (width ? MessageId::AnotherWidth : MessageId::AnotherHeight)
                        : (width ? MessageId::AHeight : MessageId::AWidth);
                error = Message(MessageId::NoUnitBesideFeet)
                            .with("name", Message(self.name))
                            .with("typed", Quoted(length.text))
                            .with("beside", Message(beside));
                return std::nullopt;
            }
        }
        // Each measure is checked, not only the smallest, so one zero or oversized figure refuses
        // the whole opening.
        std::optional<MeasuredLength> measured = Measured(length, unit, self.name, error);
        if (!measured)
            return std::nullopt;
        const Fraction mm = InMillimetres(length.magnitude, unit);
        // Compared in millimetres, as the units may differ: in "36 in / 910 mm" the second wins,
        // with 910 against 914.4. An equal measure does not replace the earlier one, so the first
        // of equals is used.
        if (!smallest || detail::Compare(mm, smallestMm) < 0) {
            smallest = std::move(measured);
            smallestMm = mm;
            used = int(i);
        }
    }
    return smallest;
}

std::optional<Direction> ReadDirection(std::string_view side, MessageId name, Message &error)
{
    const std::vector<std::string_view> texts = Measures(side);
    // Counted before any is read, so too many measures are reported as such even if one of them is
    // also malformed.
    if (texts.size() > std::size_t(MaxMeasures)) {
        error = TooManyMeasures(name);
        return std::nullopt;
    }
    Direction direction{name, {}};
    for (std::string_view text : texts) {
        std::optional<Length> length = LengthReader(text, name, Expected).read(error);
        if (!length)
            return std::nullopt;
        direction.measures.push_back(*length);
    }
    return direction;
}

} // namespace

namespace detail {

// Accepts a single measure only if it states its unit, since there is no caller's unit to fall
// back on. The reason for a refusal is dropped, and TheWidth merely fills the name in messages
// that are not passed on.
std::optional<MeasuredLength> ReadMarkedLength(std::string_view text)
{
    std::string plain;
    Message error;
    if (!Normalise(text, Expected, plain, error))
        return std::nullopt;
    const std::optional<Length> length =
        LengthReader(plain, MessageId::TheWidth, Expected).read(error);
    if (!length || length->unit == Length::Unit::Unstated)
        return std::nullopt;
    return Measured(*length, length->unit, MessageId::TheWidth, error);
}

} // namespace detail

OpeningParse ParseOpening(std::string_view text, MeasureUnit unit)
{
    // The order matters: blanks are removed before the length is measured, and an overlong text is
    // refused before it is decoded.
    text = WithoutSurroundingBlanks(text);
    if (text.size() > MaxInputLength)
        return Failed(TooLong(MessageId::TheText, Expected));
    // Owns the characters that the sides, the pieces and each Length point into, so it must not be
    // changed or go away before Measured() has copied the texts.
    std::string plain;
    Message error;
    if (!Normalise(text, Expected, plain, error))
        return Failed(error);
    const std::string_view all = Trimmed(plain);
    if (all.empty())
        return Failed(Message(Expected));

    Sides sides;
    // The marks are tried first because "W900 H1200" has no separator and would otherwise be
    // refused for lacking one.
    if (IsMarkAt(all, 0, 'w')) {
        const std::optional<Sides> marked = MarkedSides(all, error);
        if (!marked)
            return Failed(error);
        sides = *marked;
    } else {
        std::size_t x = 0;
        std::size_t length = 0;
        const int separators = CountSeparators(all, x, length);
        if (separators == 0) {
            // Say what is wrong with the one size there is before asking for two.
            if (!LengthReader(all, MessageId::TheOpening, Expected).read(error))
                return Failed(error);
            return Failed(Message(MessageId::BothDirectionsExpected, Expected));
        }
        if (separators > 1)
            return Failed(OneSeparator());
        // For "36 by 48" the separator is at 3 with length 2, which leaves "36 " and " 48". The
        // reader deals with the blanks.
        sides = {all.substr(0, x), all.substr(x + length)};
    }

    // Both directions have to be read before either is reduced to its smallest measure, because
    // each may take its unit from the other.
    const std::optional<Direction> width = ReadDirection(sides.width, MessageId::TheWidth, error);
    if (!width)
        return Failed(error);
    const std::optional<Direction> height =
        ReadDirection(sides.height, MessageId::TheHeight, error);
    if (!height)
        return Failed(error);

    const Length::Unit callers =
        unit == MeasureUnit::Inches ? Length::Unit::Inches : Length::Unit::Millimetres;
    OpeningParse parse;
    std::optional<MeasuredLength> w = Smallest(*width, *height, callers, parse.widthUsed, error);
    if (!w)
        return Failed(error);
    std::optional<MeasuredLength> h = Smallest(*height, *width, callers, parse.heightUsed, error);
    if (!h)
        return Failed(error);
    parse.widthMeasures = int(width->measures.size());
    parse.heightMeasures = int(height->measures.size());
    // This uses the texts of w and h, and the conversions below use their values, so all of it has
    // to come before the two are moved into the opening.
    parse.measuresNote = MeasuresNote(parse.widthMeasures, w->text, parse.heightMeasures, h->text);
    Opening opening;
    opening.widthMm = detail::ToDouble(*detail::MillimetresOf(*w, 0));
    opening.heightMm = detail::ToDouble(*detail::MillimetresOf(*h, 0));
    opening.width = std::move(*w);
    opening.height = std::move(*h);
    parse.opening = std::move(opening);
    return parse;
}

// Here a "/" with blanks around it separates the two figures, as in "1530 / 1532". An x does not,
// so "1530 x 1532" counts as one piece and is refused.
DiagonalsParse ParseDiagonals(std::string_view text, MeasureUnit unit)
{
    auto failed = [](Message error) { return DiagonalsParse{std::nullopt, std::move(error)}; };
    text = WithoutSurroundingBlanks(text);
    if (text.size() > MaxInputLength)
        return failed(TooLong(MessageId::TheDiagonals, ExpectedDiagonals));
    std::string plain;
    Message error;
    if (!Normalise(text, ExpectedDiagonals, plain, error))
        return failed(error);
    const std::string_view all = Trimmed(plain);
    if (all.empty())
        return failed(Message(ExpectedDiagonals));
    const std::vector<std::string_view> texts = Measures(all);
    if (texts.size() != 2)
        return failed(Message(MessageId::TwoDiagonalsExpected, ExpectedDiagonals)
                          .with("count", std::to_string(texts.size())));
    const MessageId names[] = {MessageId::FirstDiagonal, MessageId::SecondDiagonal};
    std::vector<Length> lengths;
    // Both figures are read before either is checked for range, so a slip in the form of the
    // second is reported ahead of a first one that is too large.
    for (std::size_t i = 0; i < 2; ++i) {
        std::optional<Length> length =
            LengthReader(texts[i], names[i], ExpectedDiagonals).read(error);
        if (!length)
            return failed(error);
        lengths.push_back(*length);
    }
    const Length::Unit callers =
        unit == MeasureUnit::Inches ? Length::Unit::Inches : Length::Unit::Millimetres;
    std::optional<MeasuredLength> measured[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const Length &length = lengths[i];
        // A figure without a unit takes the caller's, even when the other diagonal states one;
        // units are not shared between the two as they are between the sides of an opening.
        measured[i] = Measured(length, length.unit == Length::Unit::Unstated ? callers : length.unit,
                               names[i], error);
        if (!measured[i])
            return failed(error);
    }
    return {Diagonals{std::move(*measured[0]), std::move(*measured[1])}, {}};
}

// Does not go through Measured(), so the range of an opening does not apply and a tolerance of
// zero is accepted. A minus is still refused by the reader.
ToleranceParse ParseTolerance(std::string_view text)
{
    auto failed = [](Message error) { return ToleranceParse{std::nullopt, std::move(error)}; };
    text = WithoutSurroundingBlanks(text);
    if (text.size() > MaxInputLength)
        return failed(TooLong(MessageId::TheTolerance, ExpectedTolerance));
    std::string plain;
    Message error;
    if (!Normalise(text, ExpectedTolerance, plain, error))
        return failed(error);
    const std::string_view all = Trimmed(plain);
    if (all.empty())
        return failed(Message(ExpectedTolerance));
    // The reader of one size of an opening, held to millimetres.
    const std::optional<Length> length =
        LengthReader(all, MessageId::TheTolerance, ExpectedTolerance).read(error);
    if (!length)
        return failed(error);
    // Centimetres and metres are refused along with inches and feet. After this the magnitude is
    // in millimetres, and the comparison and the result below need no conversion.
    if (length->unit != Length::Unit::Unstated && length->unit != Length::Unit::Millimetres)
        return failed(Message(MessageId::ToleranceNotMillimetres, ExpectedTolerance));
    // The limit itself is allowed. The comparison is made on the exact fraction, and only an
    // accepted value is turned into a double.
    if (detail::Compare(length->magnitude, Fraction{Wide(MaxToleranceMm), 1}) > 0)
        return failed(Message(MessageId::ToleranceTooLarge, ExpectedTolerance));
    return {detail::ToDouble(length->magnitude), {}};
}

} // namespace catalogue

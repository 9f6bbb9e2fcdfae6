// Reading a measured opening and a tolerance as people type them, on a tape
// measure's terms: millimetres, inches with fractions, feet and inches as the
// catalogue writes them. Every refusal says what was expected; nothing is
// guessed, so a text either means one opening or none. Each step gives back
// its value or the message that refuses it (Result), nothing else.
#include "measure/OpeningParser.h"

#include "measure/Diagonals.h"

#include "measure/MeasureMessages.h"
#include "messages/Result.h"
#include "support/Text.h"
#include "support/Utf8.h"

#include <cstdint>
#include <vector>

namespace measure {
namespace {

using support::IsDigit;
using support::IsLetter;
using support::Lower;
using support::Quoted;
using support::Trimmed;

// The hint that follows a message about the form of what was typed.
constexpr MeasureMessage Expected = MeasureMessage::HowToTypeOpening;
constexpr MeasureMessage ExpectedTolerance = MeasureMessage::HowToTypeTolerance;
constexpr MeasureMessage ExpectedDiagonals = MeasureMessage::HowToTypeDiagonals;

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

// Digits beyond this are read as this: the length is over 10 m in any unit
// then, and no arithmetic on it can overflow.
constexpr Wide Saturation = 1'000'000'000;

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
    std::string_view text; // as typed, for messages
};

struct UnitWord
{
    std::string_view word;
    Length::Unit unit;
};
constexpr UnitWord UnitWords[] = {
    {"mm", Length::Unit::Millimetres},  {"cm", Length::Unit::Centimetres},
    {"m", Length::Unit::Metres},        {"in", Length::Unit::Inches},
    {"inch", Length::Unit::Inches},     {"inches", Length::Unit::Inches},
    {"ft", Length::Unit::FeetInches},   {"foot", Length::Unit::FeetInches},
    {"feet", Length::Unit::FeetInches},
};

std::optional<Length::Unit> UnitOfWord(std::string_view word)
{
    for (const UnitWord &unit : UnitWords) {
        if (support::EqualsIgnoringCase(word, unit.word))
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
    LengthReader(std::string_view text, MeasureMessage name, MeasureMessage expected)
        : m_text(text), m_name(name), m_expected(expected)
    {}

    messages::Result<Length> read()
    {
        Length length;
        length.text = Trimmed(m_text);
        skipSpaces();
        if (atEnd())
            return named(MeasureMessage::LengthMissing, m_expected);
        if (peek() == '-')
            return named(MeasureMessage::LengthNegative, m_expected);
        messages::Result<Fraction> value = mixedNumber();
        if (!value)
            return std::move(value).refusal();

        skipSpaces();
        bool feet = false;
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
                return unexpected(word);
            m_pos += word.size();
            feet = *unit == Length::Unit::FeetInches;
            length.unit = *unit;
        }
        length.magnitude = *value;
        if (feet) {
            length.unit = Length::Unit::FeetInches;
            const messages::Result<Fraction> inches = inchesAfterFeet();
            if (!inches)
                return inches.refusal();
            length.magnitude = Reduced(length.magnitude.numerator * 12,
                                       length.magnitude.denominator) +
                               *inches;
        }
        skipSpaces();
        if (!atEnd())
            return unexpected(token());
        return length;
    }

private:
    // After the feet: nothing, or inches ("-0 1/2\"", " 4\"", "-6", " 6 in"),
    // under a foot, the inch mark optional.
    messages::Result<Fraction> inchesAfterFeet()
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
                return Fraction{};
            }
            return named(MeasureMessage::InchesAfterFeetMissing, m_expected);
        }
        messages::Result<Fraction> inches = mixedNumber();
        if (!inches)
            return inches;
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
        if (*inches >= Fraction{12, 1})
            return named(MeasureMessage::InchesAfterFeetTooMany);
        return inches;
    }

    // "36", "36.5", "1,219", "36 1/2", "36-1/2", "1/2".
    messages::Result<Fraction> mixedNumber()
    {
        if (!IsDigit(peek()))
            return unexpected(token());
        const std::size_t start = m_pos;
        bool decimal = false;
        messages::Result<Fraction> whole = number(decimal);
        if (!whole)
            return whole;
        if (peek() == '/')
            return fraction(whole->numerator, decimal, start, FractionStands::Alone);
        // A fraction after a space or a hyphen completes a whole number;
        // anything else after it is left for the caller.
        const std::size_t afterWhole = m_pos;
        while (peek() == ' ')
            ++m_pos;
        if (m_pos == afterWhole && peek() == '-')
            ++m_pos;
        if (m_pos == afterWhole || !startsFraction()) {
            m_pos = afterWhole;
            return whole;
        }
        const std::size_t fractionStart = m_pos;
        Wide numerator = 0;
        wholeNumber(numerator);
        const messages::Result<Fraction> part =
            fraction(numerator, decimal, fractionStart, FractionStands::AfterWhole);
        if (!part)
            return part;
        return *whole + *part;
    }

    // Where a fraction stands decides what it may be. One after a whole
    // number ("36 1/3") is a part of an inch below 1, whatever its
    // denominator. A lone a/b is taken only as a fraction a tape shows
    // (halves, quarters ... 64ths), because a lone "36/37" is far more likely
    // two measures typed with the "/" that separates them run together than
    // thirty-six thirty-sevenths: so a lone "1/3" is refused and the message
    // says how to type several measures.
    enum class FractionStands { Alone, AfterWhole };

    // The fraction whose numerator has been read and whose "/" is at the
    // reading position; start is where its text begins, for a message.
    messages::Result<Fraction> fraction(Wide numerator, bool decimal, std::size_t start,
                              FractionStands stands)
    {
        ++m_pos; // '/'
        Wide denominator = 0;
        if (decimal || !wholeNumber(denominator) || denominator == 0)
            return named(MeasureMessage::FractionMalformed, m_expected);
        if (denominator > MaxDenominator)
            return named(MeasureMessage::FractionTooFine, m_expected)
                .with("limit", std::to_string(MaxDenominator));
        if (stands == FractionStands::Alone && (denominator & (denominator - 1)) != 0)
            return notATapeFraction(start);
        if (stands == FractionStands::AfterWhole && numerator >= denominator)
            return named(MeasureMessage::FractionNotBelowOne);
        return Reduced(numerator, denominator);
    }

    bool startsFraction() const
    {
        std::size_t i = m_pos;
        while (i < m_text.size() && IsDigit(m_text[i]))
            ++i;
        return i > m_pos && i < m_text.size() && m_text[i] == '/';
    }

    messages::Message notATapeFraction(std::size_t start) const
    {
        const std::string_view typed = m_text.substr(start, m_pos - start);
        const std::size_t slash = typed.find('/');
        return named(MeasureMessage::FractionNotOnTape)
            .with("typed", Quoted(typed))
            .with("before", std::string(typed.substr(0, slash)))
            .with("after", std::string(typed.substr(slash + 1)));
    }

    static void addDigit(Wide &value, char digit)
    {
        if (value <= Saturation)
            value = value * 10 + (digit - '0');
    }

    // Digits only: false when there are none, or a comma or point follows.
    bool wholeNumber(Wide &value)
    {
        const std::size_t start = m_pos;
        value = 0;
        while (IsDigit(peek()))
            addDigit(value, m_text[m_pos++]);
        return m_pos != start && peek() != '.' && peek() != ',';
    }

    // Digits with optional thousands commas (groups of three) and decimals.
    messages::Result<Fraction> number(bool &decimal)
    {
        const std::size_t start = m_pos;
        Wide whole = 0;
        std::size_t group = 0;
        bool grouped = false;
        bool misplaced = false;
        while (IsDigit(peek()) || peek() == ',') {
            if (peek() == ',') {
                misplaced |= grouped ? group != 3 : (group == 0 || group > 3);
                grouped = true;
                group = 0;
            } else {
                addDigit(whole, peek());
                ++group;
            }
            ++m_pos;
        }
        misplaced |= grouped && group != 3;
        std::string_view decimals;
        if (peek() == '.') {
            ++m_pos;
            const std::size_t fractionStart = m_pos;
            while (IsDigit(peek()))
                ++m_pos;
            if (m_pos == fractionStart)
                return named(MeasureMessage::DecimalPointWithoutDigits, m_expected);
            decimal = true;
            decimals = m_text.substr(fractionStart, m_pos - fractionStart);
            misplaced |= peek() == ',';
        }
        if (misplaced) {
            while (IsDigit(peek()) || peek() == ',' || peek() == '.')
                ++m_pos;
            return messages::Message(MeasureMessage::MisplacedComma, m_expected)
                .with("typed", Quoted(m_text.substr(start, m_pos - start)));
        }
        // Trailing zeros say nothing; more decimals than a tape measure gives
        // are a slip.
        while (!decimals.empty() && decimals.back() == '0')
            decimals.remove_suffix(1);
        if (decimals.size() > std::size_t(MaxDecimals))
            return named(MeasureMessage::TooManyDecimals, m_expected)
                .with("limit", std::to_string(MaxDecimals));
        if (whole > Saturation)
            return Fraction{whole, 1};
        Wide digits = whole;
        for (char c : decimals)
            digits = digits * 10 + (c - '0');
        return Reduced(digits, PowerOfTen(int(decimals.size())));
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

    messages::Message unexpected(std::string_view what) const
    {
        return named(MeasureMessage::UnexpectedInLength, m_expected).with("typed", Quoted(what));
    }

    // A message about this measure: "The width is missing."
    messages::Message named(MeasureMessage id) const { return messages::Message(id).with("name", messages::Message(m_name)); }
    messages::Message named(MeasureMessage id, MeasureMessage hint) const
    {
        return messages::Message(id, hint).with("name", messages::Message(m_name));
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
    MeasureMessage m_name;
    MeasureMessage m_expected;
    std::size_t m_pos = 0;
};

// The measure in millimetres, read in the given unit.
Fraction InMillimetres(const Fraction &magnitude, Length::Unit unit)
{
    switch (unit) {
    case Length::Unit::Inches:
    case Length::Unit::FeetInches:
        return Reduced(magnitude.numerator * 254, magnitude.denominator * 10);
    case Length::Unit::Centimetres:
        return Reduced(magnitude.numerator * 10, magnitude.denominator);
    case Length::Unit::Metres:
        return Reduced(magnitude.numerator * 1000, magnitude.denominator);
    case Length::Unit::Unstated:
    case Length::Unit::Millimetres:
        break;
    }
    return magnitude;
}

bool InRange(const Fraction &mm)
{
    return mm.numerator > 0 && mm <= Fraction{Wide(MaxOpeningMm), 1};
}

messages::Message OverTenMetres(const Length &length, Length::Unit unit, MeasureMessage name)
{
    MeasureMessage id = MeasureMessage::OverTenMetres;
    if (length.unit == Length::Unit::Unstated) {
        // A millimetre figure typed with inches chosen: say what it would be.
        // Fractions are an inch measure, so the hint would mislead there.
        id = unit != Length::Unit::Inches ? MeasureMessage::OverTenMetresAsMillimetres
             : length.text.find('/') == std::string_view::npos &&
                     InRange(InMillimetres(length.magnitude, Length::Unit::Millimetres))
                 ? MeasureMessage::OverTenMetresMaybeMillimetres
                 : MeasureMessage::OverTenMetresAsInches;
    }
    return messages::Message(id)
        .with("name", messages::Message(name))
        .with("typed", Quoted(length.text))
        .with("number", std::string(length.text));
}

// The measure as the opening keeps it, or a message when it is none or out
// of range.
messages::Result<MeasuredLength> Measured(const Length &length, Length::Unit unit, MeasureMessage name)
{
    const Fraction mm = InMillimetres(length.magnitude, unit);
    if (mm.numerator <= 0)
        return messages::Message(MeasureMessage::LengthNotPositive).with("name", messages::Message(name));
    if (!InRange(mm))
        return OverTenMetres(length, unit, name);
    const bool inches = unit == Length::Unit::Inches || unit == Length::Unit::FeetInches;
    const Fraction own = inches ? length.magnitude : mm;
    return MeasuredLength{inches ? MeasureUnit::Inches : MeasureUnit::Millimetres,
                          std::int64_t(own.numerator), std::int64_t(own.denominator),
                          std::string(length.text)};
}

OpeningParse Failed(messages::Message error)
{
    OpeningParse parse;
    parse.error = std::move(error);
    return parse;
}

messages::Message TooLong(MeasureMessage what, MeasureMessage expected)
{
    return messages::Message(MeasureMessage::InputTooLong, expected)
        .with("name", messages::Message(what))
        .with("limit", std::to_string(MaxInputLength));
}

messages::Message OneSeparator()
{
    return messages::Message(MeasureMessage::OneSeparatorExpected, Expected);
}

bool IsSeparatorAt(std::string_view text, std::size_t i, std::size_t &length)
{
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

int CountSeparators(std::string_view text, std::size_t &first, std::size_t &firstLength)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        if (IsSeparatorAt(text, i, length)) {
            if (count++ == 0)
                first = i, firstLength = length;
            i += length - 1;
        }
    }
    return count;
}

// A letter standing alone before a number: the "W" and "H" of "W900 H1200"
// (also "W900xH1200", where the x went in as "*").
bool IsMarkAt(std::string_view text, std::size_t i, char mark)
{
    return Lower(text[i]) == mark &&
           (i == 0 || !IsLetter(text[i - 1]) || Lower(text[i - 1]) == 'x') &&
           (i + 1 == text.size() || !IsLetter(text[i + 1]));
}

struct Sides
{
    std::string_view width;
    std::string_view height;
};

// "W900 H1200", "W 900 x H 1200": the width after W, the height after H,
// an x or "by" before the H allowed.
messages::Result<Sides> MarkedSides(std::string_view all)
{
    std::size_t h = 1;
    while (h < all.size() && !IsMarkAt(all, h, 'h'))
        ++h;
    if (h == all.size())
        return messages::Message(MeasureMessage::HeightAfterHExpected, Expected);
    Sides sides{Trimmed(all.substr(1, h - 1)), all.substr(h + 1)};
    std::size_t length = 0;
    if (!sides.width.empty() && IsSeparatorAt(sides.width, sides.width.size() - 1, length))
        sides.width.remove_suffix(1);
    else if (sides.width.size() >= 2 && IsSeparatorAt(sides.width, sides.width.size() - 2, length))
        sides.width.remove_suffix(2);
    std::size_t first = 0;
    if (CountSeparators(sides.width, first, length) + CountSeparators(sides.height, first, length) >
        0)
        return OneSeparator();
    return sides;
}

// The two sides of an opening: marked "W900 H1200", or split at its one x.
messages::Result<Sides> SidesOf(std::string_view all)
{
    if (IsMarkAt(all, 0, 'w'))
        return MarkedSides(all);
    std::size_t x = 0;
    std::size_t length = 0;
    const int separators = CountSeparators(all, x, length);
    if (separators == 0) {
        // Say what is wrong with the one size there is before asking for two.
        messages::Result<Length> one = LengthReader(all, MeasureMessage::TheOpening, Expected).read();
        if (!one)
            return std::move(one).refusal();
        return messages::Message(MeasureMessage::BothDirectionsExpected, Expected);
    }
    if (separators > 1)
        return OneSeparator();
    return Sides{all.substr(0, x), all.substr(x + length)};
}

// The measures of one direction: "36 1/2 / 36 3/8" holds two. A "/" with
// blanks (or the end of the direction) on both sides separates measures;
// one touching a digit is a fraction's, "36 1/2" or a slip like "36 1/".
std::vector<std::string_view> Measures(std::string_view side)
{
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

messages::Message TooManyMeasures(MeasureMessage name)
{
    return messages::Message(MeasureMessage::TooManyMeasures)
        .with("limit", std::to_string(MaxMeasures))
        .with("names", messages::Message(name == MeasureMessage::TheWidth ? MeasureMessage::Widths
                                                                : MeasureMessage::Heights));
}

messages::Message MeasuresNote(int widths, std::string_view width, int heights, std::string_view height)
{
    if (widths > 1 && heights > 1)
        return messages::Message(MeasureMessage::SmallestWidthAndHeightUsed)
            .with("widths", std::to_string(widths))
            .with("width", std::string(width))
            .with("heights", std::to_string(heights))
            .with("height", std::string(height));
    if (widths > 1)
        return messages::Message(MeasureMessage::SmallestWidthUsed)
            .with("count", std::to_string(widths))
            .with("width", std::string(width));
    if (heights > 1)
        return messages::Message(MeasureMessage::SmallestHeightUsed)
            .with("count", std::to_string(heights))
            .with("height", std::string(height));
    return {};
}

struct Direction
{
    MeasureMessage name; // the width or the height
    std::vector<Length> measures;
};

Length::Unit StatedUnit(const Direction &direction)
{
    for (const Length &length : direction.measures) {
        if (length.unit != Length::Unit::Unstated)
            return length.unit;
    }
    return Length::Unit::Unstated;
}

// The smallest measure of a direction and its place among them (from 0).
struct SmallestMeasure
{
    MeasuredLength length;
    int used = 0;
};

messages::Result<SmallestMeasure> Smallest(const Direction &self, const Direction &other,
                                 Length::Unit callers)
{
    // A measure without a unit reads like the other measures of its
    // direction when they say one, else like the other direction's
    // ("36 x 48\"", "927 x 1219 mm"), else like the caller says. Beside
    // feet and inches it could mean either.
    const Length::Unit own = StatedUnit(self);
    const Length::Unit others = StatedUnit(other);
    std::optional<SmallestMeasure> smallest;
    Fraction smallestMm;
    for (std::size_t i = 0; i < self.measures.size(); ++i) {
        const Length &length = self.measures[i];
        Length::Unit unit = length.unit;
        if (unit == Length::Unit::Unstated) {
            unit = own != Length::Unit::Unstated      ? own
                   : others != Length::Unit::Unstated ? others
                                                      : callers;
            if (unit == Length::Unit::FeetInches) {
                const bool width = self.name == MeasureMessage::TheWidth;
                const MeasureMessage beside =
                    own != Length::Unit::Unstated
                        ? (width ? MeasureMessage::AnotherWidth : MeasureMessage::AnotherHeight)
                        : (width ? MeasureMessage::AHeight : MeasureMessage::AWidth);
                return messages::Message(MeasureMessage::NoUnitBesideFeet)
                    .with("name", messages::Message(self.name))
                    .with("typed", Quoted(length.text))
                    .with("beside", messages::Message(beside));
            }
        }
        messages::Result<MeasuredLength> measured = Measured(length, unit, self.name);
        if (!measured)
            return std::move(measured).refusal();
        const Fraction mm = InMillimetres(length.magnitude, unit);
        if (!smallest || mm < smallestMm) {
            smallest = SmallestMeasure{*std::move(measured), int(i)};
            smallestMm = mm;
        }
    }
    return *smallest;
}

messages::Result<Direction> ReadDirection(std::string_view side, MeasureMessage name)
{
    const std::vector<std::string_view> texts = Measures(side);
    if (texts.size() > std::size_t(MaxMeasures))
        return TooManyMeasures(name);
    Direction direction{name, {}};
    for (std::string_view text : texts) {
        messages::Result<Length> length = LengthReader(text, name, Expected).read();
        if (!length)
            return std::move(length).refusal();
        direction.measures.push_back(*length);
    }
    return direction;
}

// What every reader does first: blanks around the text do not count towards
// its length, and the rest is made plain ASCII.
messages::Result<std::string> Plain(std::string_view text, MeasureMessage what, MeasureMessage expected)
{
    text = Trimmed(text, support::Whitespace);
    if (text.size() > MaxInputLength)
        return TooLong(what, expected);
    return Normalise(text, expected);
}

} // namespace

std::optional<MeasuredLength> ReadMarkedLength(std::string_view text)
{
    const messages::Result<std::string> plain = Normalise(text, Expected);
    if (!plain)
        return std::nullopt;
    const messages::Result<Length> length = LengthReader(*plain, MeasureMessage::TheWidth, Expected).read();
    if (!length || length->unit == Length::Unit::Unstated)
        return std::nullopt;
    messages::Result<MeasuredLength> measured = Measured(*length, length->unit, MeasureMessage::TheWidth);
    if (!measured)
        return std::nullopt;
    return *std::move(measured);
}

OpeningParse ParseOpening(std::string_view text, MeasureUnit unit)
{
    const messages::Result<std::string> plain = Plain(text, MeasureMessage::TheText, Expected);
    if (!plain)
        return Failed(plain.refusal());
    const std::string_view all = Trimmed(*plain);
    if (all.empty())
        return Failed(messages::Message(Expected));

    const messages::Result<Sides> sides = SidesOf(all);
    if (!sides)
        return Failed(sides.refusal());
    const messages::Result<Direction> width = ReadDirection(sides->width, MeasureMessage::TheWidth);
    if (!width)
        return Failed(width.refusal());
    const messages::Result<Direction> height = ReadDirection(sides->height, MeasureMessage::TheHeight);
    if (!height)
        return Failed(height.refusal());

    const Length::Unit callers =
        unit == MeasureUnit::Inches ? Length::Unit::Inches : Length::Unit::Millimetres;
    messages::Result<SmallestMeasure> w = Smallest(*width, *height, callers);
    if (!w)
        return Failed(w.refusal());
    messages::Result<SmallestMeasure> h = Smallest(*height, *width, callers);
    if (!h)
        return Failed(h.refusal());
    OpeningParse parse;
    parse.widthMeasures = int(width->measures.size());
    parse.widthUsed = w->used;
    parse.heightMeasures = int(height->measures.size());
    parse.heightUsed = h->used;
    parse.measuresNote = MeasuresNote(parse.widthMeasures, w->length.text, parse.heightMeasures,
                                      h->length.text);
    Opening opening;
    opening.width = (*std::move(w)).length;
    opening.height = (*std::move(h)).length;
    opening.widthMm = ToDouble(*MillimetresOf(opening.width, 0));
    opening.heightMm = ToDouble(*MillimetresOf(opening.height, 0));
    parse.opening = std::move(opening);
    return parse;
}

DiagonalsParse ParseDiagonals(std::string_view text, MeasureUnit unit)
{
    auto failed = [](messages::Message error) { return DiagonalsParse{std::nullopt, std::move(error)}; };
    const messages::Result<std::string> plain = Plain(text, MeasureMessage::TheDiagonals, ExpectedDiagonals);
    if (!plain)
        return failed(plain.refusal());
    const std::string_view all = Trimmed(*plain);
    if (all.empty())
        return failed(messages::Message(ExpectedDiagonals));
    const std::vector<std::string_view> texts = Measures(all);
    if (texts.size() != 2)
        return failed(messages::Message(MeasureMessage::TwoDiagonalsExpected, ExpectedDiagonals)
                          .with("count", std::to_string(texts.size())));
    const MeasureMessage names[] = {MeasureMessage::FirstDiagonal, MeasureMessage::SecondDiagonal};
    const Length::Unit callers =
        unit == MeasureUnit::Inches ? Length::Unit::Inches : Length::Unit::Millimetres;
    std::optional<MeasuredLength> measured[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const messages::Result<Length> length = LengthReader(texts[i], names[i], ExpectedDiagonals).read();
        if (!length)
            return failed(length.refusal());
        // A bare length is in the measurement's unit, whatever the other says.
        messages::Result<MeasuredLength> one = Measured(
            *length, length->unit == Length::Unit::Unstated ? callers : length->unit, names[i]);
        if (!one)
            return failed(one.refusal());
        measured[i] = std::move(*one);
    }
    return {Diagonals{std::move(*measured[0]), std::move(*measured[1])}, {}};
}

ToleranceParse ParseTolerance(std::string_view text)
{
    auto failed = [](messages::Message error) { return ToleranceParse{std::nullopt, std::move(error)}; };
    const messages::Result<std::string> plain = Plain(text, MeasureMessage::TheTolerance, ExpectedTolerance);
    if (!plain)
        return failed(plain.refusal());
    const std::string_view all = Trimmed(*plain);
    if (all.empty())
        return failed(messages::Message(ExpectedTolerance));
    // The reader of one size of an opening, held to millimetres.
    const messages::Result<Length> length =
        LengthReader(all, MeasureMessage::TheTolerance, ExpectedTolerance).read();
    if (!length)
        return failed(length.refusal());
    if (length->unit != Length::Unit::Unstated && length->unit != Length::Unit::Millimetres)
        return failed(messages::Message(MeasureMessage::ToleranceNotMillimetres, ExpectedTolerance));
    if (length->magnitude > Fraction{Wide(MaxToleranceMm), 1})
        return failed(messages::Message(MeasureMessage::ToleranceTooLarge, ExpectedTolerance));
    return {ToDouble(length->magnitude), {}};
}

} // namespace measure

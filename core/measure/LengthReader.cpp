#include "measure/LengthReader.h"

#include "support/Text.h"

namespace measure::reading {
namespace {

using support::IsDigit;
using support::IsLetter;
using support::Lower;
using support::Quoted;
using support::Trimmed;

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

// Reads one measure from printable ASCII.
class LengthReader
{
public:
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

} // namespace

messages::Result<Length> ReadLength(std::string_view text, MeasureMessage name, MeasureMessage expected)
{
    return LengthReader(text, name, expected).read();
}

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

namespace {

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

} // namespace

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

} // namespace measure::reading

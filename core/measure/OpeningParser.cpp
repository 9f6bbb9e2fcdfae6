// Reading a measured opening and a tolerance as people type them, on a tape
// measure's terms: millimetres, inches with fractions, feet and inches as the
// catalogue writes them. Every refusal says what was expected; nothing is
// guessed, so a text either means one opening or none. Each step gives back
// its value or the message that refuses it (Result), nothing else.
#include "measure/OpeningParser.h"

#include "measure/Diagonals.h"
#include "measure/LengthReader.h"
#include "measure/TypedText.h"

#include "measure/MeasureMessages.h"
#include "messages/Result.h"
#include "support/Text.h"
#include "support/Utf8.h"

#include <cstdint>
#include <vector>

namespace measure {
namespace {

using namespace reading;
using support::IsDigit;
using support::IsLetter;
using support::Lower;
using support::Quoted;
using support::Trimmed;

// The hint that follows a message about the form of what was typed.
constexpr MeasureMessage Expected = MeasureMessage::HowToTypeOpening;
constexpr MeasureMessage ExpectedTolerance = MeasureMessage::HowToTypeTolerance;
constexpr MeasureMessage ExpectedDiagonals = MeasureMessage::HowToTypeDiagonals;

OpeningParse Failed(messages::Message error)
{
    OpeningParse parse;
    parse.error = std::move(error);
    return parse;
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
        messages::Result<Length> one = ReadLength(all, MeasureMessage::TheOpening, Expected);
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
        messages::Result<Length> length = ReadLength(text, name, Expected);
        if (!length)
            return std::move(length).refusal();
        direction.measures.push_back(*length);
    }
    return direction;
}

} // namespace

std::optional<MeasuredLength> ReadMarkedLength(std::string_view text)
{
    const messages::Result<std::string> plain = Normalise(text, Expected);
    if (!plain)
        return std::nullopt;
    const messages::Result<Length> length = ReadLength(*plain, MeasureMessage::TheWidth, Expected);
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
        const messages::Result<Length> length = ReadLength(texts[i], names[i], ExpectedDiagonals);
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
        ReadLength(all, MeasureMessage::TheTolerance, ExpectedTolerance);
    if (!length)
        return failed(length.refusal());
    if (length->unit != Length::Unit::Unstated && length->unit != Length::Unit::Millimetres)
        return failed(messages::Message(MeasureMessage::ToleranceNotMillimetres, ExpectedTolerance));
    if (length->magnitude > Fraction{Wide(MaxToleranceMm), 1})
        return failed(messages::Message(MeasureMessage::ToleranceTooLarge, ExpectedTolerance));
    return {ToDouble(length->magnitude), {}};
}

} // namespace measure

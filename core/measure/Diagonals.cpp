// Squareness from the two diagonals, in exact fractions: a quarter of an
// inch is exactly 6.35 mm, and a difference of exactly the allowance is
// still square, which a rounded double could tip either way.
#include "measure/Diagonals.h"

#include "measure/MeasureMessages.h"
#include "support/Text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace measure {
namespace {

using support::Quoted;

// A length in mm as a person reads it: to a tenth, no trailing ".0".
// Written by hand so that no C locale a toolkit may set changes it.
std::string MillimetreText(double mm)
{
    // Rounds to whole tenths first: 12.04 gives 120 and "12 mm", 12.3 gives 123 and "12.3 mm". The
    // value must not be negative, or the remainder would bring a second minus sign.
    const long long tenths = std::llround(mm * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + " mm";
}

// Inches as a tape reads them: "84 1/2 in", "84 in".
std::string InchText(const Fraction &inches)
{
    // 169/2 gives 84 and a rest of 1, so "84 1/2 in". The fraction must come in reduced, as it is
    // printed with the denominator it has.
    const Wide whole = inches.numerator / inches.denominator;
    const Wide rest = inches.numerator % inches.denominator;
    std::string text = std::to_string(static_cast<long long>(whole));
    if (rest != 0)
        text += " " + std::to_string(static_cast<long long>(rest)) + "/" +
                std::to_string(static_cast<long long>(inches.denominator));
    return text + " in";
}

// The unit counts only with a positive denominator; any other length is treated as not typed in
// inches.
bool TypedInInches(const MeasuredLength &length)
{
    return length.denominator > 0 && length.unit == MeasureUnit::Inches;
}

// Turns a missing result into a default Fraction so that callers can calculate without a check.
// Sides pass their stored mm figure as the fallback; diagonals pass 0.
Fraction Millimetres(const MeasuredLength &length, double fallbackMm)
{
    return MillimetresOf(length, fallbackMm).value_or(Fraction{});
}

} // namespace

std::optional<double> OutOfSquareMm(const Diagonals &diagonals)
{
    const Fraction difference =
        Absolute(Millimetres(diagonals.first, 0) - Millimetres(diagonals.second, 0));
    const bool inches = TypedInInches(diagonals.first) && TypedInInches(diagonals.second);
    // 127/20 is exactly 6.35. So 60 1/4 and 60 1/2 in pass, while 1530 and 1542 mm differ by 12
    // and do not. One diagonal in inches and one in mm get the 6 mm allowance. Keep these figures
    // in step with the header's constants and the limit texts in OutOfSquareWarning.
    const Fraction allowance = inches ? Fraction{127, 20} : Fraction{6, 1};
    if (difference <= allowance)
        return std::nullopt;
    return ToDouble(difference);
}

messages::Message OutOfSquareWarning(const Diagonals &diagonals, double differenceMm)
{
    const bool inches = TypedInInches(diagonals.first) && TypedInInches(diagonals.second);
    std::string difference = MillimetreText(differenceMm);
    // Drops the three characters of " mm", so it depends on how MillimetreText ends its text.
    difference.resize(difference.size() - 3); // the template says the unit
    return messages::Message(MeasureMessage::OutOfSquare)
        .with("difference", difference)
        .with("limit", inches ? "1/4 in" : "6 mm");
}

// Both bounds are inclusive: for 900 x 1500 mm a diagonal from 1500 to 2400 passes. The first
// diagonal is checked first and only the first problem found is returned.
messages::Message DiagonalsProblem(const Diagonals &diagonals, const Opening &measured)
{
    const Fraction width = Millimetres(measured.width, measured.widthMm);
    const Fraction height = Millimetres(measured.height, measured.heightMm);
    const bool widthLonger = width >= height;
    const Fraction &longer = widthLonger ? width : height;
    const MeasuredLength &longerSide = widthLonger ? measured.width : measured.height;
    const Fraction sides = width + height;

    const MeasureMessage names[] = {MeasureMessage::FirstDiagonal, MeasureMessage::SecondDiagonal};
    const MeasuredLength *lengths[] = {&diagonals.first, &diagonals.second};
    for (std::size_t i = 0; i < 2; ++i) {
        const Fraction diagonal = Millimetres(*lengths[i], 0);
        if (diagonal < longer)
            return messages::Message(MeasureMessage::DiagonalShorterThanSide)
                .with("name", messages::Message(names[i]))
                .with("diagonal", Quoted(lengths[i]->text))
                .with("side", longerSide.text.empty() ? MillimetreText(ToDouble(longer))
                                                      : Quoted(longerSide.text));
        if (diagonal > sides) {
            const bool inches = TypedInInches(measured.width) && TypedInInches(measured.height);
            // Adds the sides in inches, not by converting the mm sum back: 73/2 + 241/4 is 774/8,
            // reduced to 387/4, shown as "96 3/4 in". Widening a factor before each product keeps
            // the multiplication in Wide.
            const std::string together =
                inches ? InchText(Reduced(Wide(measured.width.numerator) *
                                                          measured.height.denominator +
                                                      Wide(measured.height.numerator) *
                                                          measured.width.denominator,
                                                  Wide(measured.width.denominator) *
                                                      measured.height.denominator))
                       : MillimetreText(ToDouble(sides));
            return messages::Message(MeasureMessage::DiagonalLongerThanSides)
                .with("name", messages::Message(names[i]))
                .with("diagonal", Quoted(lengths[i]->text))
                .with("sides", together);
        }
    }
    // A default message stands for no problem.
    return {};
}

} // namespace measure

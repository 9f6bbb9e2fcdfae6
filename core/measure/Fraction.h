// Exact numbers for measuring: a length in millimetres or inches as a
// fraction. Typed lengths are decimals of a millimetre or fractions and
// decimals of an inch, and an inch is exactly 25.4 mm, so every one of them
// is a fraction; comparing fractions never rounds a sixteenth of an inch
// away or makes an exact fit miss by a last binary digit.
#pragma once

#include <compare>
#include <optional>

namespace measure {

// Wide enough for the cross products of two lengths' fractions: the
// parsers keep numerators and denominators far below 2^63.
__extension__ typedef __int128 Wide;

struct Fraction
{
    Wide numerator = 0;
    Wide denominator = 1; // > 0
};

// numerator / denominator in lowest terms, the sign on the numerator;
// denominator != 0.
Fraction Reduced(Wide numerator, Wide denominator);

Fraction operator+(const Fraction &a, const Fraction &b);
Fraction operator-(const Fraction &a, const Fraction &b);
// By value, whatever the terms: 1/2 == 2/4.
std::strong_ordering operator<=>(const Fraction &a, const Fraction &b);
bool operator==(const Fraction &a, const Fraction &b);

Fraction Absolute(const Fraction &a);
// The nearest double: both parts stay below 2^53 for every length the
// parsers hand out, so each converts exactly and the division rounds once.
double ToDouble(const Fraction &a);

// A length in millimetres to the micrometre, for values that come as
// doubles (an opening built by hand, a tolerance); nullopt for NaN and for
// anything beyond 1 km, which no parser hands out.
std::optional<Fraction> FromDouble(double mm);

} // namespace measure

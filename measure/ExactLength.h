// Exact lengths for the fit rule, inside the catalogue library: a number
// as a fraction, lengths in millimetres. Typed lengths are decimals of a millimetre or
// fractions and decimals of an inch, and an inch is exactly 25.4 mm, so
// every one of them is a fraction; comparing fractions never rounds a
// sixteenth of an inch away or makes an exact fit miss by a last binary digit.
#pragma once

#include "measure/Fit.h"

#include <optional>
#include <string_view>

namespace catalogue::detail {

// Wide enough for the cross products of two lengths' fractions: the
// parsers keep numerators and denominators far below 2^63.
__extension__ typedef __int128 Wide;

// An exact number, a length in millimetres unless said otherwise.
struct Fraction
{
    Wide numerator = 0;
    Wide denominator = 1; // > 0
};

Fraction Reduced(Wide numerator, Wide denominator);
Fraction Difference(const Fraction &a, const Fraction &b); // a - b
Fraction Sum(const Fraction &a, const Fraction &b);
int Compare(const Fraction &a, const Fraction &b); // -1, 0 or 1 as a <, =, > b
Fraction Absolute(const Fraction &a);
double ToDouble(const Fraction &a);

// A length in millimetres to the micrometre, for values that come as
// doubles (an opening built by hand, a tolerance); nullopt for NaN and for
// anything beyond 1 km, which no parser hands out.
std::optional<Fraction> FromDouble(double mm);

// A typed length in millimetres; one not typed (denominator 0) from its
// millimetres, to the micrometre.
std::optional<Fraction> MillimetresOf(const MeasuredLength &length, double fallbackMm);

// One length of a stored feet-and-inches text ("2'-6 1/2\"", "5'- 4\"")
// when it says its own unit; nullopt for a bare number such as the bay
// rows' "4", which may mean feet or inches.
std::optional<MeasuredLength> ReadMarkedLength(std::string_view text);

} // namespace catalogue::detail

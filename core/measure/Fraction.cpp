/*
 * Does exact arithmetic on fractions by cross-multiplying; sums, differences and converted doubles
 * pass through Reduced, so they come out in lowest terms with the positive denominator the
 * comparison relies on.
 */
#include "measure/Fraction.h"

#include <cmath>

namespace measure {
namespace {

Wide Gcd(Wide a, Wide b)
{
    if (a < 0)
        a = -a;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r < 0 ? -r : r;
    }
    return a;
}

} // namespace

Fraction Reduced(Wide numerator, Wide denominator)
{
    if (denominator < 0)
        numerator = -numerator, denominator = -denominator;
    // A zero numerator makes the denominator the divisor, so 0/8 becomes 0/1.
    const Wide divisor = Gcd(numerator, denominator);
    if (divisor > 1)
        numerator /= divisor, denominator /= divisor;
    return {numerator, denominator};
}

Fraction operator+(const Fraction &a, const Fraction &b)
{
    return Reduced(a.numerator * b.denominator + b.numerator * a.denominator,
                   a.denominator * b.denominator);
}

Fraction operator-(const Fraction &a, const Fraction &b)
{
    return Reduced(a.numerator * b.denominator - b.numerator * a.denominator,
                   a.denominator * b.denominator);
}

std::strong_ordering operator<=>(const Fraction &a, const Fraction &b)
{
    // Cross-multiplying keeps the order only because both denominators are positive: 5/8 against
    // 2/3 compares 15 with 16.
    const Wide left = a.numerator * b.denominator;
    const Wide right = b.numerator * a.denominator;
    return left < right ? std::strong_ordering::less
           : left > right ? std::strong_ordering::greater
                          : std::strong_ordering::equal;
}

bool operator==(const Fraction &a, const Fraction &b)
{
    return (a <=> b) == 0;
}

Fraction Absolute(const Fraction &a)
{
    return {a.numerator < 0 ? -a.numerator : a.numerator, a.denominator};
}

double ToDouble(const Fraction &a)
{
    return double(a.numerator) / double(a.denominator);
}

std::optional<Fraction> FromDouble(double mm)
{
    // The negated test also turns away NaN, for which <= is false, before llround sees it.
    if (!(std::abs(mm) <= 1e6))
        return std::nullopt;
    // 25.4 becomes 25400000/1000000, reduced to 127/5.
    return Reduced(Wide(std::llround(mm * 1e6)), 1000000);
}

} // namespace measure

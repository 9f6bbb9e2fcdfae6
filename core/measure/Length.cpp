/*
 * Turns a measured length into exact millimetres without passing a typed one through a double.
 */
#include "measure/Length.h"

namespace measure {

std::optional<Fraction> MillimetresOf(const MeasuredLength &length, double fallbackMm)
{
    if (length.denominator <= 0)
        return FromDouble(fallbackMm);
    // 73/2 inches becomes 18542/20, reduced to 9271/10 mm.
    if (length.unit == MeasureUnit::Inches)
        return Reduced(Wide(length.numerator) * 254, Wide(length.denominator) * 10);
    return Reduced(length.numerator, length.denominator);
}

} // namespace measure

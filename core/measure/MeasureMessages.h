// The codes of what measuring has to say: a refused measurement, the hint
// on how to type one, which of several measures was used, what the fit
// search found. Worded in MeasureMessageTable.cpp.
#pragma once

#include "messages/Message.h"

#include <cstdint>

namespace measure {

enum class MeasureMessage : std::uint16_t {
    // Words that other messages name.
    TheWidth,
    TheHeight,
    TheTolerance,
    TheOpening,
    TheText,
    Widths,
    Heights,
    AnotherWidth,
    AnotherHeight,
    AWidth,
    AHeight,
    TheDiagonals,
    FirstDiagonal,
    SecondDiagonal,

    // Reading a measured opening or a tolerance.
    HowToTypeOpening,
    HowToTypeTolerance,
    ControlCharacterInText,
    TextNotUtf8,
    UnexpectedCharacter,
    LengthMissing,
    LengthNegative,
    InchesAfterFeetMissing,
    InchesAfterFeetTooMany,
    FractionNotBelowOne,
    FractionMalformed,
    FractionNotOnTape,
    FractionTooFine,
    DecimalPointWithoutDigits,
    MisplacedComma,
    TooManyDecimals,
    UnexpectedInLength,
    OverTenMetres,
    OverTenMetresAsMillimetres,
    OverTenMetresAsInches,
    OverTenMetresMaybeMillimetres,
    LengthNotPositive,
    InputTooLong,
    OneSeparatorExpected,
    HeightAfterHExpected,
    TooManyMeasures,
    NoUnitBesideFeet,
    BothDirectionsExpected,
    ToleranceNotMillimetres,
    ToleranceTooLarge,
    SmallestWidthUsed,
    SmallestHeightUsed,
    SmallestWidthAndHeightUsed,

    // Reading and judging an opening's two diagonals.
    HowToTypeDiagonals,
    TwoDiagonalsExpected,
    DiagonalShorterThanSide,
    DiagonalLongerThanSides,
    OutOfSquare,

    // Answering which sizes fit.
    FiguresDisagree,
    SwappedFitsOne,
    SwappedFitsMany,
};

const messages::Wording &WordingOf(MeasureMessage id);
// Every code's wording, in code order, for the tables' tests.
std::span<const messages::Wording> MeasureWordings();

} // namespace measure

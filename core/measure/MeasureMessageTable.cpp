// The wording of measuring's messages, English and Korean side by side.
// Values go in braces; "{name:이/가}" puts the particle that fits the value
// after it. Korean follows the glossary in docs/glossary.md.
#include "measure/MeasureMessages.h"

#include <array>
#include <iterator>

namespace measure {
namespace {

// One row per MeasureMessage, in the order the enum declares them, because WordingOf uses the
// code's number as the row index. TheWidth is 0 and takes the first row; LengthMissing is 19 and
// takes the twentieth. A new code therefore goes in at the same place in the enum and here. A row
// holds the code, the English, the Korean and, when the text has braces, the values it expects
// with their kinds. Being constexpr, the table can be checked by the assertions below while
// compiling.
constexpr messages::Wording Table[] = {
    {MeasureMessage::TheWidth, "width", "폭"},
    {MeasureMessage::TheHeight, "height", "높이"},
    {MeasureMessage::TheTolerance, "tolerance", "허용 여유"},
    {MeasureMessage::TheOpening, "opening", "개구부"},
    {MeasureMessage::TheText, "text", "입력"},
    {MeasureMessage::Widths, "widths", "폭"},
    {MeasureMessage::Heights, "heights", "높이"},
    {MeasureMessage::AnotherWidth, "another width", "다른 폭"},
    {MeasureMessage::AnotherHeight, "another height", "다른 높이"},
    {MeasureMessage::AWidth, "a width", "폭"},
    {MeasureMessage::AHeight, "a height", "높이"},
    {MeasureMessage::TheDiagonals, "diagonals", "대각선"},
    {MeasureMessage::FirstDiagonal, "first diagonal", "첫째 대각선"},
    {MeasureMessage::SecondDiagonal, "second diagonal", "둘째 대각선"},
    {MeasureMessage::HowToTypeOpening,
     "Type the opening as width x height, e.g. 36 1/2 x 48, 927 x 1219 mm or 3'-0 1/2\" x 4'-0\".",
     "개구부는 폭 x 높이로 적으십시오. 예: 36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\"."},
    {MeasureMessage::HowToTypeTolerance, "Type the tolerance in millimetres, e.g. 25 or 12.5.",
     "허용 여유는 밀리미터로 적으십시오. 예: 25, 12.5."},
    {MeasureMessage::ControlCharacterInText, "The text holds a control character.",
     "입력에 제어 문자가 들어 있습니다."},
    {MeasureMessage::TextNotUtf8, "The text is not valid UTF-8.",
     "입력이 올바른 UTF-8 텍스트가 아닙니다."},
    {MeasureMessage::UnexpectedCharacter, "Unexpected {character}.",
     "{character} 문자는 읽을 수 없습니다.",
     {messages::value::Text("character")}},
    {MeasureMessage::LengthMissing, "The {name} is missing.", "{name:이/가} 없습니다.",
     {messages::value::Word("name")}},
    {MeasureMessage::LengthNegative, "The {name} cannot be negative.",
     "{name:은/는} 음수일 수 없습니다.",
     {messages::value::Word("name")}},
    {MeasureMessage::InchesAfterFeetMissing,
     "Expected inches after the feet of the {name}, as in 3'-0 1/2\".",
     "{name}의 피트 뒤에 인치를 적으십시오(예: 3'-0 1/2\").",
     {messages::value::Word("name")}},
    {MeasureMessage::InchesAfterFeetTooMany,
     "The inches after the feet of the {name} must be less than 12, as in 3'-11 1/2\"; or give all "
     "of it in inches.",
     "{name}의 피트 뒤 인치는 12보다 작아야 합니다(예: 3'-11 1/2\"). 아니면 모두 인치로 "
     "적으십시오.",
     {messages::value::Word("name")}},
    {MeasureMessage::FractionNotBelowOne,
     "The fraction in the {name} must be less than 1, as in 36 1/2.",
     "{name}의 분수는 1보다 작아야 합니다(예: 36 1/2).",
     {messages::value::Word("name")}},
    {MeasureMessage::FractionMalformed,
     "A fraction in the {name} takes whole numbers above and a number other than 0 below the line, "
     "as in 36 1/2.",
     "{name}의 분수는 분자와 분모가 정수이고 분모가 0이 아니어야 합니다(예: 36 1/2).",
     {messages::value::Word("name")}},
    {MeasureMessage::FractionNotOnTape,
     "{typed} in the {name} is no fraction of an inch a tape shows (halves, quarters ... 64ths); "
     "for several measures put blanks around the /, as in {before} / {after}.",
     "{name}의 {typed:은/는} 줄자의 인치 눈금(1/2, 1/4 … 1/64)이 아닙니다. 여러 번 잰 치수라면 / "
     "앞뒤를 띄어 적으십시오(예: {before} / {after}).",
     {messages::value::Word("name"), messages::value::Measure("typed"), messages::value::Number("before"), messages::value::Number("after")}},
    {MeasureMessage::FractionTooFine,
     "A fraction in the {name} goes no finer than 1/{limit}, as in 36 1/2.",
     "{name}의 분수는 1/{limit}보다 잘게 적을 수 없습니다(예: 36 1/2).",
     {messages::value::Word("name"), messages::value::Number("limit")}},
    {MeasureMessage::DecimalPointWithoutDigits,
     "Expected digits after the decimal point in the {name}, as in 36.5.",
     "{name}의 소수점 뒤에 숫자를 적으십시오(예: 36.5).",
     {messages::value::Word("name")}},
    {MeasureMessage::MisplacedComma,
     "Misplaced comma in {typed}: commas group thousands, as in 1,219; decimals take a point, as "
     "in 12.5.",
     "{typed}의 쉼표 위치가 잘못되었습니다. 쉼표는 천 단위를 나눌 때만 쓰고(예: 1,219) 소수는 "
     "점으로 "
     "적으십시오(예: 12.5).",
     {messages::value::Measure("typed")}},
    {MeasureMessage::TooManyDecimals, "The {name} has more than {limit} decimals.",
     "{name}의 소수 자릿수가 {limit}자리를 넘습니다.",
     {messages::value::Word("name"), messages::value::Number("limit")}},
    {MeasureMessage::UnexpectedInLength, "Unexpected {typed} in the {name}.",
     "{name}에 읽을 수 없는 부분이 있습니다: {typed}.",
     {messages::value::Word("name"), messages::value::Text("typed")}},
    {MeasureMessage::OverTenMetres, "The {name} {typed} is over 10 m.",
     "{name} {typed:은/는} 10 m를 넘습니다.",
     {messages::value::Word("name"), messages::value::Measure("typed")}},
    {MeasureMessage::OverTenMetresAsMillimetres,
     "The {name} {typed} is over 10 m when read as millimetres.",
     "{name} {typed:은/는} 밀리미터로 읽으면 10 m를 넘습니다.",
     {messages::value::Word("name"), messages::value::Measure("typed")}},
    {MeasureMessage::OverTenMetresAsInches, "The {name} {typed} is over 10 m when read as inches.",
     "{name} {typed:은/는} 인치로 읽으면 10 m를 넘습니다.",
     {messages::value::Word("name"), messages::value::Measure("typed")}},
    {MeasureMessage::OverTenMetresMaybeMillimetres,
     "The {name} {typed} is over 10 m when read as inches. In millimetres it would be {number} mm: "
     "choose millimetres, or write mm after the numbers, as in 927 x 1219 mm.",
     "{name} {typed:은/는} 인치로 읽으면 10 m를 넘습니다. 밀리미터라면 {number} mm입니다. 단위를 "
     "밀리미터로 고르거나 숫자 뒤에 mm를 적으십시오(예: 927 x 1219 mm).",
     {messages::value::Word("name"), messages::value::Measure("typed"), messages::value::Number("number")}},
    {MeasureMessage::LengthNotPositive, "The {name} must be more than 0.",
     "{name:은/는} 0보다 커야 합니다.",
     {messages::value::Word("name")}},
    {MeasureMessage::InputTooLong, "The {name} is too long (over {limit} characters).",
     "{name:이/가} 너무 깁니다({limit}자 초과).",
     {messages::value::Word("name"), messages::value::Number("limit")}},
    {MeasureMessage::OneSeparatorExpected, "Expected one x, between the width and the height.",
     "폭과 높이 사이에 x를 하나만 적으십시오."},
    {MeasureMessage::HeightAfterHExpected, "Expected the height after an H, as in W900 H1200.",
     "H 뒤에 높이를 적으십시오(예: W900 H1200)."},
    {MeasureMessage::TooManyMeasures,
     "Expected at most {limit} {names}, separated by /, as in 36 1/2 / 36 3/8 / 36 5/8 x 48 / 47 "
     "7/8.",
     "{names:은/는} / 로 나누어 {limit}개까지 적을 수 있습니다(예: 36 1/2 / 36 3/8 / 36 5/8 x 48 / "
     "47 7/8).",
     {messages::value::Number("limit"), messages::value::Word("names")}},
    {MeasureMessage::NoUnitBesideFeet,
     "The {name} {typed} has no unit beside {beside} in feet and inches: mark it ' for feet or \" "
     "for inches.",
     "{name} {typed}에 단위가 없는데 {beside:은/는} 피트·인치로 적혀 있습니다. 피트면 ', 인치면 "
     "\"를 "
     "붙이십시오.",
     {messages::value::Word("name"), messages::value::Measure("typed"), messages::value::Word("beside")}},
    {MeasureMessage::BothDirectionsExpected,
     "Expected both the width and the height, with an x between them.",
     "폭과 높이를 모두 적고 그 사이에 x를 넣으십시오."},
    {MeasureMessage::ToleranceNotMillimetres, "The tolerance is in millimetres.",
     "허용 여유의 단위는 밀리미터입니다."},
    {MeasureMessage::ToleranceTooLarge, "The tolerance is over 1,000 mm.",
     "허용 여유가 1,000 mm를 넘습니다."},
    {MeasureMessage::SmallestWidthUsed, "Smallest of {count} widths used: {width}.",
     "폭 {count}개 중 가장 작은 {width:을/를} 썼습니다.",
     {messages::value::Number("count"), messages::value::Measure("width")}},
    {MeasureMessage::SmallestHeightUsed, "Smallest of {count} heights used: {height}.",
     "높이 {count}개 중 가장 작은 {height:을/를} 썼습니다.",
     {messages::value::Number("count"), messages::value::Measure("height")}},
    {MeasureMessage::SmallestWidthAndHeightUsed,
     "Smallest of {widths} widths used: {width}; smallest of {heights} heights used: {height}.",
     "폭 {widths}개 중 가장 작은 {width:을/를}, 높이 {heights}개 중 가장 작은 {height:을/를} "
     "썼습니다.",
     {messages::value::Number("widths"), messages::value::Measure("width"), messages::value::Number("heights"), messages::value::Measure("height")}},
    {MeasureMessage::HowToTypeDiagonals,
     "Type the two diagonals with / between them, e.g. 60 1/4 / 60 1/2 or 1530 / 1542.",
     "대각선 두 개를 사이에 / 기호를 넣어 적으십시오. 예: 60 1/4 / 60 1/2, 1530 / 1542."},
    {MeasureMessage::TwoDiagonalsExpected, "Expected exactly two diagonals, found {count}.",
     "대각선은 꼭 두 개를 적어야 하는데 {count}개를 적었습니다.",
     {messages::value::Number("count")}},
    {MeasureMessage::DiagonalShorterThanSide,
     "The {name} ({diagonal}) is shorter than the longer side ({side}): a diagonal is always "
     "longer, so one of them is mistyped.",
     "{name}({diagonal})이 긴 변({side})보다 짧습니다. 대각선은 언제나 더 길므로 어느 한 값을 잘못 "
     "적었습니다.",
     {messages::value::Word("name"), messages::value::Measure("diagonal"), messages::value::Measure("side")}},
    {MeasureMessage::DiagonalLongerThanSides,
     "The {name} ({diagonal}) is longer than the width and the height together ({sides}): one of "
     "them is mistyped.",
     "{name}({diagonal})이 폭과 높이의 합({sides})보다 깁니다. 어느 한 값을 잘못 적었습니다.",
     {messages::value::Word("name"), messages::value::Measure("diagonal"), messages::value::Measure("sides")}},
    {MeasureMessage::OutOfSquare,
     "out of square: the diagonals differ by {difference} mm, more than {limit}; have the framing "
     "corrected before ordering",
     "직각이 맞지 않습니다. 대각선 차이가 {difference} mm로 {limit}보다 큽니다. 발주 전에 개구부를 "
     "바로잡으십시오",
     {messages::value::Number("difference"), messages::value::Measure("limit")}},
    {MeasureMessage::FiguresDisagree,
     "the two catalogue figures for this size differ by {difference} mm: confirm with the "
     "distributor",
     "이 규격의 카탈로그 치수 두 개가 {difference} mm 다릅니다. 대리점에 확인하십시오",
     {messages::value::Number("difference")}},
    {MeasureMessage::SwappedFitsOne, "width comes first: {swapped} fits 1 size",
     "폭을 먼저 적습니다. {swapped:으로/로} 적으면 규격 1개가 맞습니다",
     {messages::value::Measure("swapped")}},
    {MeasureMessage::SwappedFitsMany, "width comes first: {swapped} fits {count} sizes",
     "폭을 먼저 적습니다. {swapped:으로/로} 적으면 규격 {count}개가 맞습니다",
     {messages::value::Measure("swapped"), messages::value::Number("count")}},
};

// The row count serves as the "nothing found" answer: indexes run from 0 to std::size(Table) - 1,
// so a result equal to the size names no row, and any other result stops the build. WordingOf
// relies on this, since it looks up by position and never compares the code stored in the row. Two
// rows exchanged by mistake would otherwise put one message's words under another's code, and a
// brace misspelt in one language would show up only when that message was worded.
static_assert(messages::FirstFaultyRow(Table) == std::size(Table),
              "every code in order, its braces closed, its values declared and in both languages");

// Korean templates whose particle follows a name or a text as typed, whose
// last sound the particle rule can only guess: none, and a template that puts
// one there fails to compile. Word such a template so that no particle
// follows the value ("{unit} 단위는"), rather than list it here.
constexpr std::array<MeasureMessage, 0> ParticleAfterTypedText{};
// With an empty list, no row may be excused. The kind a row declares for a value decides what its
// Korean may do: Word and Measure values carry particles in many rows, as in "{name:이/가}" and
// "{typed:은/는}", while Text values carry none. UnexpectedCharacter puts the fixed noun 문자 after
// its value and lets the particle follow that; UnexpectedInLength sets its value last, after a
// colon. Changing a kind from Measure to Text can therefore break the build although the wording
// stays the same. The list is a std::array because C++ has no built-in array of length zero.
static_assert(messages::FirstUnlistedParticle(Table, std::span<const MeasureMessage>(ParticleAfterTypedText)) ==
                  std::size(Table),
              "a particle after a name or a text only where listed");

} // namespace

// Looks the wording up by position in constant time, without searching. The reference points into
// the constant table, which lasts as long as the program, so a caller may keep it and has nothing
// to free. The id must be one of the enum's declared codes: a number cast to MeasureMessage from
// elsewhere has no row to match, and there is no fallback wording for it. Table is local to this
// file, so other files reach it through this function and MeasureWordings.
const messages::Wording &WordingOf(MeasureMessage id)
{
    // The cast is needed because a scoped enum does not turn into an index by itself. The codes
    // carry no explicit numbers, so they count up from 0 without gaps, just as the rows do:
    // HowToTypeOpening follows fourteen words, numbered 0 to 13, and so reads Table[14]. Giving a
    // code a number of its own would break this match. The index is not checked here; the
    // assertion on row order is what makes it fit.
    return Table[static_cast<std::size_t>(id)];
}

// Gives the whole table as a read-only view, so position i in the span is the wording of the code
// numbered i, the same row WordingOf returns for it. The span owns nothing and copies no rows; it
// stays valid for the life of the program because the table is a constant with static storage.
std::span<const messages::Wording> MeasureWordings()
{
    // The array converts to a span that takes its length from the array's type, so an added row is
    // included without a count to update here.
    return Table;
}

} // namespace measure

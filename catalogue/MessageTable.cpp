// The wording of every message, English and Korean side by side. Values go in
// braces; "{name:이/가}" puts the particle that fits the value after it.
// Korean follows the glossary in translations/glossary.md.
#include "catalogue/Message.h"

#include <array>

namespace catalogue {
namespace {

// One row of the table: a code and its template in each language. Rows are filled by position, and
// the two templates have the same type, so swapping them in a row compiles and makes each language
// speak the other. A further language needs a field here, a text in every row and a choice in
// Template().
struct Wording
{
    // Not used to find a row, since Template() goes by position. It is there so that InCodeOrder()
    // can prove at compile time that the position is right.
    MessageId id;
    // The names in braces must be the ones the message's builder passes to with(). Articles belong
    // to the template or to the word put in, not to both: "The {name} is missing." takes TheWidth,
    // which is plain "width", and so reads "The width is missing."
    std::string_view english;
    // Uses the same value names as the English, though often in another order: HeaderCellDiffers
    // puts {found} first in English and {expected} first in Korean. In a particle pair the form
    // that follows a final consonant stands first, so "{name:이/가} 없습니다." with "폭" reads "폭이 없습니다."
    std::string_view korean;
};

// Rows stand in the order of MessageId, because a code's number is its index here; a new code
// needs its row at the same place. Messages that follow a place, such as "is empty" after "column
// Mark: ", start in lower case and have no full stop. Where a text is split over several literals
// the compiler joins them as they are, so the blank between two words must be inside one of the
// pieces. Limits written into the wording, such as 10 m or 1,000 mm, are not values and have to be
// changed by hand in both languages.
constexpr Wording Table[] = {
    {MessageId::None, "", ""},

    {MessageId::TheWidth, "width", "폭"},
    {MessageId::TheHeight, "height", "높이"},
    {MessageId::TheTolerance, "tolerance", "허용 여유"},
    {MessageId::TheOpening, "opening", "개구부"},
    {MessageId::TheText, "text", "입력"},
    {MessageId::Widths, "widths", "폭"},
    {MessageId::Heights, "heights", "높이"},
    {MessageId::AnotherWidth, "another width", "다른 폭"},
    {MessageId::AnotherHeight, "another height", "다른 높이"},
    {MessageId::AWidth, "a width", "폭"},
    {MessageId::AHeight, "a height", "높이"},
    {MessageId::TheDiagonals, "diagonals", "대각선"},
    {MessageId::FirstDiagonal, "first diagonal", "첫째 대각선"},
    {MessageId::SecondDiagonal, "second diagonal", "둘째 대각선"},

    {MessageId::HowToTypeOpening,
     "Type the opening as width x height, e.g. 36 1/2 x 48, 927 x 1219 mm or 3'-0 1/2\" x 4'-0\".",
     "개구부는 폭 x 높이로 적으십시오. 예: 36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\"."},
    {MessageId::HowToTypeTolerance, "Type the tolerance in millimetres, e.g. 25 or 12.5.",
     "허용 여유는 밀리미터로 적으십시오. 예: 25, 12.5."},
    {MessageId::ControlCharacterInText, "The text holds a control character.",
     "입력에 제어 문자가 들어 있습니다."},
    {MessageId::TextNotUtf8, "The text is not valid UTF-8.",
     "입력이 올바른 UTF-8 텍스트가 아닙니다."},
    {MessageId::UnexpectedCharacter, "Unexpected {character}.",
     "{character:은/는} 읽을 수 없는 문자입니다."},
    {MessageId::LengthMissing, "The {name} is missing.", "{name:이/가} 없습니다."},
    {MessageId::LengthNegative, "The {name} cannot be negative.",
     "{name:은/는} 음수일 수 없습니다."},
    {MessageId::InchesAfterFeetMissing,
     "Expected inches after the feet of the {name}, as in 3'-0 1/2\".",
     "{name}의 피트 뒤에 인치를 적으십시오(예: 3'-0 1/2\")."},
    {MessageId::InchesAfterFeetTooMany,
     "The inches after the feet of the {name} must be less than 12, as in 3'-11 1/2\"; or give all "
     "of it in inches.",
     "{name}의 피트 뒤 인치는 12보다 작아야 합니다(예: 3'-11 1/2\"). 아니면 모두 인치로 "
     "적으십시오."},
    {MessageId::FractionNotBelowOne,
     "The fraction in the {name} must be less than 1, as in 36 1/2.",
     "{name}의 분수는 1보다 작아야 합니다(예: 36 1/2)."},
    {MessageId::FractionMalformed,
     "A fraction in the {name} takes whole numbers above and a number other than 0 below the line, "
     "as in 36 1/2.",
     "{name}의 분수는 분자와 분모가 정수이고 분모가 0이 아니어야 합니다(예: 36 1/2)."},
    {MessageId::FractionNotOnTape,
     "{typed} in the {name} is no fraction of an inch a tape shows (halves, quarters ... 64ths); "
     "for several measures put blanks around the /, as in {before} / {after}.",
     "{name}의 {typed:은/는} 줄자의 인치 눈금(1/2, 1/4 … 1/64)이 아닙니다. 여러 번 잰 치수라면 / "
     "앞뒤를 띄어 적으십시오(예: {before} / {after})."},
    {MessageId::FractionTooFine,
     "A fraction in the {name} goes no finer than 1/{limit}, as in 36 1/2.",
     "{name}의 분수는 1/{limit}보다 잘게 적을 수 없습니다(예: 36 1/2)."},
    {MessageId::DecimalPointWithoutDigits,
     "Expected digits after the decimal point in the {name}, as in 36.5.",
     "{name}의 소수점 뒤에 숫자를 적으십시오(예: 36.5)."},
    {MessageId::MisplacedComma,
     "Misplaced comma in {typed}: commas group thousands, as in 1,219; decimals take a point, as "
     "in 12.5.",
     "{typed}의 쉼표 위치가 잘못되었습니다. 쉼표는 천 단위를 나눌 때만 쓰고(예: 1,219) 소수는 "
     "점으로 "
     "적으십시오(예: 12.5)."},
    {MessageId::TooManyDecimals, "The {name} has more than {limit} decimals.",
     "{name}의 소수 자릿수가 {limit}자리를 넘습니다."},
    {MessageId::UnexpectedInLength, "Unexpected {typed} in the {name}.",
     "{name}에 읽을 수 없는 {typed:이/가} 있습니다."},
    {MessageId::OverTenMetres, "The {name} {typed} is over 10 m.",
     "{name} {typed:은/는} 10 m를 넘습니다."},
    {MessageId::OverTenMetresAsMillimetres,
     "The {name} {typed} is over 10 m when read as millimetres.",
     "{name} {typed:은/는} 밀리미터로 읽으면 10 m를 넘습니다."},
    {MessageId::OverTenMetresAsInches, "The {name} {typed} is over 10 m when read as inches.",
     "{name} {typed:은/는} 인치로 읽으면 10 m를 넘습니다."},
    {MessageId::OverTenMetresMaybeMillimetres,
     "The {name} {typed} is over 10 m when read as inches. In millimetres it would be {number} mm: "
     "choose millimetres, or write mm after the numbers, as in 927 x 1219 mm.",
     "{name} {typed:은/는} 인치로 읽으면 10 m를 넘습니다. 밀리미터라면 {number} mm입니다. 단위를 "
     "밀리미터로 고르거나 숫자 뒤에 mm를 적으십시오(예: 927 x 1219 mm)."},
    {MessageId::LengthNotPositive, "The {name} must be more than 0.",
     "{name:은/는} 0보다 커야 합니다."},
    {MessageId::InputTooLong, "The {name} is too long (over {limit} characters).",
     "{name:이/가} 너무 깁니다({limit}자 초과)."},
    {MessageId::OneSeparatorExpected, "Expected one x, between the width and the height.",
     "폭과 높이 사이에 x를 하나만 적으십시오."},
    {MessageId::HeightAfterHExpected, "Expected the height after an H, as in W900 H1200.",
     "H 뒤에 높이를 적으십시오(예: W900 H1200)."},
    {MessageId::TooManyMeasures,
     "Expected at most {limit} {names}, separated by /, as in 36 1/2 / 36 3/8 / 36 5/8 x 48 / 47 "
     "7/8.",
     "{names:은/는} / 로 나누어 {limit}개까지 적을 수 있습니다(예: 36 1/2 / 36 3/8 / 36 5/8 x 48 / "
     "47 7/8)."},
    {MessageId::NoUnitBesideFeet,
     "The {name} {typed} has no unit beside {beside} in feet and inches: mark it ' for feet or \" "
     "for inches.",
     "{name} {typed}에 단위가 없는데 {beside:은/는} 피트·인치로 적혀 있습니다. 피트면 ', 인치면 "
     "\"를 "
     "붙이십시오."},
    {MessageId::BothDirectionsExpected,
     "Expected both the width and the height, with an x between them.",
     "폭과 높이를 모두, 사이에 x를 넣어 적으십시오."},
    {MessageId::ToleranceNotMillimetres, "The tolerance is in millimetres.",
     "허용 여유의 단위는 밀리미터입니다."},
    {MessageId::ToleranceTooLarge, "The tolerance is over 1,000 mm.",
     "허용 여유가 1,000 mm를 넘습니다."},
    {MessageId::SmallestWidthUsed, "Smallest of {count} widths used: {width}.",
     "폭 {count}개 중 가장 작은 {width:을/를} 썼습니다."},
    {MessageId::SmallestHeightUsed, "Smallest of {count} heights used: {height}.",
     "높이 {count}개 중 가장 작은 {height:을/를} 썼습니다."},
    {MessageId::SmallestWidthAndHeightUsed,
     "Smallest of {widths} widths used: {width}; smallest of {heights} heights used: {height}.",
     "폭 {widths}개 중 가장 작은 {width:을/를}, 높이 {heights}개 중 가장 작은 {height:을/를} "
     "썼습니다."},
    {MessageId::HowToTypeDiagonals,
     "Type the two diagonals with / between them, e.g. 60 1/4 / 60 1/2 or 1530 / 1542.",
     "대각선 두 개를 사이에 / 기호를 넣어 적으십시오. 예: 60 1/4 / 60 1/2, 1530 / 1542."},
    {MessageId::TwoDiagonalsExpected, "Expected exactly two diagonals, found {count}.",
     "대각선은 꼭 두 개를 적어야 하는데 {count}개를 적었습니다."},
    {MessageId::DiagonalShorterThanSide,
     "The {name} ({diagonal}) is shorter than the longer side ({side}): a diagonal is always "
     "longer, so one of them is mistyped.",
     "{name}({diagonal})이 긴 변({side})보다 짧습니다. 대각선은 언제나 더 길므로 어느 한 값을 잘못 "
     "적었습니다."},
    {MessageId::DiagonalLongerThanSides,
     "The {name} ({diagonal}) is longer than the width and the height together ({sides}): one of "
     "them is mistyped.",
     "{name}({diagonal})이 폭과 높이의 합({sides})보다 깁니다. 어느 한 값을 잘못 적었습니다."},

    {MessageId::FiguresDisagree,
     "the two catalogue figures for this size differ by {difference} mm: confirm with the "
     "distributor",
     "이 규격의 카탈로그 치수 두 개가 {difference} mm 다릅니다. 대리점에 확인하십시오"},
    {MessageId::SwappedFitsOne, "width comes first: {swapped} fits 1 size",
     "폭을 먼저 적습니다. {swapped:으로/로} 적으면 규격 1개가 맞습니다"},
    {MessageId::SwappedFitsMany, "width comes first: {swapped} fits {count} sizes",
     "폭을 먼저 적습니다. {swapped:으로/로} 적으면 규격 {count}개가 맞습니다"},

    {MessageId::FieldEmpty, "is empty", "비어 있습니다"},
    {MessageId::FieldControlCharacter, "holds a control character", "제어 문자가 들어 있습니다"},
    {MessageId::FieldNotOneLine, "must be one line", "한 줄로 적어야 합니다"},
    {MessageId::QuantityOutOfRange, "must be a whole number from {min} to {max}",
     "{min}에서 {max} 사이의 정수여야 합니다"},
    {MessageId::UnknownUnit, "{unit} is not a unit: use in or mm",
     "{unit:은/는} 단위가 아닙니다. in 또는 mm를 쓰십시오"},
    {MessageId::UnknownLine, "{line} is not a product line of the catalogue",
     "{line:은/는} 카탈로그에 있는 브랜드가 아닙니다"},
    {MessageId::UnknownType, "{type} is not a type of {line}",
     "{type:은/는} {line}의 종류가 아닙니다"},
    {MessageId::UnknownSize, "{size} is not a size of {line} {type}",
     "{size:은/는} {line} {type}의 규격이 아닙니다"},
    {MessageId::SizeIncomplete, "is empty: a size needs its product line, type and size",
     "비어 있습니다. 규격을 정하려면 브랜드, 종류, 규격이 모두 있어야 합니다"},
    {MessageId::DuplicateMarkOfLine, "{mark} is already the mark of line {line}",
     "{mark:은/는} 이미 {line}행의 부호입니다"},
    {MessageId::DuplicateMarkInJob, "{mark} is the mark of another opening too",
     "{mark:은/는} 다른 개구부의 부호이기도 합니다"},

    {MessageId::NoSizeChosen, "no size chosen yet", "아직 규격을 고르지 않았습니다"},
    {MessageId::NoRoughOpeningListed, "the catalogue lists no rough opening for this size",
     "카탈로그에 이 규격의 개구부 치수가 없습니다"},
    {MessageId::SizeWider, "the size is {by} mm wider than the measured opening",
     "규격이 실측 개구부보다 {by} mm 넓습니다"},
    {MessageId::SizeHigher, "the size is {by} mm higher than the measured opening",
     "규격이 실측 개구부보다 {by} mm 높습니다"},
    {MessageId::WidthGapOverTolerance,
     "the size leaves a {gap} mm gap in width, more than {tolerance} mm",
     "폭 여유가 {gap} mm로 {tolerance} mm보다 큽니다"},
    {MessageId::HeightGapOverTolerance,
     "the size leaves a {gap} mm gap in height, more than {tolerance} mm",
     "높이 여유가 {gap} mm로 {tolerance} mm보다 큽니다"},
    {MessageId::OutOfSquare,
     "out of square: the diagonals differ by {difference} mm, more than {limit}; have the framing "
     "corrected before ordering",
     "직각이 맞지 않습니다. 대각선 차이가 {difference} mm로 {limit}보다 큽니다. 발주 전에 개구부를 "
     "바로잡으십시오"},

    {MessageId::FileTooLarge, "the file is over {size}", "파일이 {size:을/를} 넘습니다"},
    {MessageId::FileNotUtf8, "the text is not UTF-8 (save the file as \"CSV UTF-8\")",
     "텍스트가 UTF-8이 아닙니다(파일을 \"CSV UTF-8\"로 저장하십시오)"},
    {MessageId::FileEmpty, "the file is empty: a job file starts with its header row",
     "파일이 비어 있습니다. 현장 파일은 머리글 행으로 시작합니다"},
    {MessageId::HeaderCellDiffers, "the header row says {found} where the job file has {expected}",
     "머리글 행에 {expected} 대신 {found:이/가} 있습니다"},
    {MessageId::HeaderEndsEarly, "the header row ends before {expected}",
     "머리글 행이 {expected} 앞에서 끝납니다"},
    {MessageId::HeaderTooLong, "the header row has {found} columns, the job file {expected}",
     "머리글 행의 열이 {found}개이지만 현장 파일은 {expected}개입니다"},
    {MessageId::HeaderUnknownColumn, "the header row names a column {found} the job file has not",
     "머리글 행의 {found} 열은 현장 파일에 없는 열입니다"},
    {MessageId::HeaderColumnTwice, "the header row names the column {column} twice",
     "머리글 행에 {column} 열이 두 번 있습니다"},
    {MessageId::HeaderLacksColumn, "the header row has no column {expected}",
     "머리글 행에 {expected} 열이 없습니다"},
    {MessageId::QuoteInsideField, "a quote inside a field that does not start with one",
     "따옴표로 시작하지 않는 필드 안에 따옴표가 있습니다"},
    {MessageId::TextAfterQuote,
     "text after the closing quote (a quote inside a quoted field is written twice)",
     "닫는 따옴표 뒤에 글자가 있습니다(따옴표로 묶은 필드 안의 따옴표는 두 번 적습니다)"},
    {MessageId::QuoteNeverClosed, "the quoted field is never closed",
     "따옴표로 묶은 필드가 닫히지 않았습니다"},
    {MessageId::FieldCount,
     "the row has {found} fields, the header {expected} (at least {fewest} are needed)",
     "행의 필드가 {found}개이고 머리글은 {expected}개입니다(최소 {fewest}개 필요)"},
    {MessageId::RowDisagrees,
     "{found} differs from {first} on line {line}: a job file holds one job",
     "{found:이/가} {line}행의 {first:과/와} 다릅니다. 현장 파일에는 현장 하나만 담습니다"},
    {MessageId::NoOpenings, "the file holds no openings", "파일에 개구부가 없습니다"},
    {MessageId::TooManyOpenings, "the file holds more than {limit} openings",
     "파일의 개구부가 {limit}개를 넘습니다"},
    {MessageId::DerivedDiffers, "the file says {found}, the catalogue \u201c{catalogue}\u201d",
     "파일에는 {found}, 카탈로그에는 \u201c{catalogue}\u201d라고 적혀 있습니다"},
    {MessageId::ConvertedFromCp949,
     "The file was not UTF-8: it was read as Korean Windows text (CP949) and converted.",
     "파일이 UTF-8이 아니어서 한국어 Windows 텍스트(CP949)로 읽어 변환했습니다."},
    {MessageId::NothingToExport, "a job without openings cannot be exported",
     "개구부가 없는 현장은 내보낼 수 없습니다"},
    {MessageId::TooManyToExport, "a job of more than {limit} openings cannot be exported",
     "개구부가 {limit}개를 넘는 현장은 내보낼 수 없습니다"},
    {MessageId::ExportTooLarge, "the job file would be over {size}",
     "현장 파일이 {size:을/를} 넘게 됩니다"},
    {MessageId::AtLine, "line {line}: {problem}", "{line}행: {problem}"},
    {MessageId::AtCell, "line {line}, column {column}: {problem}",
     "{line}행 {column} 열: {problem}"},
    {MessageId::InColumn, "column {column}: {problem}", "{column} 열: {problem}"},
    {MessageId::AtOpening, "opening {number}, column {column}: {problem}",
     "{number}번째 개구부 {column} 열: {problem}"},

    {MessageId::MergeOtherJob, "the file holds the job {found}, not {job}",
     "이 파일은 현장 {job}의 파일이 아니라 현장 {found}의 파일입니다"},
    {MessageId::MergeOtherSite, "the file's site {found} differs from the job's site {site}",
     "파일의 현장 주소({found})가 현장의 주소({site})와 다릅니다"},
    {MessageId::MergeRenamed, "mark {mark} is already in the job: the opening becomes {renamed}",
     "부호 {mark}: 현장에 이미 있는 부호여서 새 부호는 {renamed}입니다"},
    {MessageId::MergeIdentical,
     "mark {mark} is the same opening as {existing} of the job, every field alike: left out",
     "부호 {mark}: 현장의 개구부(부호 {existing})와 모든 항목이 같아 넣지 않았습니다"},
};

// Count stands last in MessageId, so its number is the number of codes before it, None included.
// The array takes its size from its rows, so without this check a code added without a row would
// go unnoticed by the compiler. The comparison finds a missing or surplus row but not which one,
// and it says nothing about order; that is left to the check below.
static_assert(std::size(Table) == std::size_t(MessageId::Count), "one wording for every code");

// Walks the table at compile time and compares each row's code with its index. This finds what the
// count cannot: two rows exchanged, or one code listed twice while another is left out, both of
// which keep the number of rows right.
constexpr bool InCodeOrder()
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        // The cast turns the index back into the code with that number, which works because the
        // enumerators have no values of their own and count up from None = 0. So row 1 must be
        // TheWidth and row 2 TheHeight. One row out of place is enough to fail.
        if (Table[i].id != MessageId(i))
            return false;
    }
    return true;
}
// Together with the count above, this is what lets Template() index the table without a search.
// Both checks look at codes alone, never at the wording: a misspelt value name or a template in
// the wrong language still compiles.
static_assert(InCodeOrder(), "the table lists the codes in their order");

} // namespace

// Looks a template up by taking the code's number as the row index, so the cost is the same for
// every code. The result is the raw template with its braces; putting the values in is the work of
// Say(). The view points into string literals and stays valid for the whole run, so callers may
// keep it without copying. As the table is constexpr, this can also be called while other static
// objects are still being set up.
std::string_view Template(MessageId id, Language language)
{
    // MessageId is an unsigned 16-bit type, so the index cannot be negative and one upper bound is
    // enough to check it.
    const std::size_t index = std::size_t(id);
    // Catches Count, whose number equals the number of rows and so lies one past the end, and any
    // larger number cast to MessageId. The answer is then an empty view whose data() is null, so
    // it must not be handed on as a C string.
    if (index >= std::size(Table))
        return {};
    // Korean is the only language tested for, and everything else falls to English. A language
    // added to the enum would therefore be answered in English, without a compiler error, until it
    // gets its own case here.
    return language == Language::Korean ? Table[index].korean : Table[index].english;
}

} // namespace catalogue

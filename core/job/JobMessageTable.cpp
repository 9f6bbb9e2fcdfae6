// The wording of the job's messages, English and Korean side by side.
// Values go in braces; "{name:이/가}" puts the particle that fits the value
// after it. Korean follows the glossary in docs/glossary.md.
#include "job/JobMessages.h"

#include <array>
#include <iterator>

namespace job {
namespace {

constexpr messages::Wording Table[] = {
    {JobMessage::FieldEmpty, "is empty", "비어 있습니다"},
    {JobMessage::FieldControlCharacter, "holds a control character", "제어 문자가 들어 있습니다"},
    {JobMessage::FieldNotOneLine, "must be one line", "한 줄로 적어야 합니다"},
    {JobMessage::QuantityOutOfRange, "must be a whole number from {min} to {max}",
     "{min}에서 {max} 사이의 정수여야 합니다",
     {messages::value::Number("min"), messages::value::Number("max")}},
    {JobMessage::UnknownUnit, "{unit} is not a unit: use in or mm",
     "{unit} 단위는 쓸 수 없습니다. in 또는 mm를 쓰십시오",
     {messages::value::Text("unit")}},
    {JobMessage::UnknownLine, "{line} is not a product line of the catalogue",
     "카탈로그에 {line} 브랜드가 없습니다",
     {messages::value::Name("line")}},
    {JobMessage::UnknownType, "{type} is not a type of {line}",
     "{line} 브랜드에 {type} 종류가 없습니다",
     {messages::value::Name("type"), messages::value::Name("line")}},
    {JobMessage::UnknownSize, "{size} is not a size of {line} {type}",
     "{line} {type} 종류에 {size} 규격이 없습니다",
     {messages::value::Text("size"), messages::value::Name("line"), messages::value::Name("type")}},
    {JobMessage::SizeIncomplete, "is empty: a size needs its product line, type and size",
     "비어 있습니다. 규격을 정하려면 브랜드, 종류, 규격이 모두 있어야 합니다"},
    {JobMessage::DuplicateMarkOfLine, "{mark} is already the mark of line {line}",
     "{mark} 부호는 이미 {line}행에 있습니다",
     {messages::value::Code("mark"), messages::value::Number("line")}},
    {JobMessage::DuplicateMarkInJob, "{mark} is the mark of another opening too",
     "{mark} 부호는 다른 개구부에도 있습니다",
     {messages::value::Code("mark")}},
    {JobMessage::NoSizeChosen, "no size chosen yet", "규격 미정"},
    {JobMessage::NoRoughOpeningListed, "the catalogue lists no rough opening for this size",
     "카탈로그에 이 규격의 개구부 치수가 없습니다"},
    {JobMessage::SizeWider, "the size is {by} mm wider than the measured opening",
     "규격이 실측 개구부보다 {by} mm 넓습니다",
     {messages::value::Number("by")}},
    {JobMessage::SizeHigher, "the size is {by} mm higher than the measured opening",
     "규격이 실측 개구부보다 {by} mm 높습니다",
     {messages::value::Number("by")}},
    {JobMessage::WidthGapOverTolerance,
     "the size leaves a {gap} mm gap in width, more than {tolerance} mm",
     "폭 여유가 {gap} mm로 {tolerance} mm보다 큽니다",
     {messages::value::Number("gap"), messages::value::Number("tolerance")}},
    {JobMessage::HeightGapOverTolerance,
     "the size leaves a {gap} mm gap in height, more than {tolerance} mm",
     "높이 여유가 {gap} mm로 {tolerance} mm보다 큽니다",
     {messages::value::Number("gap"), messages::value::Number("tolerance")}},
    {JobMessage::FileTooLarge, "the file is over {size}", "파일이 {size:을/를} 넘습니다",
     {messages::value::Number("size")}},
    // Each spreadsheet names its UTF-8 CSV differently: the menu texts of the
    // common ones, as each shows them in the person's language.
    {JobMessage::FileNotUtf8,
     "the text is not UTF-8: save the file again choosing the UTF-8 CSV type in the save dialog, "
     "e.g. \"CSV UTF-8 (Comma delimited)\", or \"Text CSV\" with the character set \"Unicode "
     "(UTF-8)\"",
     "텍스트가 UTF-8이 아닙니다. 저장 대화 상자에서 UTF-8 CSV 형식을 골라 파일을 다시 "
     "저장하십시오(예: \"CSV UTF-8(쉼표로 분리)\", 또는 \"텍스트 CSV\"를 고르고 문자 집합은 "
     "\"유니코드 (UTF-8)\")"},
    {JobMessage::FileEmpty, "the file is empty: a job file starts with its header row",
     "파일이 비어 있습니다. 현장 파일은 머리글 행으로 시작합니다"},
    {JobMessage::HeaderCellDiffers, "the header row says {found} where the job file has {expected}",
     "머리글 행에 {expected} 열 대신 {found} 열이 있습니다",
     {messages::value::Text("found"), messages::value::Name("expected")}},
    {JobMessage::HeaderCellHidesOne,
     "the header row says {found}, which looks like {expected} but holds an invisible character "
     "{characters}: type the column's name again",
     "머리글 행의 {found} 열은 {expected} 열과 똑같아 보이지만 눈에 보이지 않는 "
     "문자({characters})가 들어 있습니다. 열 이름을 다시 입력하십시오",
     {messages::value::Text("found"), messages::value::Name("expected"), messages::value::Text("characters")}},
    {JobMessage::HeaderCellHidesSome,
     "the header row says {found}, which looks like {expected} but holds invisible characters "
     "{characters}: type the column's name again",
     "머리글 행의 {found} 열은 {expected} 열과 똑같아 보이지만 눈에 보이지 않는 "
     "문자({characters})가 들어 있습니다. 열 이름을 다시 입력하십시오",
     {messages::value::Text("found"), messages::value::Name("expected"), messages::value::Text("characters")}},
    {JobMessage::HeaderEndsEarly, "the header row ends before {expected}",
     "머리글 행이 {expected} 열 앞에서 끝납니다",
     {messages::value::Name("expected")}},
    {JobMessage::HeaderTooLong, "the header row has {found} columns, the job file {expected}",
     "머리글 행의 열이 {found}개이지만 현장 파일은 {expected}개입니다",
     {messages::value::Number("found"), messages::value::Number("expected")}},
    // The columns past the job file's are empty: a spreadsheet filled the
    // header out to its longest row, one whose cells it split.
    {JobMessage::HeaderSplitBySpreadsheet,
     "the header row has {found} columns, the job file {expected}, and the extra ones have no "
     "name: a spreadsheet's CSV import may have split cells at semicolons or tabs; open the job "
     "file again with only Comma ticked as the separator (untick Semicolon and Tab)",
     "머리글 행의 열이 {found}개이지만 현장 파일은 {expected}개이고, 남는 열에는 이름이 없습니다. "
     "스프레드시트가 CSV를 가져올 때 세미콜론이나 탭에서도 셀을 나누었을 수 있습니다. "
     "구분 기호에서 세미콜론과 탭은 선택을 해제하고 쉼표만 선택한 채 현장 파일을 다시 여십시오",
     {messages::value::Number("found"), messages::value::Number("expected")}},
    {JobMessage::HeaderUnknownColumn, "the header row names a column {found} the job file has not",
     "머리글 행의 {found} 열은 현장 파일에 없는 열입니다",
     {messages::value::Text("found")}},
    {JobMessage::HeaderColumnTwice, "the header row names the column {column} twice",
     "머리글 행에 {column} 열이 두 번 있습니다",
     {messages::value::Name("column")}},
    {JobMessage::HeaderLacksColumn, "the header row has no column {expected}",
     "머리글 행에 {expected} 열이 없습니다",
     {messages::value::Name("expected")}},
    {JobMessage::QuoteInsideField, "a quote inside a field that does not start with one",
     "따옴표로 시작하지 않는 필드 안에 따옴표가 있습니다"},
    {JobMessage::TextAfterQuote,
     "text after the closing quote (a quote inside a quoted field is written twice)",
     "닫는 따옴표 뒤에 글자가 있습니다(따옴표로 묶은 필드 안의 따옴표는 두 번 적습니다)"},
    {JobMessage::QuoteNeverClosed, "the quoted field is never closed",
     "따옴표로 묶은 필드가 닫히지 않았습니다"},
    {JobMessage::FieldCount,
     "the row has {found} fields, the header {expected} (at least {fewest} are needed)",
     "행의 필드가 {found}개이고 머리글은 {expected}개입니다(최소 {fewest}개 필요)",
     {messages::value::Number("found"), messages::value::Number("expected"), messages::value::Number("fewest")}},
    {JobMessage::RowSplitBySpreadsheet,
     "the row has {found} fields, the header {expected}: a spreadsheet's CSV import may have "
     "split cells at semicolons or tabs; open the job file again with only Comma ticked as the "
     "separator (untick Semicolon and Tab)",
     "행의 필드가 {found}개이고 머리글은 {expected}개입니다. 스프레드시트가 CSV를 가져올 때 "
     "세미콜론이나 탭에서도 셀을 나누었을 수 있습니다. 구분 기호에서 세미콜론과 탭은 선택을 "
     "해제하고 쉼표만 선택한 채 현장 파일을 다시 여십시오",
     {messages::value::Number("found"), messages::value::Number("expected")}},
    {JobMessage::RowDisagrees,
     "{found} differs from {first} on line {line}: a job file holds one job",
     "{line}행에는 {first}, 이 행에는 {found}라고 적혀 있습니다. 현장 파일에는 현장 하나만 "
     "담습니다",
     {messages::value::Name("found"), messages::value::Name("first"), messages::value::Number("line")}},
    {JobMessage::NoOpenings, "the file holds no openings", "파일에 개구부가 없습니다"},
    {JobMessage::TooManyOpenings, "the file holds more than {limit} openings",
     "파일의 개구부가 {limit}개를 넘습니다",
     {messages::value::Number("limit")}},
    {JobMessage::DerivedDiffers, "the file says {found}, the catalogue \u201c{catalogue}\u201d",
     "파일에는 {found}, 카탈로그에는 \u201c{catalogue}\u201d라고 적혀 있습니다",
     {messages::value::Text("found"), messages::value::Text("catalogue")}},
    {JobMessage::ConvertedFromCp949,
     "The file was not UTF-8: it was read as Korean Windows text (CP949) and converted.",
     "파일이 UTF-8이 아니어서 한국어 Windows 텍스트(CP949)로 읽어 변환했습니다."},
    {JobMessage::NothingToExport, "a job without openings cannot be exported",
     "개구부가 없는 현장은 내보낼 수 없습니다"},
    {JobMessage::TooManyToExport, "a job of more than {limit} openings cannot be exported",
     "개구부가 {limit}개를 넘는 현장은 내보낼 수 없습니다",
     {messages::value::Number("limit")}},
    {JobMessage::ExportTooLarge, "the job file would be over {size}",
     "현장 파일이 {size:을/를} 넘게 됩니다",
     {messages::value::Number("size")}},
    {JobMessage::AtLine, "line {line}: {problem}", "{line}행: {problem}",
     {messages::value::Number("line"), messages::value::Word("problem")}},
    {JobMessage::AtCell, "line {line}, column {column}: {problem}",
     "{line}행 {column} 열: {problem}",
     {messages::value::Number("line"), messages::value::Name("column"), messages::value::Word("problem")}},
    {JobMessage::InColumn, "column {column}: {problem}", "{column} 열: {problem}",
     {messages::value::Name("column"), messages::value::Word("problem")}},
    {JobMessage::AtOpening, "opening {number}, column {column}: {problem}",
     "{number}번째 개구부 {column} 열: {problem}",
     {messages::value::Number("number"), messages::value::Name("column"), messages::value::Word("problem")}},
    {JobMessage::MergeOtherJob, "the file holds the job {found}, not {job}",
     "이 파일은 현장 {job}의 파일이 아니라 현장 {found}의 파일입니다",
     {messages::value::Name("found"), messages::value::Name("job")}},
    {JobMessage::MergeOtherSite, "the file's site {found} differs from the job's site {site}",
     "파일의 현장 주소({found})가 현장의 주소({site})와 다릅니다",
     {messages::value::Name("found"), messages::value::Name("site")}},
    {JobMessage::MergeRenamed, "mark {mark} is already in the job: the opening becomes {renamed}",
     "부호 {mark}: 현장에 이미 있는 부호여서 새 부호는 {renamed}입니다",
     {messages::value::Code("mark"), messages::value::Code("renamed")}},
    {JobMessage::MergeIdentical,
     "mark {mark} is the same opening as {existing} of the job, every field alike: left out",
     "부호 {mark}: 현장의 개구부(부호 {existing})와 모든 항목이 같아 넣지 않았습니다",
     {messages::value::Code("mark"), messages::value::Code("existing")}},
};

// FirstFaultyRow gives the index of the first row that breaks a rule, and the table's length when
// none does, so the build stops on a bad row instead of a person meeting a wrong or half-filled
// message. Swapping the first two rows, for example, puts FieldControlCharacter at index 0, where
// FieldEmpty belongs, and the comparison fails. It can run here only because Table is constexpr,
// so a row has to stay a constant expression. The comparison is with the table's own length: a
// code added at the end of JobMessage needs its row added here in the same change.
static_assert(messages::FirstFaultyRow(Table) == std::size(Table),
              "every code in order, its braces closed, its values declared and in both languages");

// Korean templates whose particle follows a name or a text as typed, whose
// last sound the particle rule can only guess: none, and a template that puts
// one there fails to compile. Word such a template so that no particle
// follows the value ("{mark} 부호는"), rather than list it here.
constexpr std::array<JobMessage, 0> ParticleAfterTypedText{};
// This works like the check above: the index of the first row that puts a particle after a typed
// value without being listed, or the table's length when there is none. FileTooLarge passes with
// "{size:을/를}" because its size is declared as a Number, whereas "{line:이/가}" in UnknownLine would
// fail, its line being a Name. How a value is declared therefore decides the outcome, and changing
// a Number to a Text can stop the build with the wording untouched. The span is written out
// because a template does not deduce its parameter through the conversion from std::array, and
// std::array is used since a plain array cannot have zero elements.
static_assert(messages::FirstUnlistedParticle(Table, std::span<const JobMessage>(ParticleAfterTypedText)) ==
                  std::size(Table),
              "a particle after a name or a text only where listed");

} // namespace

// The wording of one code in both languages, with the values still in braces; filling them in is
// left to whoever uses the row. The reference is to an element of a constant table with static
// storage, so it stays valid for the whole run, needs no copy or release, and can be read from
// several threads at once. Nothing is looked up by text, so rewording a row changes no caller as
// long as its code and its values' names stay the same.
const messages::Wording &WordingOf(JobMessage id)
{
    // The code's number is used as the index directly, without a search: FieldEmpty is row 0 and
    // QuantityOutOfRange row 3. This holds because the first static_assert above keeps the rows in
    // the order of their codes; without it a moved row would silently give another message's text.
    // The index is not checked against the table's length, so id must be one of the codes that
    // have a row, not a number cast to JobMessage from elsewhere.
    return Table[static_cast<std::size_t>(id)];
}

// The whole table as a read-only view, for code that has to go through the rows rather than ask
// for one. The rows come in the order of their codes, so a row's position in the span is also its
// code's number. The span owns nothing: it points into the same static table that WordingOf refers
// to, and so may be kept as long as the program runs.
std::span<const messages::Wording> JobWordings()
{
    // The array converts to a span that takes its length from the array's type, so a row added to
    // the table is included without a count to keep in step.
    return Table;
}

} // namespace job

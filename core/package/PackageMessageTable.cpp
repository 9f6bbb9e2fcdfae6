// The wording of the job package's messages, English and Korean side by
// side. Values go in braces; "{name:이/가}" puts the particle that fits the
// value after it. Korean follows the glossary in docs/glossary.md.
#include "package/PackageMessages.h"

#include <array>
#include <iterator>

namespace package {
namespace {

// A code's number is its row's position, so rows must follow the order of PackageMessage:
// EntryTwice is the fifth code, value 4, and its wording is Table[4]. A row holds the code, the
// English, the Korean and then the values both templates use; a message without values leaves that
// list out. The names in braces must be those given to with() in PackageMessages.cpp: renaming
// {size} here means renaming it in each function that fills it. Values declared as Word take
// another message, as {problem} does in the IndexAtLine and InEntry rows.
constexpr messages::Wording Table[] = {
    {PackageMessage::EntryNameNotText,
     "file {number} of the package: its name is not UTF-8 text or holds a control character",
     "압축 파일 안의 {number}번째 파일: 이름이 UTF-8 텍스트가 아니거나 제어 문자가 들어 있습니다",
     {messages::value::Number("number")}},
    {PackageMessage::EntryAbsolute, "{entry}: the name is an absolute path",
     "{entry}: 파일 이름이 절대 경로입니다",
     {messages::value::Text("entry")}},
    {PackageMessage::EntryWindowsPath, "{entry}: the name holds a backslash or a drive letter",
     "{entry}: 파일 이름에 역슬래시나 드라이브 문자가 있습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::EntryClimbsOut, "{entry}: the name climbs out of its folder with ..",
     "{entry}: 파일 이름의 ..이 폴더 밖을 가리킵니다",
     {messages::value::Text("entry")}},
    {PackageMessage::EntryTwice, "{entry} is in the package more than once",
     "압축 파일에 {entry} 파일이 두 번 이상 있습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::EntryUnknown,
     "{entry} is no part of a job package, which holds the job file, photos.csv and "
     "the folder photos/",
     "{entry} 파일은 현장 압축 파일에 들어갈 수 없습니다. 현장 압축 파일에는 현장 파일, "
     "photos.csv, photos/ 폴더만 들어갑니다",
     {messages::value::Text("entry")}},
    {PackageMessage::PhotoNameNotImage, "{entry}: a photo is a .jpg, .jpeg or .png file",
     "{entry}: 사진은 .jpg, .jpeg, .png 파일이어야 합니다",
     {messages::value::Text("entry")}},
    {PackageMessage::NoJobFile, "the package holds no job file (a .csv beside photos.csv)",
     "압축 파일에 현장 파일(photos.csv 옆의 .csv 파일)이 없습니다"},
    {PackageMessage::JobFileTwice, "{entry} is a second job file: a package holds one job",
     "{entry} 파일은 두 번째 현장 파일입니다. 압축 파일에는 현장 하나만 담습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::NoIndex,
     "the package holds photos but no photos.csv, which ties each photo to its opening",
     "압축 파일에 사진은 있지만 사진마다 개구부를 정해 주는 photos.csv가 없습니다"},
    {PackageMessage::TooManyEntries, "the package holds more than {limit} files",
     "압축 파일 안의 파일이 {limit}개를 넘습니다",
     {messages::value::Number("limit")}},
    {PackageMessage::EntryOverLimit, "{entry} is over {size}",
     "{entry} 파일이 {size:을/를} 넘습니다",
     {messages::value::Text("entry"), messages::value::Number("size")}},
    {PackageMessage::EntryRatio,
     "{entry} would unpack to more than {ratio} times its packed size, as a ZIP bomb does",
     "{entry} 파일은 풀면 압축된 크기의 {ratio}배를 넘습니다(ZIP 폭탄)",
     {messages::value::Text("entry"), messages::value::Number("ratio")}},
    {PackageMessage::PackageOverLimit, "the package is over {size}",
     "압축 파일이 {size:을/를} 넘습니다",
     {messages::value::Number("size")}},
    {PackageMessage::PackageUnpacksOverLimit, "the package's files unpack to more than {size}",
     "압축 파일을 풀면 {size:을/를} 넘습니다",
     {messages::value::Number("size")}},
    {PackageMessage::EntrySizeDiffers,
     "{entry} does not unpack to the {declared} bytes the package's directory says",
     "{entry} 파일을 풀면 압축 파일 목록에 적힌 {declared}바이트가 아닙니다",
     {messages::value::Text("entry"), messages::value::Number("declared")}},
    {PackageMessage::EntryUnreadable,
     "{entry} cannot be unpacked: it is damaged, locked with a password or packed in a way "
     "this program does not read",
     "{entry} 파일을 풀 수 없습니다. 손상되었거나 암호가 걸려 있거나 이 프로그램이 읽지 "
     "못하는 방식으로 압축되었습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::NotAnArchive, "the file is not a ZIP archive, or it is damaged",
     "ZIP 압축 파일이 아니거나 손상된 파일입니다"},
    {PackageMessage::PhotoNotImage, "{entry} is not a JPEG or PNG image",
     "{entry} 파일은 JPEG나 PNG 이미지가 아닙니다",
     {messages::value::Text("entry")}},
    {PackageMessage::IndexNotUtf8, "photos.csv is not UTF-8 text",
     "photos.csv가 UTF-8 텍스트가 아닙니다"},
    {PackageMessage::IndexHeader, "photos.csv does not start with the header row Mark,File",
     "photos.csv가 머리글 행 Mark,File로 시작하지 않습니다"},
    {PackageMessage::IndexAtLine, "photos.csv, line {line}: {problem}",
     "photos.csv {line}행: {problem}",
     {messages::value::Number("line"), messages::value::Word("problem")}},
    {PackageMessage::IndexFieldCount, "a row holds two fields, Mark and File",
     "행에는 Mark와 File 두 필드가 있어야 합니다"},
    {PackageMessage::ListedPhotoMissing, "the package holds no {entry}",
     "압축 파일에 {entry} 파일이 없습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::PhotoListedTwice, "{entry} is listed on line {line} already",
     "{entry} 사진은 이미 {line}행에 있습니다",
     {messages::value::Text("entry"), messages::value::Number("line")}},
    {PackageMessage::PhotoOfNoOpening, "{entry} is of the mark {mark}, which no opening of the job has",
     "{entry} 사진의 부호 {mark}: 현장에 이 부호의 개구부가 없습니다",
     {messages::value::Text("entry"), messages::value::Code("mark")}},
    {PackageMessage::PhotoNotListed,
     "{entry} is not listed in photos.csv, so it is of no opening",
     "{entry} 사진이 photos.csv에 없어 어느 개구부의 사진인지 알 수 없습니다",
     {messages::value::Text("entry")}},
    {PackageMessage::TooManyPhotos, "the opening {mark} has more than {limit} photos",
     "부호 {mark} 개구부의 사진이 {limit}장을 넘습니다",
     {messages::value::Code("mark"), messages::value::Number("limit")}},
    {PackageMessage::InEntry, "{entry}: {problem}", "{entry} 파일: {problem}",
     {messages::value::Text("entry"), messages::value::Word("problem")}},
    {PackageMessage::ExportPhotoOfNoOpening, "photo {number} is of no opening of the job",
     "{number}번째 사진은 현장의 어느 개구부의 사진도 아닙니다",
     {messages::value::Number("number")}},
    {PackageMessage::ExportPhotoNotImage,
     "photo {number} of the opening {mark} is not a JPEG or PNG image",
     "부호 {mark} 개구부의 {number}번째 사진이 JPEG나 PNG 이미지가 아닙니다",
     {messages::value::Code("mark"), messages::value::Number("number")}},
    {PackageMessage::ExportPhotoTooLarge, "photo {number} of the opening {mark} is over {size}",
     "부호 {mark} 개구부의 {number}번째 사진이 {size:을/를} 넘습니다",
     {messages::value::Code("mark"), messages::value::Number("number"), messages::value::Number("size")}},
    {PackageMessage::ExportTooLarge, "the package would be over {size}",
     "압축 파일이 {size:을/를} 넘게 됩니다",
     {messages::value::Number("size")}},
    {PackageMessage::PackingFailed, "the package could not be put together: memory ran out",
     "메모리가 모자라 압축 파일을 만들 수 없습니다"},
    {PackageMessage::SharedPhotoUnmatched,
     "{photo} is not named as this job's photos are shared (such as {example}), so its opening is unknown",
     "{photo} 파일은 이 현장의 사진을 공유할 때 붙는 이름({example} 같은)이 아니어서 어느 개구부의 사진인지 알 수 없습니다",
     {messages::value::Text("photo"), messages::value::Text("example")}},
};

// The function gives the position of the first faulty row, so a result equal to the table's size
// means that none was found. The check runs while compiling: a row put in the wrong place, a brace
// left open or a value missing from one language stops the build instead of showing a person the
// wrong sentence. When adding a message, put its code and its row at the same place in the enum
// and in the table.
static_assert(messages::FirstFaultyRow(Table) == std::size(Table),
              "every code in order, its braces closed, its values declared and in both languages");

// Korean templates whose particle follows a name or a text as typed: none.
// An entry's name is followed by a noun ("{entry} 파일이"), never a particle.
constexpr std::array<PackageMessage, 0> ParticleAfterTypedText{};
// As above, reaching the table's size means no row failed. Particles after numbers are fine, as in
// "{size:을/를}", because size is declared a Number. A row with "{entry:이/가}" would stop the build,
// since entry is a Text, unless its code were put in ParticleAfterTypedText; wording it with a
// noun, as in "{entry} 파일이", avoids the need. The list is a std::array because a plain array
// cannot have zero elements.
static_assert(messages::FirstUnlistedParticle(Table,
                                    std::span<const PackageMessage>(ParticleAfterTypedText)) ==
                  std::size(Table),
              "a particle after a name or a text only where listed");

} // namespace

// Finds a wording by position, without a search, which works because the first assertion above
// holds the rows to code order. The id must be one of the enum's codes, as the index is used
// unchecked. The reference is to the constant table, so it stays valid for the whole run and
// nobody has to free it.
const messages::Wording &WordingOf(PackageMessage id)
{
    // A scoped enum does not turn into an index by itself, hence the cast. NoJobFile, for example,
    // has the value 7 and picks the eighth row.
    return Table[static_cast<std::size_t>(id)];
}

// Gives a view of the table, not a copy, with its length taken from the array, so a new row is
// included without a change here. Element i is the wording of the code with the value i, the same
// order that WordingOf uses.
std::span<const messages::Wording> PackageWordings()
{
    return Table;
}

} // namespace package

/*
 * Checks message wordings in two languages, from the raw templates up to the sentences that the
 * opening, tolerance and job file code produce. Placeholder names are compared between the
 * templates of each id, and Korean particles are checked by putting a chosen value into a message
 * and looking for the value with its particle. The remaining tests cover job files written in one
 * language and read without being told which, and the mapping from locale names to a language.
 */
#include "messages/Message.h"
#include "measure/Fit.h"
#include "job/JobFile.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace catalogue;

namespace {

// Collects what stands between an opening brace and the next colon or closing brace. "{first:과/와}"
// gives "first", so a Korean particle pair does not count as a difference from a plain English
// "{first}". Order and repeats are lost in the set on purpose, as word order differs between the
// languages.
std::set<std::string> Placeholders(std::string_view pattern)
{
    std::set<std::string> names;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t end = pattern.find_first_of(":}", open);
        names.emplace(pattern.substr(open + 1, end - open - 1));
    }
    return names;
}

} // namespace

TEST(MessageTable, EveryCodeHasBothWordingsWithTheSameValues)
{
    // Ids run from 1 to just below Count, so an id added before Count is checked without a change
    // here. Id 0 is left out.
    for (int i = 1; i < int(MessageId::Count); ++i) {
        const std::string_view english = Template(MessageId(i), Language::English);
        const std::string_view korean = Template(MessageId(i), Language::Korean);
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_FALSE(korean.empty()) << i;
        EXPECT_EQ(Placeholders(english), Placeholders(korean)) << english;
        // Hangul in the Korean wording, none in the English one.
        EXPECT_EQ(std::string(english).find("\xea"), std::string::npos) << english;
        EXPECT_NE(korean, english) << english;
    }
}

TEST(MessageTable, KoreanParticleFollowsTheValuesLastSound)
{
    // The particle depends on whether the value, read aloud in Korean, ends in a consonant. "W1"
    // ends in 일, a consonant, and takes 은; "W2" ends in 이, a vowel, and takes 는. Closing quotes
    // are passed over, a fraction goes by its last digit, and a unit goes by its spoken name, so
    // "1,219 mm" takes 를.
    const struct
    {
        const char *value;
        const char *particles; // as a template writes them
        const char *said;
    } cases[] = {
        {"\u201cW1\u201d", "은/는", "\u201cW1\u201d은"},   // 일
        {"\u201cW2\u201d", "은/는", "\u201cW2\u201d는"},   // 이
        {"\u201cW10\u201d", "이/가", "\u201cW10\u201d이"}, // 영
        {"폭", "이/가", "폭이"},
        {"높이", "이/가", "높이가"},
        {"36 3/8", "을/를", "36 3/8을"},                     // 팔
        {"1,219 mm", "을/를", "1,219 mm를"},                 // 밀리미터
        {"1 MB", "을/를", "1 MB를"},                         // 메가바이트
        {"36 1/2 x 48", "으로/로", "36 1/2 x 48로"},         // 팔: ㄹ takes 로
        {"48 x 36", "으로/로", "48 x 36으로"},               // 육
        {"48 x 39", "으로/로", "48 x 39로"},                 // 구
        {"3'-0\" x 4'-0\"", "으로/로", "3'-0\" x 4'-0\"로"}, // 인치
        {"\u201cINTEGRITY\u201d", "은/는", "\u201cINTEGRITY\u201d는"},
        {"\u201cFOAM\u201d", "과/와", "\u201cFOAM\u201d과"}, // 엠
    };
    // Each row needs a template that really contains its particle pair, since the pair is part of
    // the wording and cannot be passed in.
    for (const auto &c : cases) {
        // UnknownUnit's Korean wording starts "{unit:은/는}"; the others are
        // checked through a message whose wording is that value and particle.
        const Message message = Message(MessageId::UnknownUnit).with("unit", c.value);
        const std::string korean = Korean(message);
        // The value opens this wording, so the stricter starts_with also shows that nothing is put
        // before it.
        if (std::string_view(c.particles) == "은/는") {
            EXPECT_TRUE(korean.starts_with(c.said)) << korean;
            continue;
        }
        // Any template with the pair: RowDisagrees ends "{first:과/와}",
        // SmallestWidthUsed "{width:을/를}", SwappedFitsOne "{swapped:으로/로}",
        // NoUnitBesideFeet "{beside:은/는}", HeaderCellDiffers "{found:이/가}".
        const std::string_view pair = c.particles;
        // The last branch takes whatever pair is left, which is 이/가 for the rows above. A row with
        // a new pair needs its own branch, or it would be checked against the wrong template.
        const Message probe =
            pair == "과/와"     ? Message(MessageId::RowDisagrees).with("first", c.value)
            : pair == "을/를"   ? Message(MessageId::SmallestWidthUsed).with("width", c.value)
            : pair == "으로/로" ? Message(MessageId::SwappedFitsOne).with("swapped", c.value)
                                : Message(MessageId::HeaderCellDiffers).with("found", c.value);
        // The value may stand anywhere in these wordings, so the value and particle are searched
        // for as one piece.
        EXPECT_NE(Korean(probe).find(c.said), std::string::npos) << Korean(probe);
    }
}

TEST(MessageTable, KoreanMessagesAsABuilderReadsThem)
{
    const auto in = MeasureUnit::Inches;
    EXPECT_EQ(
        Korean(ParseOpening("36 x wide", in).error),
        "높이에 읽을 수 없는 \u201cwide\u201d가 있습니다. 개구부는 폭 x 높이로 적으십시오. 예: "
        "36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\".");
    EXPECT_EQ(Korean(ParseOpening("36", in).error),
              "폭과 높이를 모두, 사이에 x를 넣어 적으십시오. 개구부는 폭 x 높이로 적으십시오. 예: "
              "36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\".");
    // Read as inches, 927 is 927 x 25.4 = 23,546 mm, well over the 10 m limit. The message names
    // the width, although 1219 would be over it as well.
    EXPECT_EQ(
        Korean(ParseOpening("927 x 1219", in).error),
        "폭 \u201c927\u201d은 인치로 읽으면 10 m를 넘습니다. 밀리미터라면 927 mm입니다. 단위를 "
        "밀리미터로 고르거나 숫자 뒤에 mm를 적으십시오(예: 927 x 1219 mm).");
    // One side in feet and the other bare is refused rather than filled in with the default unit,
    // even though inches are passed as that default.
    EXPECT_EQ(Korean(ParseOpening("3'-0\" x 4", in).error),
              "높이 \u201c4\u201d에 단위가 없는데 폭은 피트·인치로 적혀 있습니다. 피트면 ', 인치면 "
              "\"를 붙이십시오.");
    // A slash with blanks around it separates repeated measurements, while one inside a number
    // makes a fraction. The widths here are 36.5 and 36.375, so the smaller, 36 3/8, is used and
    // the note says so.
    EXPECT_EQ(Korean(ParseOpening("36 1/2 / 36 3/8 x 48", in).measuresNote),
              "폭 2개 중 가장 작은 36 3/8을 썼습니다.");
    EXPECT_EQ(
        Korean(ParseTolerance("1\"").error),
        "허용 여유의 단위는 밀리미터입니다. 허용 여유는 밀리미터로 적으십시오. 예: 25, 12.5.");
    // The difference is shown in whole millimetres, so 54.8 becomes 55.
    EXPECT_EQ(Korean(DisagreementWarning(54.8)),
              "이 규격의 카탈로그 치수 두 개가 55 mm 다릅니다. 대리점에 확인하십시오");

    // A problem inside a place, as the job file reader gives it.
    const JobFileRead read =
        ReadJobFile(std::string(JobFileHeader()) + "\r\nLee,,W1,,36 x 48,cm,1,,,,\r\n");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(English(read.problems[0]), "line 2, column Unit: \u201c"
                                         "cm\u201d is not a unit: use in or mm");
    EXPECT_EQ(Korean(read.problems[0]), "2행 Unit 열: \u201c"
                                        "cm\u201d는 단위가 아닙니다. in 또는 mm를 쓰십시오");
}

TEST(MessageTable, JobFileWarningsReadBackInEitherLanguage)
{
    Job job{"Lee house", "", {}};
    job.openings.push_back({"W1", "", "600 x 457", MeasureUnit::Millimetres, 1,
                            ChosenSize{"WEATHER SEAL", "AWNING", "2016"}, ""});
    const JobFileWrite english = WriteJobFile(job, Language::English);
    const JobFileWrite korean = WriteJobFile(job, Language::Korean);
    // Both writes must have given bytes before they are dereferenced below.
    ASSERT_TRUE(english.bytes && korean.bytes);
    EXPECT_NE(english.bytes->find("the size is 9 mm wider than the measured opening"),
              std::string::npos);
    EXPECT_NE(korean.bytes->find("규격이 실측 개구부보다 9 mm 넓습니다"), std::string::npos);
    // The same job must come back from both files with no warning, which shows that the reader
    // knows its own warning text in each language.
    for (const JobFileWrite *written : {&english, &korean}) {
        const JobFileRead read = ReadJobFile(*written->bytes);
        ASSERT_TRUE(read.job);
        EXPECT_EQ(*read.job, job);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(read.warnings.empty()) << English(read.warnings.front());
    }
    // A warning cell that is neither is reported, in the reader's language.
    std::string edited = *korean.bytes;
    // "9 mm" and "8 mm" are both four bytes, so just the digit changes. The cell then matches
    // neither the Korean nor the English text for this size, and the reader must quote both the
    // cell and what it expected.
    edited.replace(edited.find("9 mm"), 4, "8 mm");
    const JobFileRead read = ReadJobFile(edited);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(
        Korean(read.warnings[0]),
        "2행 Warning 열: 파일에는 \u201c규격이 실측 개구부보다 8 mm 넓습니다\u201d, 카탈로그에는 "
        "\u201c규격이 실측 개구부보다 9 mm 넓습니다\u201d라고 적혀 있습니다");
}

TEST(MessageTable, LanguageCodes)
{
    // A code counts by its language part, so a region or encoding after "-" or "_" makes no
    // difference. "kok" is a language of its own and must not match on its first two letters. "C"
    // and "POSIX" stand for English, and a language without wordings gives nullopt, which leaves
    // the choice to the caller.
    const struct
    {
        const char *code;
        std::optional<Language> language;
    } cases[] = {
        {"ko", Language::Korean},
        {"ko-KR", Language::Korean},
        {"ko_KR.UTF-8", Language::Korean},
        {"en", Language::English},
        {"en-GB", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"de-DE", std::nullopt},
        {"kok", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageOf(c.code), c.language) << c.code;
}

/*
 * Checks the job messages in English and Korean, first as a table of wordings and then as finished
 * sentences. The table test holds the two wordings of a code against each other by their
 * placeholder names. The other tests go through ReadJobFile and WriteJobFile, so a message is
 * followed from the code that raises it to the text a reader sees.
 */
#include "job/JobFile.h"
#include "job/JobMessages.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace catalogue;

namespace {

// Takes the name after each opening brace up to a colon or the closing brace, so "{unit:은/는}" and
// "{unit}" both give "unit". The set drops repeats and order, because the two languages may place
// the same value differently.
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

TEST(JobMessageTable, EveryCodeHasBothWordingsWithTheSameValues)
{
    for (const Wording &wording : JobWordings()) {
        const std::string_view english = wording.in(Language::English);
        const std::string_view korean = wording.in(Language::Korean);
        const int i = wording.code;
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_FALSE(korean.empty()) << i;
        EXPECT_EQ(Placeholders(english), Placeholders(korean)) << english;
        // Hangul in the Korean wording, none in the English one.
        EXPECT_EQ(std::string(english).find("\xea"), std::string::npos) << english;
        EXPECT_NE(korean, english) << english;
    }
}

TEST(JobMessageTable, KoreanMessagesAsABuilderReadsThem)
{
    // A problem inside a place, as the job file reader gives it.
    const JobFileRead read =
        ReadJobFile(std::string(JobFileHeader()) + "\r\nLee,,W1,,36 x 48,cm,1,,,,\r\n");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(English(read.problems[0]), "line 2, column Unit: \u201c"
                                         "cm\u201d is not a unit: use in or mm");
    EXPECT_EQ(Korean(read.problems[0]), "2행 Unit 열: \u201c"
                                        "cm\u201d 단위는 쓸 수 없습니다. in 또는 mm를 쓰십시오");
}

TEST(JobMessageTable, JobFileWarningsReadBackInEitherLanguage)
{
    Job job{"Lee house", "", {}};
    job.openings.push_back({"W1", "", "600 x 457", MeasureUnit::Millimetres, 1,
                            ChosenSize{"WEATHER SEAL", "AWNING", "2016"}, ""});
    const JobFileWrite english = WriteJobFile(job, Language::English);
    const JobFileWrite korean = WriteJobFile(job, Language::Korean);
    ASSERT_TRUE(english.bytes && korean.bytes);
    EXPECT_NE(english.bytes->find("the size is 9 mm wider than the measured opening"),
              std::string::npos);
    EXPECT_NE(korean.bytes->find("규격이 실측 개구부보다 9 mm 넓습니다"), std::string::npos);
    // ReadJobFile is given bytes and no language, so it has to accept a warning cell in either
    // wording by itself.
    for (const JobFileWrite *written : {&english, &korean}) {
        const JobFileRead read = ReadJobFile(*written->bytes);
        ASSERT_TRUE(read.job);
        EXPECT_EQ(*read.job, job);
        EXPECT_TRUE(read.warnings.empty()) << English(read.warnings.front());
    }
    // A warning cell that is neither is reported, in the reader's language.
    std::string edited = *korean.bytes;
    // This changes the first "9 mm" in the file, which has to be the one in the warning cell. If
    // there were none, replace would throw on npos.
    edited.replace(edited.find("9 mm"), 4, "8 mm");
    const JobFileRead read = ReadJobFile(edited);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(
        Korean(read.warnings[0]),
        "2행 Warning 열: 파일에는 \u201c규격이 실측 개구부보다 8 mm 넓습니다\u201d, 카탈로그에는 "
        "\u201c규격이 실측 개구부보다 9 mm 넓습니다\u201d라고 적혀 있습니다");
}


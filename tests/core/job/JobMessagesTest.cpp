/*
 * Checks the job messages from both ends. The wording table as a whole goes to a shared check,
 * while messages produced by ReadJobFile and WriteJobFile are compared with their exact English
 * and Korean text. A warning written into a file has to be recognised on reading whichever
 * language it was written in, so the round trip is run once per language and must give back the
 * same job without new warnings.
 */
#include "job/JobFile.h"
#include "job/JobMessages.h"

#include "Said.h"
#include "WordingTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace messages;
using namespace measure;
using namespace job;

TEST(JobMessageTable, EveryCodeHasBothWordingsWithTheSameValues)
{
    ExpectEveryCodeWordedInBothLanguages(JobWordings());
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
    // The chosen size is 609 x 457 mm, so a 600 mm wide opening gives exactly one warning, 9 mm in
    // width.
    job.openings.push_back({"W1", "", "600 x 457", MeasureUnit::Millimetres, 1,
                            ChosenSize{"WEATHER SEAL", "AWNING", "2016"}, "", ""});
    const JobFileWrite english = WriteJobFile(job, Language::English);
    const JobFileWrite korean = WriteJobFile(job, Language::Korean);
    ASSERT_TRUE(english.bytes && korean.bytes);
    EXPECT_NE(english.bytes->find("the size is 9 mm wider than the measured opening"),
              std::string::npos);
    EXPECT_NE(korean.bytes->find("규격이 실측 개구부보다 9 mm 넓습니다"), std::string::npos);
    for (const JobFileWrite *written : {&english, &korean}) {
        const JobFileRead read = ReadJobFile(*written->bytes);
        ASSERT_TRUE(read.job);
        EXPECT_EQ(*read.job, job);
        EXPECT_TRUE(read.warnings.empty()) << English(read.warnings.front());
    }
    // A warning cell that is neither is reported, in the reader's language.
    std::string edited = *korean.bytes;
    // Measurement and size stay as they were, so the reader still works out 609 - 600 = 9 and the
    // stored 8 no longer agrees.
    edited.replace(edited.find("9 mm"), 4, "8 mm");
    const JobFileRead read = ReadJobFile(edited);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(
        Korean(read.warnings[0]),
        "2행 Warning 열: 파일에는 \u201c규격이 실측 개구부보다 8 mm 넓습니다\u201d, 카탈로그에는 "
        "\u201c규격이 실측 개구부보다 9 mm 넓습니다\u201d라고 적혀 있습니다");
}


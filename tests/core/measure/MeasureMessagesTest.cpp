// Measuring's messages: every code worded in both languages with the same
// values, and the Korean sentences a builder reads.
#include "measure/Fit.h"
#include "measure/MeasureMessages.h"

#include "Said.h"
#include "WordingTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace messages;
using namespace measure;

// Checks the measuring messages from two sides. One test hands the whole wording table to a shared
// helper; the other makes real parser calls, renders the results in Korean and compares whole
// sentences. Because the texts come out of ParseOpening and ParseTolerance, a change in which
// message the parser picks, or in the values it fills in, fails here as well as a change of
// wording.
TEST(MeasureMessageTable, EveryCodeHasBothWordingsWithTheSameValues)
{
    ExpectEveryCodeWordedInBothLanguages(MeasureWordings());
}

TEST(MeasureMessageTable, KoreanMessagesAsABuilderReadsThem)
{
    const auto in = MeasureUnit::Inches;
    EXPECT_EQ(Korean(ParseOpening("36 x wide", in).error),
              "높이에 읽을 수 없는 부분이 있습니다: \u201cwide\u201d. 개구부는 폭 x 높이로 "
              "적으십시오. 예: 36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\".");
    EXPECT_EQ(Korean(ParseOpening("36", in).error),
              "폭과 높이를 모두 적고 그 사이에 x를 넣으십시오. 개구부는 폭 x 높이로 적으십시오. "
              "예: 36 1/2 x 48, 927 x 1219 mm, 3'-0 1/2\" x 4'-0\".");
    EXPECT_EQ(
        Korean(ParseOpening("927 x 1219", in).error),
        "폭 \u201c927\u201d은 인치로 읽으면 10 m를 넘습니다. 밀리미터라면 927 mm입니다. 단위를 "
        "밀리미터로 고르거나 숫자 뒤에 mm를 적으십시오(예: 927 x 1219 mm).");
    EXPECT_EQ(Korean(ParseOpening("3'-0\" x 4", in).error),
              "높이 \u201c4\u201d에 단위가 없는데 폭은 피트·인치로 적혀 있습니다. 피트면 ', 인치면 "
              "\"를 붙이십시오.");
    EXPECT_EQ(Korean(ParseOpening("36 1/2 / 36 3/8 x 48", in).measuresNote),
              "폭 2개 중 가장 작은 36 3/8을 썼습니다.");
    EXPECT_EQ(
        Korean(ParseTolerance("1\"").error),
        "허용 여유의 단위는 밀리미터입니다. 허용 여유는 밀리미터로 적으십시오. 예: 25, 12.5.");
    // 54.8 goes in and 55 comes out: the warning gives whole millimetres.
    EXPECT_EQ(Korean(DisagreementWarning(54.8)),
              "이 규격의 카탈로그 치수 두 개가 55 mm 다릅니다. 대리점에 확인하십시오");
}

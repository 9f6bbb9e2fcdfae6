// The Korean particle rule on its own: the object (을/를) and direction
// (으로/로) particles after each value as a builder types it, against how a
// Korean speaker reads the value aloud.
#include "messages/KoreanParticle.h"

#include <gtest/gtest.h>

using messages::KoreanParticle;

namespace {

// A value as a builder types it, how it is said, and the object (을/를) and
// direction (으로/로) particles that follow it. Each expected form is the one
// a Korean speaker uses after the last word said.
struct Said
{
    const char *value;
    const char *reading;
    const char *object;
    const char *direction;
};

// The tape's fractions after 36 inches: "36 13/16" is 36과 16분의 13, so the
// numerator's last word decides (일 을/로, 삼 을/으로, 오 를/로, 칠 을/로,
// 구 를/로), never the denominator's.
const Said TapeFractions[] = {
    {"36 1/2", "2분의 일", "을", "로"},          {"36 1/4", "4분의 일", "을", "로"},
    {"36 3/4", "4분의 삼", "을", "으로"},        {"36 1/8", "8분의 일", "을", "로"},
    {"36 3/8", "8분의 삼", "을", "으로"},        {"36 5/8", "8분의 오", "를", "로"},
    {"36 7/8", "8분의 칠", "을", "로"},          {"36 1/16", "16분의 일", "을", "로"},
    {"36 3/16", "16분의 삼", "을", "으로"},      {"36 5/16", "16분의 오", "를", "로"},
    {"36 7/16", "16분의 칠", "을", "로"},        {"36 9/16", "16분의 구", "를", "로"},
    {"36 11/16", "16분의 십일", "을", "로"},     {"36 13/16", "16분의 십삼", "을", "으로"},
    {"36 15/16", "16분의 십오", "를", "로"},     {"36 1/32", "32분의 일", "을", "로"},
    {"36 3/32", "32분의 삼", "을", "으로"},      {"36 5/32", "32분의 오", "를", "로"},
    {"36 7/32", "32분의 칠", "을", "로"},        {"36 9/32", "32분의 구", "를", "로"},
    {"36 11/32", "32분의 십일", "을", "로"},     {"36 13/32", "32분의 십삼", "을", "으로"},
    {"36 15/32", "32분의 십오", "를", "로"},     {"36 17/32", "32분의 십칠", "을", "로"},
    {"36 19/32", "32분의 십구", "를", "로"},     {"36 21/32", "32분의 이십일", "을", "로"},
    {"36 23/32", "32분의 이십삼", "을", "으로"}, {"36 25/32", "32분의 이십오", "를", "로"},
    {"36 27/32", "32분의 이십칠", "을", "로"},   {"36 29/32", "32분의 이십구", "를", "로"},
    {"36 31/32", "32분의 삼십일", "을", "로"},   {"36 1/64", "64분의 일", "을", "로"},
    {"36 3/64", "64분의 삼", "을", "으로"},      {"36 5/64", "64분의 오", "를", "로"},
    {"36 7/64", "64분의 칠", "을", "로"},        {"36 9/64", "64분의 구", "를", "로"},
    {"36 11/64", "64분의 십일", "을", "로"},     {"36 13/64", "64분의 십삼", "을", "으로"},
    {"36 15/64", "64분의 십오", "를", "로"},     {"36 17/64", "64분의 십칠", "을", "로"},
    {"36 19/64", "64분의 십구", "를", "로"},     {"36 21/64", "64분의 이십일", "을", "로"},
    {"36 23/64", "64분의 이십삼", "을", "으로"}, {"36 25/64", "64분의 이십오", "를", "로"},
    {"36 27/64", "64분의 이십칠", "을", "로"},   {"36 29/64", "64분의 이십구", "를", "로"},
    {"36 31/64", "64분의 삼십일", "을", "로"},   {"36 33/64", "64분의 삼십삼", "을", "으로"},
    {"36 35/64", "64분의 삼십오", "를", "로"},   {"36 37/64", "64분의 삼십칠", "을", "로"},
    {"36 39/64", "64분의 삼십구", "를", "로"},   {"36 41/64", "64분의 사십일", "을", "로"},
    {"36 43/64", "64분의 사십삼", "을", "으로"}, {"36 45/64", "64분의 사십오", "를", "로"},
    {"36 47/64", "64분의 사십칠", "을", "로"},   {"36 49/64", "64분의 사십구", "를", "로"},
    {"36 51/64", "64분의 오십일", "을", "로"},   {"36 53/64", "64분의 오십삼", "을", "으로"},
    {"36 55/64", "64분의 오십오", "를", "로"},   {"36 57/64", "64분의 오십칠", "을", "로"},
    {"36 59/64", "64분의 오십구", "를", "로"},   {"36 61/64", "64분의 육십일", "을", "로"},
    {"36 63/64", "64분의 육십삼", "을", "으로"},
};

// Other measures and codes as they are typed.
const Said OtherValues[] = {
    // Fractions the parser also reads.
    {"1/3", "3분의 일", "을", "로"},
    {"2/4", "4분의 이", "를", "로"},
    {"999/1000", "1000분의 구백구십구", "를", "로"},
    {"48 x 36 1/2", "36과 2분의 일", "을", "로"},
    // Whole numbers and decimals: the last word said.
    {"927", "구백이십칠", "을", "로"},
    {"48 x 36", "삼십육", "을", "으로"},
    {"48 x 39", "삼십구", "를", "로"},
    {"1,210", "천이백십", "을", "으로"},
    {"1,000", "천", "을", "으로"},
    {"12.5", "십이 점 오", "를", "로"},
    // A unit right after a number is its word.
    {"10 m", "미터", "를", "로"},
    {"2.5m", "미터", "를", "로"},
    {"120 cm", "센티미터", "를", "로"},
    {"1,219 mm", "밀리미터", "를", "로"},
    {"1219mm", "밀리미터", "를", "로"},
    {"36 in", "인치", "를", "로"},
    {"36in", "인치", "를", "로"},
    {"3 ft", "피트", "를", "로"},
    {"1 MB", "메가바이트", "를", "로"},
    {"36 1/2\"", "인치", "를", "로"},
    {"4'", "피트", "를", "로"},
    {"3'-0 1/2\"", "인치", "를", "로"},
    {"3'-0\" x 4'-0\"", "인치", "를", "로"},
    {"\u201c12 m\u201d", "미터", "를", "로"},
    // Letters not after a number are no unit: read letter by letter.
    {"CABIN", "씨 에이 비 아이 엔", "을", "으로"},
    {"FOAM", "에프 오 에이 엠", "을", "으로"},
    // Codes, letter by letter and then the number.
    {"W1", "더블유 일", "을", "로"},
    {"W2", "더블유 이", "를", "로"},
    {"W10", "더블유 십", "을", "으로"},
    {"\u201cW10\u201d", "더블유 십", "을", "으로"},
    {"IDH3048", "아이 디 에이치 삼천사십팔", "을", "로"},
    {"W3A", "더블유 삼 에이", "를", "로"},
    {"FX", "에프 엑스", "를", "로"},
    {"HL", "에이치 엘", "을", "로"},
    // Hangul, by its last syllable.
    {"폭", "폭", "을", "으로"},
    {"높이", "높이", "를", "로"},
    {"거실", "거실", "을", "로"},
    {"안방", "안방", "을", "으로"},
};

void ExpectParticles(const Said &c)
{
    EXPECT_EQ(KoreanParticle("을/를", c.value), c.object) << c.value << ": " << c.reading;
    EXPECT_EQ(KoreanParticle("으로/로", c.value), c.direction) << c.value << ": " << c.reading;
}

} // namespace

TEST(KoreanParticle, FollowsTheTapesFractionsAsTheyAreSaid)
{
    for (const Said &c : TapeFractions)
        ExpectParticles(c);
}

TEST(KoreanParticle, FollowsMeasuresUnitsAndCodesAsTheyAreSaid)
{
    for (const Said &c : OtherValues)
        ExpectParticles(c);
}

TEST(KoreanParticle, EveryPairTakesTheSameReading)
{
    // After a vowel, after a consonant, after ㄹ (로 for 으로/로 only).
    const struct
    {
        const char *value;
        const char *subject, *topic, *with;
    } cases[] = {
        {"36 5/8", "가", "는", "와"}, // 오
        {"36 3/8", "이", "은", "과"}, // 삼
        {"36 1/2", "이", "은", "과"}, // 일
        {"12 m", "가", "는", "와"},   // 미터
        {"FOAM", "이", "은", "과"},   // 엠
        {"높이", "가", "는", "와"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KoreanParticle("이/가", c.value), c.subject) << c.value;
        EXPECT_EQ(KoreanParticle("은/는", c.value), c.topic) << c.value;
        EXPECT_EQ(KoreanParticle("과/와", c.value), c.with) << c.value;
    }
}

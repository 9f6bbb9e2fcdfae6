// The message engine with a component table of the tests' own: values put
// in, the Korean particle after a value, the language codes, and what a
// template that never closes its brace or a message without its value does.
#include "messages/Message.h"

#include "Said.h"

#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace probe {

using messages::Wording;
namespace value = messages::value;

// One template for each particle pair the wording uses.
enum class Probe : std::uint16_t { Topic, Subject, Object, With, Towards, Two, Unclosed };

constexpr Wording Table[] = {
    {Probe::Topic, "{value} is", "{value:은/는}", {value::Code("value")}},
    {Probe::Subject, "{value} is there", "{value:이/가} 있습니다", {value::Code("value")}},
    {Probe::Object, "used {value}", "{value:을/를} 썼습니다", {value::Measure("value")}},
    {Probe::With, "and {value}", "{value:과/와} 다릅니다", {value::Code("value")}},
    {Probe::Towards, "as {value}", "{value:으로/로} 적으면", {value::Measure("value")}},
    {Probe::Two,
     "{first} then {second}",
     "{second} 다음 {first}",
     {value::Number("first"), value::Number("second")}},
    // Never in a real table: FirstFaultyRow refuses it as it is compiled.
    {Probe::Unclosed, "{value", "{value", {value::Text("value")}},
};

const Wording &WordingOf(Probe id)
{
    return Table[static_cast<std::size_t>(id)];
}

} // namespace probe

using namespace messages;
using probe::Probe;

TEST(Message, ValuesGoWhereTheTemplateNamesThemInEachLanguage)
{
    const Message message = Message(Probe::Two).with("first", "1").with("second", "2");
    EXPECT_EQ(English(message), "1 then 2");
    EXPECT_EQ(Korean(message), "2 다음 1");
    // A message as a value is said in the same language.
    const Message nested = Message(Probe::Two)
                               .with("first", Message(Probe::Topic).with("value", "폭"))
                               .with("second", "2");
    EXPECT_EQ(Korean(nested), "2 다음 폭은");
    EXPECT_TRUE(nested.is(Probe::Two));
    EXPECT_FALSE(nested.is(Probe::Topic));
    EXPECT_TRUE(Message().empty());
    EXPECT_EQ(English(Message()), "");
}

TEST(Message, KoreanParticleFollowsTheValuesLastSound)
{
    const struct
    {
        const char *value;
        Probe particles; // the template with the pair
        const char *said;
    } cases[] = {
        {"\u201cW1\u201d", Probe::Topic, "\u201cW1\u201d은"},     // 일
        {"\u201cW2\u201d", Probe::Topic, "\u201cW2\u201d는"},     // 이
        {"\u201cW10\u201d", Probe::Subject, "\u201cW10\u201d이"}, // 십
        {"폭", Probe::Subject, "폭이"},
        {"높이", Probe::Subject, "높이가"},
        {"36 3/8", Probe::Object, "36 3/8을"},                     // 8분의 삼
        {"1,219 mm", Probe::Object, "1,219 mm를"},                 // 밀리미터
        {"1 MB", Probe::Object, "1 MB를"},                         // 메가바이트
        {"36 1/2 x 48", Probe::Towards, "36 1/2 x 48로"},          // 팔: ㄹ takes 로
        {"48 x 36", Probe::Towards, "48 x 36으로"},                // 육
        {"48 x 39", Probe::Towards, "48 x 39로"},                  // 구
        {"3'-0\" x 4'-0\"", Probe::Towards, "3'-0\" x 4'-0\"로"}, // 인치
        {"\u201cINTEGRITY\u201d", Probe::Topic, "\u201cINTEGRITY\u201d는"},
        {"\u201cFOAM\u201d", Probe::With, "\u201cFOAM\u201d과"}, // 엠
    };
    for (const auto &c : cases) {
        const std::string korean = Korean(Message(c.particles).with("value", c.value));
        EXPECT_TRUE(korean.starts_with(c.said)) << korean;
    }
}

TEST(Message, ABraceThatNeverClosesIsSaidAsItStands)
{
    // Would loop for ever if the reader went back to the start of the
    // template on not finding the '}'.
    EXPECT_EQ(English(Message(Probe::Unclosed).with("value", "x")), "{value");
}

TEST(Message, AMissingValueFailsTheTestThatSaysIt)
{
    EXPECT_NONFATAL_FAILURE(English(Message(Probe::Two).with("first", "1")),
                            "lacks the value {second}");
}

TEST(Message, LanguageCodes)
{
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

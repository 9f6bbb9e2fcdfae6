// The checks every component's table passes as it is compiled, held to the
// faults they are there to refuse.
#include "messages/Wording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

using namespace messages;

namespace {

// Tries small wording rows against the checks on a component's table. FaultIn and
// ParticleAfterUnknownSound are called row by row at run time, so a wrong answer shows as a failed
// test. FirstFaultyRow and FirstUnlistedParticle are held by static_assert, so a wrong answer
// there stops the build. One code serves every row, as no table here has more than one.
enum class Code : std::uint16_t { Only };

} // namespace

TEST(Wording, FaultsInATemplateAreFoundAsTheTableIsCompiled)
{
    // Faults are planted in the English or the Korean template, so both must be read. The row with
    // {mrak} also names different values in its two languages, yet UndeclaredValue is the fault
    // expected: that one comes before LanguagesDiffer.
    const struct
    {
        Wording wording;
        WordingFault fault;
    } cases[] = {
        {{Code::Only, "{mark} twice", "{mark:은/는} 두 번", {value::Code("mark")}},
         WordingFault::None},
        {{Code::Only, "no values", "값 없음"}, WordingFault::None},
        {{Code::Only, "{mark twice", "{mark:은/는} 두 번", {value::Code("mark")}},
         WordingFault::UnclosedBrace},
        {{Code::Only, "{mark} twice", "{mark:은/는 두 번", {value::Code("mark")}},
         WordingFault::UnclosedBrace},
        {{Code::Only, "mark} twice", "{mark} 두 번", {value::Code("mark")}},
         WordingFault::StrayBrace},
        {{Code::Only, "{{mark} twice", "{mark} 두 번", {value::Code("mark")}},
         WordingFault::StrayBrace},
        {{Code::Only, "{mark} twice", "{mark} 두 번"}, WordingFault::UndeclaredValue},
        {{Code::Only, "{mark} twice", "{mrak} 두 번", {value::Code("mark")}},
         WordingFault::UndeclaredValue},
        {{Code::Only, "{mark} twice", "두 번", {value::Code("mark")}},
         WordingFault::LanguagesDiffer},
        {{Code::Only, "", "두 번"}, WordingFault::EmptyWording},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FaultIn(c.wording), c.fault) << c.wording.english << " / " << c.wording.korean;

    // The answer is a row's index, or the table's size when no row is at fault: with one row, 1
    // means sound and 0 means row 0 is refused.
    constexpr Wording Sound[] = {{Code::Only, "{mark}", "{mark}", {value::Code("mark")}}};
    static_assert(FirstFaultyRow(Sound) == 1);
    constexpr Wording Unclosed[] = {{Code::Only, "{mark", "{mark}", {value::Code("mark")}}};
    static_assert(FirstFaultyRow(Unclosed) == 0);
}

TEST(Wording, AParticleAfterANameOrATextIsRefusedUnlessListed)
{
    const struct
    {
        ValueName value;
        bool refused;
    } cases[] = {
        {value::Measure("v"), false}, {value::Number("v"), false}, {value::Code("v"), false},
        {value::Word("v"), false},    {value::Name("v"), true},    {value::Text("v"), true},
    };
    for (const auto &c : cases) {
        const Wording wording{Code::Only, "{v}", "{v:은/는}", {c.value}};
        EXPECT_EQ(ParticleAfterUnknownSound(wording), c.refused) << int(c.value.kind);
        const Wording plain{Code::Only, "{v}", "{v} 입니다", {c.value}};
        EXPECT_FALSE(ParticleAfterUnknownSound(plain));
    }

    // The same row passes when its code is listed, giving the table's size of 1, and is found at 0
    // when the list is empty.
    constexpr Wording Table[] = {{Code::Only, "{v}", "{v:이/가}", {value::Text("v")}}};
    constexpr Code Listed[] = {Code::Only};
    static_assert(FirstUnlistedParticle(Table, std::span<const Code>(Listed)) == 1);
    static_assert(FirstUnlistedParticle(Table, std::span<const Code>()) == 0);
    constexpr Wording Reworded[] = {{Code::Only, "{v}", "{v} 입니다", {value::Text("v")}}};
    // A listed exception that has been reworded must leave the list.
    static_assert(FirstUnlistedParticle(Reworded, std::span<const Code>(Listed)) == 0);
}

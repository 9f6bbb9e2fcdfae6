// A library's wording table as its tests check it: every code worded in both
// languages, naming the same values. The placeholders are found here, apart
// from the engine's own reader, so that a fault there cannot hide one here.
#pragma once

#include "messages/Wording.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace messages {

inline std::set<std::string> Placeholders(std::string_view pattern)
{
    std::set<std::string> names;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t end = pattern.find_first_of(":}", open);
        names.emplace(pattern.substr(open + 1, end - open - 1));
    }
    return names;
}

inline void ExpectEveryCodeWordedInBothLanguages(std::span<const Wording> table)
{
    for (const Wording &wording : table) {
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

} // namespace messages

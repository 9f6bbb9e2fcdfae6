// The text helpers every layer shares: only ASCII letters fold, each trim
// takes the blanks it is given, quotes and digit groups as messages show
// them.
#include "support/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace support;

TEST(Text, OnlyAsciiLettersFold)
{
    EXPECT_EQ(Lowered("W1-Ab\xC3\x89"), "w1-ab\xC3\x89"); // É stays as it is
    EXPECT_TRUE(EqualsIgnoringCase("INCH", "inch"));
    EXPECT_FALSE(EqualsIgnoringCase("inch", "inches"));
    EXPECT_FALSE(EqualsIgnoringCase("i\x80", "I\xA0"));
    EXPECT_TRUE(StartsWithIgnoringCase("ko_KR.UTF-8", "KO"));
    EXPECT_FALSE(StartsWithIgnoringCase("k", "ko"));
    EXPECT_TRUE(IsDigit('7') && !IsDigit('a') && IsLetter('Q') && !IsLetter('1'));
}

TEST(Text, TrimsTheBlanksItIsGiven)
{
    const struct
    {
        const char *text;
        std::string_view blanks;
        const char *trimmed;
    } cases[] = {
        {" \tW1 \t", LineBlanks, "W1"},
        {"\nW1\r\n", LineBlanks, "\nW1\r\n"}, // a line end is no blank of a line
        {" \t\r\n36 x 48\r\n", Whitespace, "36 x 48"},
        {"   ", LineBlanks, ""},
        {"", Whitespace, ""},
        {" .Lee house. ", " .", "Lee house"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Trimmed(c.text, c.blanks), c.trimmed) << c.text;
}

TEST(Text, QuotesAndGroupsAsMessagesShowThem)
{
    EXPECT_EQ(Quoted("W1"), "\u201cW1\u201d");
    const struct
    {
        std::size_t number;
        const char *grouped;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {2000, "2,000"}, {1048576, "1,048,576"}};
    for (const auto &c : cases)
        EXPECT_EQ(Grouped(c.number), c.grouped);
}

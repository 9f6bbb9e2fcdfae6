// The text helpers every layer shares: only ASCII letters fold, each trim
// takes the blanks it is given, quotes and digit groups as messages show
// them, and characters no one sees are found and named.
#include "support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(Text, UnseenCharactersAreFoundAndNamed)
{
    const struct
    {
        char32_t c;
        Unseen kind;
    } kinds[] = {
        {U' ', Unseen::No},          {U'A', Unseen::No},
        {0x9F, Unseen::No},          {0xA0, Unseen::ShownAsSpace},
        {0xA1, Unseen::No},          {0xAD, Unseen::ShownAsNothing},
        {0x1FFF, Unseen::No},        {0x2000, Unseen::ShownAsSpace},
        {0x200A, Unseen::ShownAsSpace}, {0x200B, Unseen::ShownAsNothing},
        {0x200F, Unseen::ShownAsNothing}, {0x2010, Unseen::No}, // a hyphen is seen
        {0x2065, Unseen::No},        {0x3000, Unseen::ShownAsSpace},
        {0x3164, Unseen::ShownAsNothing}, {0xFEFE, Unseen::No},
        {0xFEFF, Unseen::ShownAsNothing}, {0xFF00, Unseen::No},
        {0xE0001, Unseen::ShownAsNothing}, {0x10FFFF, Unseen::No},
    };
    for (const auto &k : kinds)
        EXPECT_EQ(UnseenKind(k.c), k.kind) << CodePointName(k.c);

    const struct
    {
        const char *text;
        const char *seen;
        std::vector<char32_t> unseen;
    } texts[] = {
        {"Mark\u200b", "Mark", {0x200B}},
        {"\ufeffJob", "Job", {0xFEFF}},
        {"Measured\u00a0opening", "Measured opening", {0xA0}},
        {"\u200bW\u00a01\u200b\u3000", "W 1 ", {0x200B, 0xA0, 0x3000}},
        {"\xea\xb1\xb0\xec\x8b\xa4\u3164", "\xea\xb1\xb0\xec\x8b\xa4", {0x3164}}, // 거실, a filler
        {"W1 \u2014 hall", "W1 \u2014 hall", {}},                                     // a dash is seen
        {"H\xff"
         "ll\u200b",
         "H\xff"
         "ll",
         {0x200B}}, // a byte that is not UTF-8 is kept
        {"", "", {}},
    };
    for (const auto &t : texts) {
        EXPECT_EQ(AsSeen(t.text), t.seen) << t.text;
        EXPECT_EQ(UnseenCharacters(t.text), t.unseen) << t.text;
    }

    EXPECT_EQ(CodePointName(0xFEFF), "U+FEFF");
    EXPECT_EQ(CodePointName(0xA0), "U+00A0");
    EXPECT_EQ(CodePointName(0), "U+0000");
    EXPECT_EQ(CodePointName(0xE0001), "U+E0001");
}

/*
 * Checks the wording of package messages: the whole table in both languages, then single messages
 * with their numbers and names filled in.
 */
#include "package/PackageMessages.h"

#include "Said.h"
#include "WordingTable.h"

#include <gtest/gtest.h>

using namespace messages;
using namespace package;
namespace msg = package::packagemessages;

TEST(PackageMessages, EveryCodeIsWordedInBothLanguages)
{
    ExpectEveryCodeWordedInBothLanguages(PackageWordings());
}

TEST(PackageMessages, LimitsReadInMegabytesAndNamesInQuotes)
{
    // The limit is passed in bytes and worded in megabytes of 1024 * 1024, so 16 * 1024 * 1024
    // must read as 16.
    EXPECT_EQ(English(msg::EntryOverLimit("photos/0001-1.jpg", 16 * 1024 * 1024)),
              "\u201cphotos/0001-1.jpg\u201d is over 16 MB");
    EXPECT_EQ(Korean(msg::EntryOverLimit("photos/0001-1.jpg", 16 * 1024 * 1024)),
              "\u201cphotos/0001-1.jpg\u201d 파일이 16 MB를 넘습니다");
    EXPECT_EQ(English(msg::PackageOverLimit(200 * 1024 * 1024)), "the package is over 200 MB");
    EXPECT_EQ(Korean(msg::TooManyPhotos("거실 창", 6)),
              "부호 \u201c거실 창\u201d 개구부의 사진이 6장을 넘습니다");
}

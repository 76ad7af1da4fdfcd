/*
 * Pins the checksum text that saved records carry, by comparing digests with fixed MD5 values and
 * with each other. A record's digest is that of its kind, id and value joined by underscores, so
 * the plain-text cases also anchor the record cases. Changing the digest or the joined text would
 * make checksums already stored stop matching.
 */
#include "App/Data/HashHelper.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Data {
namespace {

TEST(HashHelperTest, GetHashIsLowercaseHexMd5AndEmptyForEmptyText)
{
    const struct {
        const char* text;
        const char* hash;
    } cases[] = {
        {"", ""},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"App_3_1200", "b86b17f0cb40e15b05def5dfc45a555b"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(HashHelper::GetHash(row.text), row.hash) << row.text;
    }
}

TEST(HashHelperTest, RecordHashIsKindIdValueJoinedByUnderscores)
{
    EXPECT_EQ(HashHelper::GetRecordHash("Order", 5, 1200), "58c629376c0f1603db23705c10466f88");
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 alone does
    // not fit a signed 64-bit literal.
    EXPECT_EQ(HashHelper::GetRecordHash("App", -1, -9223372036854775807 - 1),
        HashHelper::GetHash("App_-1_-9223372036854775808"));
}

TEST(HashHelperTest, RecordHashMatchesExactlyAndCaseSensitively)
{
    EXPECT_TRUE(HashHelper::RecordHashMatches("App", 3, 1200, "b86b17f0cb40e15b05def5dfc45a555b"));
    EXPECT_FALSE(HashHelper::RecordHashMatches("App", 3, 1200, "B86B17F0CB40E15B05DEF5DFC45A555B"));
    EXPECT_FALSE(HashHelper::RecordHashMatches("App", 3, 1201, "b86b17f0cb40e15b05def5dfc45a555b"));
    EXPECT_FALSE(HashHelper::RecordHashMatches("App", 3, 1200, ""));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data

#include "Library/Data/HashedDataMap.h"

#include "Library/Data/HashedLong.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {
namespace {

// Names as the game makes them: a long shared prefix and a kind's name, lengths on and off a
// multiple of eight, names that differ only in their last byte or only in their length, and
// names alike at both ends that differ only in the middle.
std::vector<std::string> GameLikeNames(int count)
{
    std::vector<std::string> names {"", "a", "ab", "abcdefgh", "abcdefgh1", "purchased_upgrade_type_ROOM1",
        "purchased_upgrade_type_ROOM2", "purchased_upgrade_type_ROOM1_TABLE_1"};
    for (int i = 0; static_cast<int>(names.size()) < count; ++i) {
        names.push_back("active_upgrade_type_ITEM_" + std::to_string(i));
        names.push_back(std::string(static_cast<std::size_t>(i % 40 + 1), 'y') + std::to_string(i));
        names.push_back("shared__" + std::to_string(1000 + i) + "_the_same_ending!");
    }
    names.resize(static_cast<std::size_t>(count));
    return names;
}

TEST(HashedDataMapTest, FindsEveryNamePutInThroughEveryGrowthAndNothingElse)
{
    HashedDataMap<HashedLong> map;
    const auto names = GameLikeNames(1000);
    for (std::size_t i = 0; i < names.size(); ++i) {
        map.Put(HashedLong(names[i], static_cast<std::int64_t>(i), ""));
        // Every name put in so far is still found after the index grew.
        if ((i & (i + 1)) == 0) {
            for (std::size_t j = 0; j <= i; ++j) {
                const HashedLong* found = map.Find(names[j]);
                ASSERT_NE(found, nullptr) << names[j] << " after " << i + 1;
                EXPECT_EQ(found->Value, static_cast<std::int64_t>(j));
            }
        }
    }
    for (const char* missing : {"abcdefg", "abcdefgh2", "purchased_upgrade_type_ROOM3", "x"}) {
        EXPECT_EQ(map.Find(missing), nullptr) << missing;
    }
    EXPECT_EQ(map.Find(std::string_view("ab\0", 3)), nullptr);
}

TEST(HashedDataMapTest, PuttingANameAgainReplacesItInPlaceAndClearForgetsAll)
{
    HashedDataMap<HashedLong> map;
    EXPECT_EQ(map.Find("a"), nullptr);
    map.Put(HashedLong("b", 1, ""));
    map.Put(HashedLong("a", 2, ""));
    map.Put(HashedLong("b", 3, "h"));
    ASSERT_EQ(map.Entries().size(), 2u);
    EXPECT_EQ(map.Entries()[0].PrefName, "b");
    EXPECT_EQ(map.Entries()[0].Value, 3);
    EXPECT_EQ(map.Find("b"), &map.Entries()[0]);
    map.Clear();
    EXPECT_EQ(map.Find("b"), nullptr);
    map.Put(HashedLong("c", 4, ""));
    EXPECT_EQ(map.Find("c")->Value, 4);
    EXPECT_EQ(map.Entries().size(), 1u);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data

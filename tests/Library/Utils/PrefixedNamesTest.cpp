/*
 * Checks that a table of enum names with a prefix yields one stored key per member, handed out by
 * reference, and refuses numbers outside the table.
 */
#include "Library/Utils/PrefixedNames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvane::Kestravon::Library::Utils {
namespace {

enum class Fruit { Apple = 1, Pear = 2, Plum = 3 };

constexpr auto FruitNames
    = MakeEnumNames<Fruit>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}});

TEST(PrefixedNamesTest, EveryMemberHasItsKeyMadeOnceAndAValueWithoutMemberHasNone)
{
    const PrefixedNames keys("bought_fruit_", FruitNames);
    for (const EnumName<Fruit>& row : FruitNames) {
        EXPECT_EQ(keys.Of(row.Value), "bought_fruit_" + std::string(row.Name));
        // Equal addresses show that both calls return the same stored string and not a fresh copy.
        EXPECT_EQ(&keys.Of(row.Value), &keys.Of(row.Value));
    }
    // 0 and 4 lie just outside the members' range of 1 to 3.
    EXPECT_THROW(keys.Of(static_cast<Fruit>(0)), std::out_of_range);
    EXPECT_THROW(keys.Of(static_cast<Fruit>(4)), std::out_of_range);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Utils

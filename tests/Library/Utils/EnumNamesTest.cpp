/*
 * Checks a compile-time table pairing enum values with names: lookup in both directions, the
 * answers for unknown input, and the contiguity test that guards such a table.
 */
#include "Library/Utils/EnumNames.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Library::Utils {
namespace {

// Starts at 1, which leaves 0 free as a value without a name.
enum class Fruit { Apple = 1, Pear = 2, Plum = 3 };

constexpr auto FruitNames
    = MakeEnumNames<Fruit>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}});

TEST(EnumNamesTest, NamesAndValuesRoundTrip)
{
    for (const EnumName<Fruit>& row : FruitNames) {
        EXPECT_EQ(FruitNames.NameOf(row.Value), row.Name);
        EXPECT_EQ(FruitNames.Parse(row.Name), row.Value);
    }
    EXPECT_EQ(FruitNames.QuotedName(Fruit::Pear), "\"Pear\"");
}

TEST(EnumNamesTest, UnknownValuesAndNamesAreReportedNotInvented)
{
    // The cast is legal because an enum class has int as its underlying type, so it can hold
    // unlisted values. The number itself is returned as text.
    EXPECT_EQ(FruitNames.NameOf(static_cast<Fruit>(0)), "0");
    EXPECT_EQ(FruitNames.QuotedName(static_cast<Fruit>(-4)), "\"-4\"");
    EXPECT_FALSE(FruitNames.Parse("apple").has_value());
    EXPECT_FALSE(FruitNames.Parse("").has_value());
}

TEST(EnumNamesTest, ContiguityCatchesGapsDisorderAndRepeatedNames)
{
    // Checked while compiling, so a failure stops the build. The rejected tables have, in turn, a
    // gap from 1 to 3, values in falling order, a repeated name and an empty name.
    static_assert(FruitNames.IsContiguous());
    static_assert(!MakeEnumNames<Fruit>({{Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}}).IsContiguous());
    static_assert(!MakeEnumNames<Fruit>({{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}}).IsContiguous());
    static_assert(!MakeEnumNames<Fruit>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Apple"}}).IsContiguous());
    static_assert(!MakeEnumNames<Fruit>({{Fruit::Apple, ""}}).IsContiguous());
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Utils

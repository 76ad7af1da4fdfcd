/*
 * The upgrade catalogue is guarded on three levels: sums over all rows, a sample of rows compared
 * field by field, and rules that hold for every row. Lookups by one type, by a selection and
 * without arguments are checked against each other's order and errors. Enumerator values and names
 * carry weight here, since values give the order of rows and names give the text and storage keys.
 * A deliberate change to a row will usually need the totals updated, and perhaps the sample row
 * too.
 */
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include "App/PlayerState/CatalogueTotals.h"
#include "App/PlayerState/ExpectError.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

using B = Bonus::BonusType;
using U = UpgradeType;

// Reduces upgrades to their enumerator values, so that a list can be compared in one step and a
// failure prints numbers instead of pointers.
std::vector<int> Values(const std::vector<const Upgrade*>& upgrades)
{
    std::vector<int> values;
    for (const Upgrade* upgrade : upgrades) {
        values.push_back(static_cast<int>(upgrade->UpgradeType()));
    }
    return values;
}

TEST(UpgradesContainerTest, WholeCatalogueMatchesThePublishedTotals)
{
    const std::vector<const Upgrade*>& upgrades = UpgradesContainer::GetUpgrades();
    // Values run from 1 to 56 without gaps, in row order. A new upgrade moves this count, the loop
    // bound below and the first invalid value in the missing row test.
    ASSERT_EQ(upgrades.size(), 56u);
    std::vector<int> expectedValues;
    for (int value = 1; value <= 56; ++value) {
        expectedValues.push_back(value);
    }
    EXPECT_EQ(Values(upgrades), expectedValues);

    // Sums catch an edit to any single row, including those not sampled below. The three limit
    // sums also feed the limits test: 450000 health on a base of 100000 gives the 550000 expected
    // there with everything active.
    const auto totals = Testing::CatalogueTotals::Of(upgrades);
    EXPECT_EQ(totals.Prices, 629485);
    EXPECT_EQ(totals.UnlockLevels, 723);
    EXPECT_EQ(totals.BonusValues,
        (std::map<std::string, std::int64_t> {{"Int", 475690}, {"MaxEnergy", 190000}, {"Popularity", 7768300},
            {"CodingSpeed", 14}, {"MaxFood", 335000}, {"MaxHealth", 450000}}));
}

// The expected content of one catalogue row. Dependencies and bonuses are compared as lists, so
// their order has to match the row as well as their content.
struct RowCase {
    U Type;
    int Level;
    std::int64_t Price;
    U Parent;
    std::vector<U> Dependencies;
    std::vector<Bonus::Bonus> Bonuses;
    std::string Icon;
    std::string TitleKey;
};

// The sample covers the unusual shapes: a flat without dependencies, a free badge without bonuses,
// an accessory that has a parent instead of dependencies, and rows with several of each. Icon and
// title keys are written out because they do not follow one pattern: flats use a description key
// as their title, and icon names are shortened differently from member names.
TEST(UpgradesContainerTest, RowsKeepTheirLevelPriceParentDependenciesBonusesAndKeys)
{
    const std::vector<RowCase> cases {
        {U::ROOM1, 0, 100, U::NONE, {}, {}, "room_one", "room1_description"},
        {U::ROOM1_TABLE_1, 0, 10, U::NONE, {U::ROOM1}, {{B::Int, 5}, {B::MaxEnergy, 1000}, {B::Popularity, 2}},
            "room1_table1", "room1_table_1_title"},
        {U::ROOM1_LAMP_1, 4, 180, U::NONE, {U::ROOM1_BOOKCASE_1, U::ROOM1_FRIDGE_1},
            {{B::Int, 500}, {B::MaxHealth, 20000}, {B::Popularity, 350}}, "room1_lamp", "room1_lamp_1_title"},
        {U::ROOM1_BADGE_1, 3, 0, U::NONE, {U::ROOM1_PC_1}, {}, "room1_badge1", "room1_badge_1_title"},
        {U::ROOM1_PC_2_MONITOR, 10, 0, U::ROOM1_PC_2, {}, {}, "room1_comp2_monitor", "room1_pc_2_monitor_title"},
        {U::ROOM2, 11, 1800, U::NONE, {U::ROOM1_PC_2},
            {{B::Int, 6000}, {B::MaxHealth, 50000}, {B::MaxFood, 30000}, {B::MaxEnergy, 5000}, {B::Popularity, 10000}},
            "room_two", "room2_description"},
        {U::ROOM3_MONITOR, 25, 90000, U::NONE, {U::ROOM3_FRIDGE_3, U::ROOM3_SAFE, U::ROOM3_MACBOOK_2},
            {{B::Int, 30000}, {B::CodingSpeed, 1}, {B::Popularity, 880000}, {B::MaxEnergy, 30000}},
            "room3_comp_monitor2", "room3_monitor_title"},
        {U::ROOM3_LAMP_4, 26, 250000, U::NONE, {U::ROOM3_PHONE_4},
            {{B::Int, 50000}, {B::MaxHealth, 90000}, {B::Popularity, 1470000}}, "room3_lamp2", "room3_lamp_4_title"},
    };
    for (const RowCase& expected : cases) {
        SCOPED_TRACE(UpgradeTypeNames.NameOf(expected.Type));
        const Upgrade& upgrade = UpgradesContainer::GetUpgrade(expected.Type);
        EXPECT_EQ(upgrade.UpgradeType(), expected.Type);
        EXPECT_EQ(upgrade.UnlockLevel(), expected.Level);
        EXPECT_EQ(upgrade.Price(), expected.Price);
        EXPECT_EQ(upgrade.ParentUpgradeType(), expected.Parent);
        EXPECT_EQ(upgrade.DepencyUpgradeTypes(), expected.Dependencies);
        EXPECT_EQ(upgrade.Bonuses(), expected.Bonuses);
        EXPECT_EQ(upgrade.IconName(), expected.Icon);
        EXPECT_EQ(upgrade.IconsFolder(), "Upgrades/");
        EXPECT_EQ(upgrade.TitleKey(), expected.TitleKey);
    }
}

// Both keys are built from the enumerator name in lower case plus a suffix, so renaming a member
// also changes which texts are looked up.
TEST(UpgradesContainerTest, DescriptionKeysFollowTheLowerCaseMemberName)
{
    EXPECT_EQ(
        UpgradesContainer::GetUpgrade(U::ROOM1_BOOKS_2).UnlockedDescriptionKey(), "room1_books_2_unlocked_description");
    EXPECT_EQ(
        UpgradesContainer::GetUpgrade(U::ROOM1_BOOKS_2).LockedDescriptionKey(), "room1_books_2_locked_description");
    EXPECT_EQ(UpgradesContainer::GetUpgrade(U::ROOM3).UnlockedDescriptionKey(), "room3_unlocked_description");
    EXPECT_EQ(UpgradesContainer::GetUpgrade(U::ROOM3).LockedDescriptionKey(), "room3_locked_description");
}

// Dependency checks and listings go by value, so a parent or dependency must be an earlier row.
TEST(UpgradesContainerTest, ParentsAndDependenciesAreEarlierRows)
{
    for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
        SCOPED_TRACE(UpgradeTypeNames.NameOf(upgrade->UpgradeType()));
        for (U dependency : upgrade->DepencyUpgradeTypes()) {
            EXPECT_LT(dependency, upgrade->UpgradeType());
            EXPECT_NE(dependency, U::NONE);
        }
        // Holds for rows without a parent too, because NONE sorts below every upgrade.
        EXPECT_LT(upgrade->ParentUpgradeType(), upgrade->UpgradeType());
        // An accessory comes with its computer, so it has no price and no conditions of its own.
        if (upgrade->ParentUpgradeType() != U::NONE) {
            EXPECT_TRUE(upgrade->DepencyUpgradeTypes().empty());
            EXPECT_EQ(upgrade->Price(), 0);
        }
    }
}

// The result is sorted by value whatever order was asked for, and a type asked for twice comes
// back twice: second, first, second flat gives 1, 25, 25. An empty selection gives an empty list,
// not the whole catalogue.
TEST(UpgradesContainerTest, SelectionComesBackInValueOrderKeepingRepeats)
{
    const Upgrade& monitor = UpgradesContainer::GetUpgrade(U::ROOM3_MONITOR);
    EXPECT_EQ(Values(UpgradesContainer::GetUpgrades(monitor.DepencyUpgradeTypes())), (std::vector<int> {49, 50, 52}));
    EXPECT_EQ(Values(UpgradesContainer::GetUpgrades({U::ROOM2, U::ROOM1, U::ROOM2})), (std::vector<int> {1, 25, 25}));
    EXPECT_TRUE(UpgradesContainer::GetUpgrades(std::vector<U> {}).empty());
}

// NONE is a named member without a row, and the error quotes its name. 57 is one past the last row
// and -1 lies below the range; having no name, they are quoted as numbers.
TEST(UpgradesContainerTest, MissingRowNamesTheMember)
{
    const std::vector<std::pair<U, std::string>> cases {
        {U::NONE, "Missing upgrade for type : \"NONE\""},
        {static_cast<U>(57), "Missing upgrade for type : \"57\""},
        {static_cast<U>(-1), "Missing upgrade for type : \"-1\""},
    };
    for (const auto& [type, message] : cases) {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        Testing::ExpectError<std::runtime_error>([type = type] { UpgradesContainer::GetUpgrade(type); }, message);
    }
    // One missing type fails the whole selection, even though the other has a row.
    EXPECT_THROW(UpgradesContainer::GetUpgrades({U::ROOM1, U::NONE}), std::runtime_error);
}

// These keys address flags in saved games, so the prefix and the member name must both stay as
// they are for old saves to be read.
TEST(UpgradesContainerTest, StoredKeysEndWithTheMemberName)
{
    EXPECT_EQ(
        StaticUpgradeTypeData::GetPurchasedPrefKey(U::ROOM1_PC_2_MONITOR), "purchased_upgrade_type_ROOM1_PC_2_MONITOR");
    EXPECT_EQ(StaticUpgradeTypeData::GetActivePrefKey(U::ROOM1_PC_2), "active_upgrade_type_ROOM1_PC_2");
    EXPECT_EQ(StaticUpgradeTypeData::GetPurchasedPrefKey(U::ROOM2), "purchased_upgrade_type_ROOM2");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

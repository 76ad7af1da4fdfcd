/*
 * Owning and placing upgrades is checked from the stored flags up to what they cause: what may be
 * bought or placed next, the limits of the player's bars, the current flat and the rent clock.
 * Bought and active are separate flags, and both are read through rules that add defaults for a
 * new game and let accessories follow their computer. Setting an upgrade active also recomputes
 * the limits, so a test can read them straight afterwards.
 */
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Data/DevDataHelper.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Library/Constants.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

using U = UpgradeType;

class UpgradeUtilsTest : public ::testing::Test {
protected:
    Kestravon::Testing::GameHost host;
};

// The first flat, its table and its computer count as bought although no flag is stored, and the
// flat also counts as active. These answers come from defaults, which is why the store must still
// be empty after all the reads.
TEST_F(UpgradeUtilsTest, NewGameOwnsTheFirstFlatItsTableAndComputer)
{
    struct Case {
        U Type;
        bool Purchased;
        bool Active;
    };
    const std::vector<Case> cases {
        {U::ROOM1, true, true},
        {U::ROOM1_TABLE_1, true, false},
        {U::ROOM1_PC_1, true, false},
        {U::ROOM1_BOOKCASE_1, false, false},
        {U::ROOM1_PHONE_1, false, false},
        {U::ROOM1_PC_2_MONITOR, false, false},
        {U::ROOM3_LAMP_4, false, false},
    };
    // The static helpers and the upgrade objects are asked the same question and have to agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(UpgradeTypeNames.NameOf(c.Type));
        EXPECT_EQ(UpgradeUtils::IsUpgradePurchased(c.Type), c.Purchased);
        EXPECT_EQ(UpgradeUtils::IsUpgradeActive(c.Type), c.Active);
        EXPECT_EQ(UpgradesContainer::GetUpgrade(c.Type).Purchased(), c.Purchased);
        EXPECT_EQ(UpgradesContainer::GetUpgrade(c.Type).Activated(), c.Active);
    }
    EXPECT_TRUE(host.Data().GetHashedLongs().empty()) << "reading flags must store nothing";
}

// Clearing a flag writes 0 and does not remove the key. The keys are spelled out here because they
// are what saved games contain: renaming an enumerator would change its key and lose the stored
// flag.
TEST_F(UpgradeUtilsTest, FlagsAreStoredAsOneOrZeroUnderTheMemberName)
{
    UpgradeUtils::SetUpgradePurchased(U::ROOM2, true);
    EXPECT_EQ(host.Data().GetLong("purchased_upgrade_type_ROOM2"), 1);
    UpgradeUtils::SetUpgradePurchased(U::ROOM2, false);
    EXPECT_EQ(host.Data().GetLong("purchased_upgrade_type_ROOM2"), 0);
    EXPECT_FALSE(UpgradeUtils::IsUpgradePurchased(U::ROOM2));

    UpgradeUtils::SetUpgradeActive(U::ROOM1_FLOPPY, true);
    EXPECT_EQ(host.Data().GetLong("active_upgrade_type_ROOM1_FLOPPY"), 1);
    // Any value above 0 counts as set.
    host.Data().SetLong(StaticUpgradeTypeData::GetPurchasedPrefKey(U::ROOM3), 5);
    EXPECT_TRUE(UpgradeUtils::IsUpgradePurchased(U::ROOM3));
}

// An accessory is bought or active when its parent computer is, or when its own flag is set. The
// two flags follow separately, so buying the computer does not make its monitor active. It works
// in one direction only: an active mouse leaves its computer inactive.
TEST_F(UpgradeUtilsTest, AccessoriesFollowTheirComputer)
{
    UpgradeUtils::SetUpgradePurchased(U::ROOM1_PC_2, true);
    EXPECT_TRUE(UpgradeUtils::IsUpgradePurchased(U::ROOM1_PC_2_MONITOR));
    EXPECT_TRUE(UpgradeUtils::IsUpgradePurchased(U::ROOM1_PC_2_KEYBOARD));
    EXPECT_FALSE(UpgradeUtils::IsUpgradeActive(U::ROOM1_PC_2_MONITOR));

    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_2, true);
    EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(U::ROOM1_PC_2_MONITOR));
    EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(U::ROOM1_PC_2_KEYBOARD));
    // Buying one computer must not reach the accessories of another.
    EXPECT_FALSE(UpgradeUtils::IsUpgradePurchased(U::ROOM2_PC_3_MONITOR));

    // An accessory's own flag counts too.
    UpgradeUtils::SetUpgradeActive(U::ROOM3_PC_IMAC_MOUSE, true);
    EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(U::ROOM3_PC_IMAC_MOUSE));
    EXPECT_FALSE(UpgradeUtils::IsUpgradeActive(U::ROOM3_PC_IMAC));
}

TEST_F(UpgradeUtilsTest, BuyingNeedsEveryDependencyBoughtAndPlacingEveryDependencyActive)
{
    // An accessory has a parent but no dependencies, so this check passes at once. The lamp
    // depends on both the bookcase and the fridge, and one of them is not enough.
    EXPECT_TRUE(UpgradeUtils::IsUnlockedForPurchase(U::ROOM1_PC_2_MONITOR));
    EXPECT_FALSE(UpgradeUtils::IsUnlockedForPurchase(U::ROOM1_LAMP_1));
    UpgradeUtils::SetUpgradePurchased(U::ROOM1_BOOKCASE_1, true);
    EXPECT_FALSE(UpgradeUtils::IsUnlockedForPurchase(U::ROOM1_LAMP_1));
    UpgradeUtils::SetUpgradePurchased(U::ROOM1_FRIDGE_1, true);
    EXPECT_TRUE(UpgradeUtils::IsUnlockedForPurchase(U::ROOM1_LAMP_1));
    // Nothing in this test sets experience or cash, while the lamp's row asks for level 4 and a
    // price of 180. The answer rests on ownership and dependencies.
    EXPECT_TRUE(UpgradesContainer::GetUpgrade(U::ROOM1_LAMP_1).Purchaseable());

    // Dependencies active but the upgrade itself not bought: not placeable.
    const Upgrade& table = UpgradesContainer::GetUpgrade(U::ROOM1_TABLE_1);
    EXPECT_TRUE(table.Activable());
    const Upgrade& bookcase = UpgradesContainer::GetUpgrade(U::ROOM1_BOOKCASE_1);
    // The bookcase was bought above, so what holds it back is the furniture before it, which is
    // bought but not yet active.
    EXPECT_FALSE(bookcase.Activable());
    UpgradeUtils::SetUpgradeActive(U::ROOM1_TABLE_1, true);
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    EXPECT_TRUE(bookcase.Activable());
    const Upgrade& phone = UpgradesContainer::GetUpgrade(U::ROOM1_PHONE_1);
    // Shows the two conditions apart: the phone's dependencies are active, but it has not been
    // bought, so it cannot be placed.
    EXPECT_TRUE(UpgradeUtils::IsUnlockedForActivating(U::ROOM1_PHONE_1));
    EXPECT_FALSE(phone.Activable());
}

// Limits are a base of 100000 health, 20000 food and 10000 energy plus the bonuses of active
// upgrades. The second flat adds 50000, 30000 and 5000, giving 150000, 50000 and 15000. The suite
// has its own name because GoogleTest does not allow TEST and TEST_F to share one.
TEST(UpgradeUtilsLimitsTest, LimitsFollowTheActiveUpgrades)
{
    struct Case {
        const char* Name;
        std::vector<U> Active;
        std::int64_t MaxHealth, MaxFood, MaxEnergy;
    };
    std::vector<U> everything;
    for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
        everything.push_back(upgrade->UpgradeType());
    }
    const std::vector<Case> cases {
        {"first flat only", {}, 100000, 20000, 10000},
        {"starting furniture and books", {U::ROOM1_TABLE_1, U::ROOM1_PC_1, U::ROOM1_BOOKCASE_1, U::ROOM1_BOOKS_1},
            110000, 24000, 13000},
        {"second flat", {U::ROOM2}, 150000, 50000, 15000},
        {"accessories add nothing", {U::ROOM1_PC_2_MONITOR, U::ROOM2_PC_3_KEYBOARD}, 100000, 20000, 10000},
        {"everything", everything, 550000, 355000, 200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kestravon::Testing::GameHost host;
        // The first case activates nothing, so this is its only call that works out the limits. In
        // the others each activation below does it again.
        UpgradeUtils::UpdateUpgrades();
        for (U type : c.Active) {
            UpgradeUtils::SetUpgradeActive(type, true);
        }
        EXPECT_EQ(PlayerStateContainer::GetMaxHealth(), c.MaxHealth);
        EXPECT_EQ(PlayerStateContainer::GetMaxFood(), c.MaxFood);
        EXPECT_EQ(PlayerStateContainer::GetMaxEnergy(), c.MaxEnergy);
    }
}

// A bar may stand above its limit: the stored maximum falls from 500000 to 100000 while health
// keeps its 400000. Code that reads health cannot assume it is within the limit.
TEST_F(UpgradeUtilsTest, RecomputingTheLimitsLeavesTheBarsAlone)
{
    host.Data().SetLong(PlayerStateContainer::HealthPrefName, 400000);
    host.Data().SetLong(PlayerStateContainer::MaxHealthPrefName, 500000);
    UpgradeUtils::UpdateUpgrades();
    EXPECT_EQ(PlayerStateContainer::GetMaxHealth(), 100000);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 400000);
}

TEST_F(UpgradeUtilsTest, NextUpgradeIsTheFirstNotBought)
{
    ASSERT_NE(UpgradeUtils::GetNextUpgrade(), nullptr);
    // The flat, the table and the computer count as bought from the start, so the search in
    // catalogue order stops at the bookcase.
    EXPECT_EQ(UpgradeUtils::GetNextUpgrade()->UpgradeType(), U::ROOM1_BOOKCASE_1);
    UpgradeUtils::SetUpgradePurchased(U::ROOM1_BOOKCASE_1, true);
    EXPECT_EQ(UpgradeUtils::GetNextUpgrade()->UpgradeType(), U::ROOM1_PHONE_1);

    // Bought computers carry their accessories along.
    for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
        // Only rows without a parent are bought. If accessories did not follow their computers,
        // the search would still find one and not return null.
        if (upgrade->ParentUpgradeType() == U::NONE) {
            UpgradeUtils::SetUpgradePurchased(upgrade->UpgradeType(), true);
        }
    }
    EXPECT_EQ(UpgradeUtils::GetNextUpgrade(), nullptr);
}

// The highest flat wins, not the one activated last: switching on the second flat after the third
// does not move the player back.
TEST_F(UpgradeUtilsTest, PlayerLivesInTheNewestActiveFlat)
{
    EXPECT_EQ(UpgradeUtils::GetCurrentRoom().Type, Scene::SceneType::Room1);
    EXPECT_EQ(UpgradeUtils::GetCurrentRoomUpgrade().UpgradeType(), U::ROOM1);
    UpgradeUtils::SetUpgradeActive(U::ROOM3, true);
    EXPECT_EQ(UpgradeUtils::GetCurrentRoom().Type, Scene::SceneType::Room3);
    UpgradeUtils::SetUpgradeActive(U::ROOM2, true);
    EXPECT_EQ(UpgradeUtils::GetCurrentRoom().Type, Scene::SceneType::Room3);
    EXPECT_EQ(UpgradeUtils::GetCurrentRoomUpgrade().UpgradeType(), U::ROOM3);
}

// Thirty days cost nothing, but settling moves the stored moment to now. The last read comes 5
// ticks after that and still gives the current time, so the getter does not simply return what was
// stored at the settlement.
TEST_F(UpgradeUtilsTest, RentIsFreeAndOnlyMovesTheSettlementClock)
{
    UpgradeUtils::SetRoomPaidNow();
    EXPECT_EQ(host.Data().GetLong(UpgradeUtils::RoomPayPref), host.ClockTicks());

    host.AdvanceClock(30 * Library::Constants::TicksPerDay);
    EXPECT_EQ(UpgradeUtils::PayForRoomIfNeeded(), 0);
    EXPECT_EQ(host.Data().GetLong("room_pay_1"), host.ClockTicks());
    host.AdvanceClock(5);
    EXPECT_EQ(UpgradeUtils::GetLastRoomPayTime(), host.ClockTicks());
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

/*
 * Unlocking is checked at the exact experience where a level is reached, for an upgrade and a food
 * through their shared base type. The stored experience is the only input that changes between
 * cases.
 */
#include "App/PlayerState/Upgrades/PurchaseItem.h"

#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include <gtest/gtest.h>

#include "Support/GameHost.h"

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

// Level 2 starts at 250 experience and level 30 at 1333000, so each is tried one point below and
// on the mark. A level 0 item is open from the start, and negative experience unlocks nothing at
// level 2.
TEST(PurchaseItemTest, ItemUnlocksAtItsOwnLevel)
{
    struct Case {
        std::int64_t Exp;
        const PurchaseItem& Item;
        bool Unlocked;
    };
    const PurchaseItem& fridge = UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_FRIDGE_1); // level 2
    const PurchaseItem& lastFood = Foods::FoodsContainer::GetFood(Foods::FoodType::Food10); // level 30
    const std::vector<Case> cases {
        {0, UpgradesContainer::GetUpgrade(UpgradeType::ROOM1), true},
        {249, fridge, false},
        {250, fridge, true},
        {1332999, lastFood, false},
        {1333000, lastFood, true},
        {-5, fridge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("exp " + std::to_string(c.Exp) + ", level " + std::to_string(c.Item.UnlockLevel()));
        // A new host for each case, so no experience carries over.
        Kestravon::Testing::GameHost host;
        host.Data().SetLong(PlayerStateContainer::ExpPrefName, c.Exp);
        EXPECT_EQ(c.Item.UnlockedByLevel(), c.Unlocked);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

/*
 * Checks how bonuses are shown to the player: the number displayed, the name key of each type, and
 * which bonus of an item stands for a group of types. Stored values of the bar types are in
 * thousandths of a point, so they are scaled for display, while the other named types appear as
 * stored.
 */
#include "App/PlayerState/Bonus/Bonus.h"

#include "App/PlayerState/Bonus/BonusInfosContainer.h"
#include "App/PlayerState/ExpectError.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {
namespace {

TEST(BonusTest, DisplayValueShowsBarsInWholePointsAndTheRestAsStored)
{
    struct Case {
        Bonus Item;
        std::int64_t Shown;
    };
    // Bar values are divided by 1000 and rounded, with an exact half going to the even neighbour:
    // 2500 gives 2, 3500 gives 4 and -2500 gives -2. None and the unlisted value 18 show 0
    // whatever is stored.
    const std::vector<Case> cases {
        {{BonusType::MaxEnergy, 1000}, 1},
        {{BonusType::MaxFood, 2500}, 2}, // 2.5 rounds half to even
        {{BonusType::Health, 3500}, 4},
        {{BonusType::Food, 1499}, 1},
        {{BonusType::Energy, -2500}, -2},
        {{BonusType::MaxHealth, 90000}, 90},
        {{BonusType::Popularity, 1470000}, 1470000},
        {{BonusType::Int, 0}, 0},
        {{BonusType::CodingSpeed, 3}, 3},
        {{BonusType::Network, 24}, 24},
        {{BonusType::None, 500}, 0},
        {{static_cast<BonusType>(18), 500}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BonusTypeNames.NameOf(c.Item.Type) + " " + std::to_string(c.Item.Value));
        EXPECT_EQ(c.Item.GetDisplayValue(), c.Shown);
    }
}

TEST(BonusTest, EveryTypeButNoneHasItsNameKey)
{
    EXPECT_EQ(BonusInfosContainer::GetBonusInfo(BonusType::Int).NameKey, "bonus_int_name");
    EXPECT_EQ(BonusInfosContainer::GetBonusInfo(BonusType::MaxEnergy).NameKey, "bonus_max_energy_name");
    EXPECT_EQ(BonusInfosContainer::GetBonusInfo(BonusType::Network).NameKey, "bonus_network_name");
    // Walking the name table makes a newly named type fail here until it gets its own info entry.
    // None is the exception: asking for its info throws.
    for (const auto& row : BonusTypeNames) {
        if (row.Value != BonusType::None) {
            EXPECT_EQ(BonusInfosContainer::GetBonusInfo(row.Value).Type, row.Value);
        }
    }
    Testing::ExpectError<std::runtime_error>(
        [] { BonusInfosContainer::GetBonusInfo(BonusType::None); }, "Missing bonus info for type : \"None\"");
}

// A list row shows the first bonus of each group, with "+" when the item sums up.
TEST(BonusTest, ListShowsTheFirstBonusOfEachGroup)
{
    const auto& table = Upgrades::UpgradesContainer::GetUpgrade(Upgrades::UpgradeType::ROOM1_TABLE_1);
    ASSERT_NE(table.FirstBonus({BonusType::Int}), nullptr);
    EXPECT_EQ(table.FirstBonus({BonusType::Int})->GetDisplayValue(), 5);
    EXPECT_EQ(table.FirstBonus({BonusType::Energy, BonusType::MaxEnergy})->GetDisplayValue(), 1);
    // A group with no matching bonus gives a null pointer, so callers must test the result before
    // using it.
    EXPECT_EQ(table.FirstBonus({BonusType::Health, BonusType::MaxHealth}), nullptr);
    EXPECT_TRUE(table.SumUpChars());

    const auto& cpu = PcUpgrades::PcUpgradesContainer::GetPcUpgrade(PcUpgrades::PcUpgradeType::Cpu1);
    EXPECT_EQ(cpu.FirstBonus({BonusType::Int})->GetDisplayValue(), 50);
    EXPECT_FALSE(cpu.SumUpChars());

    // The item's own order decides, not the order of the types asked for: MaxFood with value 1
    // comes first in the item and wins although Food is named first in the query.
    const Upgrades::Upgrade twice(Upgrades::UpgradeType::ROOM1_CACTUS, 0, "t", "u", "l", "i", 0, 0,
        Upgrades::UpgradeType::NONE, {}, {{BonusType::MaxFood, 1}, {BonusType::Food, 2}, {BonusType::MaxFood, 3}});
    EXPECT_EQ(twice.FirstBonus({BonusType::Food, BonusType::MaxFood})->Value, 1);
    EXPECT_EQ(twice.FirstBonus({BonusType::Food})->Value, 2);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

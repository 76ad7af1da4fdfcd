#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

using U = UpgradeType;

// A new game places the table it starts with, then the computer on it, and comes back later.
TEST(StartingFurnitureScenarioTest, TableThenComputerArePlacedAndSurviveARestart)
{
    Kestravon::Testing::GameHost host;
    host.AdvanceFrames(1); // the start step sets up the new game
    ASSERT_EQ(PlayerStateContainer::GetMaxEnergy(), 10000);
    const Upgrade& table = UpgradesContainer::GetUpgrade(U::ROOM1_TABLE_1);
    const Upgrade& computer = UpgradesContainer::GetUpgrade(U::ROOM1_PC_1);

    EXPECT_TRUE(table.Activable());
    EXPECT_FALSE(computer.Activable()) << "the computer stands on the table";
    UpgradeUtils::SetUpgradeActive(U::ROOM1_TABLE_1, true);
    EXPECT_EQ(PlayerStateContainer::GetMaxEnergy(), 11000);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000) << "a higher limit does not fill the bar";
    EXPECT_TRUE(computer.Activable());
    EXPECT_EQ(PcUpgrades::PcUpgradeUtils::GetPc(), nullptr);

    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    ASSERT_NE(PcUpgrades::PcUpgradeUtils::GetPc(), nullptr);
    EXPECT_EQ(PcUpgrades::PcUpgradeUtils::GetPcType(), PcUpgrades::PcType::PC_1);
    EXPECT_TRUE(UpgradesContainer::GetUpgrade(U::ROOM1_BOOKCASE_1).Purchaseable());
    EXPECT_EQ(UpgradeUtils::GetNextUpgrade()->UpgradeType(), U::ROOM1_BOOKCASE_1);

    host.Restart();
    host.AdvanceFrames(1); // a second start leaves a store that has values alone
    EXPECT_TRUE(table.Activated());
    EXPECT_TRUE(computer.Activated());
    EXPECT_EQ(PlayerStateContainer::GetMaxEnergy(), 11000);
    EXPECT_EQ(PcUpgrades::PcUpgradeUtils::GetPcType(), PcUpgrades::PcType::PC_1);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

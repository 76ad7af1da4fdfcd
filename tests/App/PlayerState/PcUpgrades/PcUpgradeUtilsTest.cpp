/*
 * Exercises the rules that turn bought and fitted parts into the configuration of the computer in
 * use. Each test changes state through the static setters of PcUpgradeUtils and UpgradeUtils, then
 * reads it back through the computer, its configuration or the catalogue entry of a part. Buying
 * and fitting are separate flags, and a part adds its bonus only when fitted in the computer that
 * is currently in use. Computers themselves are switched on as ordinary upgrades, so most tests
 * start by activating one.
 */
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/Data/DevDataHelper.h"

#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {
namespace {

using P = PcUpgradeType;
using U = Upgrades::UpgradeType;
using Upgrades::UpgradeUtils;

const PcUpgrade& Part(P type)
{
    return PcUpgradesContainer::GetPcUpgrade(type);
}

// Sets both flags directly, without asking Purchaseable or Activable, so a test can fit a part
// whose needs are not met.
void Fit(P type)
{
    PcUpgradeUtils::SetPcUpgradePurchased(type, true);
    PcUpgradeUtils::SetPcUpgradeActive(type, true);
}

class PcUpgradeUtilsTest : public ::testing::Test {
protected:
    Kestravon::Testing::GameHost host;
};

TEST_F(PcUpgradeUtilsTest, NoComputerUntilOneIsPlaced)
{
    EXPECT_EQ(PcUpgradeUtils::GetPcType(), PcType::NONE);
    EXPECT_EQ(PcUpgradeUtils::GetPc(), nullptr);
    EXPECT_FALSE(PcUpgradeUtils::GetPcConfig().has_value());
    for (const PcUpgrade* part : PcUpgradesContainer::GetPcUpgrades()) {
        EXPECT_FALSE(part->Purchased());
        EXPECT_FALSE(part->Activated());
    }
}

TEST_F(PcUpgradeUtilsTest, FittedPartsRaiseTheCodingBonusesOfTheComputerInUse)
{
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    ASSERT_EQ(PcUpgradeUtils::GetPcType(), PcType::PC_1);
    EXPECT_EQ(PcUpgradeUtils::GetPcConfig(), PcsContainer::GetPc(PcType::PC_1).Config());

    Fit(P::Motherboard1);
    // The only bonus of Motherboard1 is of the Int kind, so fitting it leaves the coding figures
    // at their base.
    EXPECT_EQ(PcUpgradeUtils::GetPcConfig(), PcsContainer::GetPc(PcType::PC_1).Config());
    Fit(P::Cpu1);
    Fit(P::Hdd1);
    const PcConfig config = *PcUpgradeUtils::GetPcConfig();
    // Cpu1 lifts the base of 1 to 2, while the CodingSpeed bonus of Hdd1 is 0 and leaves its
    // figure at 1.
    EXPECT_EQ(config.CpuCodingBonus.Value, 2);
    EXPECT_EQ(config.HddCodingBonus.Value, 1);
    EXPECT_EQ(config.RamKBytes, 64);

    // Bought but not fitted does not count.
    PcUpgradeUtils::SetPcUpgradePurchased(P::Ram1, true);
    EXPECT_EQ(PcUpgradeUtils::GetPcConfig()->RamCodingBonus.Value, 1);
}

TEST_F(PcUpgradeUtilsTest, NewestModelWinsAndOlderPartsStopCounting)
{
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    Fit(P::Cpu1);
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_2, true);
    EXPECT_EQ(PcUpgradeUtils::GetPcType(), PcType::PC_2);
    // Cpu1 is still flagged as fitted, but it is no part of PC_2, so the result is the plain base
    // configuration.
    EXPECT_EQ(PcUpgradeUtils::GetPcConfig(), PcsContainer::GetPc(PcType::PC_2).Config());

    UpgradeUtils::SetUpgradeActive(U::ROOM3_PC_IMAC, true);
    EXPECT_EQ(PcUpgradeUtils::GetPc()->Type(), PcType::PC_4);
}

TEST_F(PcUpgradeUtilsTest, ConfigurationsHandedOutAreIndependent)
{
    UpgradeUtils::SetUpgradeActive(U::ROOM2_PC_3, true);
    std::optional<PcConfig> first = PcUpgradeUtils::GetPcConfig();
    const std::optional<PcConfig> second = PcUpgradeUtils::GetPcConfig();
    EXPECT_EQ(first, second);
    // Writing to one result must not reach the other or the catalogue's base value of 3.
    first->VideoCodingBonus.Value = 99;
    EXPECT_EQ(second->VideoCodingBonus.Value, 3);
    EXPECT_EQ(PcUpgradeUtils::GetPcConfig()->VideoCodingBonus.Value, 3);
}

TEST_F(PcUpgradeUtilsTest, PartIsBuyableOnceItsComputerAndNeededPartAreBought)
{
    EXPECT_TRUE(Part(P::Motherboard1).Purchaseable());
    EXPECT_FALSE(Part(P::Cpu1).Purchaseable());
    PcUpgradeUtils::SetPcUpgradePurchased(P::Motherboard1, true);
    EXPECT_TRUE(Part(P::Cpu1).Purchaseable());

    EXPECT_FALSE(Part(P::Motherboard2).Purchaseable());
    // The setter accepts the part although it is not purchaseable yet, which leaves the unbought
    // computer as the one need that still blocks Cpu2.
    PcUpgradeUtils::SetPcUpgradePurchased(P::Motherboard2, true);
    EXPECT_FALSE(Part(P::Cpu2).Purchaseable());
    UpgradeUtils::SetUpgradePurchased(U::ROOM1_PC_2, true);
    EXPECT_TRUE(Part(P::Cpu2).Purchaseable());
}

TEST_F(PcUpgradeUtilsTest, PartIsFittableOnceBoughtWithItsComputerAndNeededPartActive)
{
    PcUpgradeUtils::SetPcUpgradePurchased(P::Motherboard1, true);
    PcUpgradeUtils::SetPcUpgradePurchased(P::Cpu1, true);
    EXPECT_FALSE(Part(P::Motherboard1).Activable()) << "computer not placed";
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    EXPECT_TRUE(Part(P::Motherboard1).Activable());
    EXPECT_FALSE(Part(P::Cpu1).Activable()) << "motherboard not fitted";
    PcUpgradeUtils::SetPcUpgradeActive(P::Motherboard1, true);
    EXPECT_TRUE(Part(P::Cpu1).Activable());
    // Unlocking looks at the computer and the needed part alone; Activable also asks for the
    // purchase.
    EXPECT_TRUE(PcUpgradeUtils::IsUnlockedForActivating(Part(P::Ram1)));
    EXPECT_FALSE(Part(P::Ram1).Activable()) << "not bought";
}

TEST_F(PcUpgradeUtilsTest, FittingAPartLeavesTheLimitsAlone)
{
    UpgradeUtils::SetUpgradeActive(U::ROOM1_PC_1, true);
    // Stored after the computer is switched on, so that only fitting the part could change the 77.
    host.Data().SetLong("player_state_max_energy", 77);
    Fit(P::Motherboard1);
    EXPECT_EQ(host.Data().GetLong("player_state_max_energy"), 77);
    EXPECT_EQ(host.Data().GetLong("purchased__pc_upgrade_type_Motherboard1"), 1);
    EXPECT_EQ(host.Data().GetLong("active_pc_upgrade_type_Motherboard1"), 1);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

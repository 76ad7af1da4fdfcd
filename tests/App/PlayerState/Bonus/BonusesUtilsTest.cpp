/*
 * Checks how purchased items change the player's limits and the computer's configuration.
 * ApplyUpgrade and ApplyPcUpgrade go through an item's bonuses in order and write into the values
 * passed by the caller. A bonus type they cannot handle throws, except that a coding bonus on a
 * motherboard is only logged.
 */
#include "App/PlayerState/Bonus/BonusesUtils.h"

#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include <gtest/gtest.h>

#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::App::PlayerState::Bonus {
namespace {

using PcUpgrades::PcConfig;
using PcUpgrades::PcUpgradesContainer;
using P = PcUpgrades::PcUpgradeType;
using U = Upgrades::UpgradeType;

TEST(BonusesUtilsTest, UpgradeRaisesOnlyTheLimits)
{
    // Different starting values show that the limits are added to and not overwritten, and that no
    // two are swapped: 1 + 50000 gives 50001.
    std::int64_t health = 1, food = 2, energy = 3;
    BonusesUtils::ApplyUpgrade(health, food, energy, Upgrades::UpgradesContainer::GetUpgrade(U::ROOM2));
    EXPECT_EQ(health, 50001);
    EXPECT_EQ(food, 30002);
    EXPECT_EQ(energy, 5003);
}

TEST(BonusesUtilsTest, UnhandledBonusStopsTheWalkAfterWhatCameBefore)
{
    const Upgrades::Upgrade odd(U::ROOM1_CACTUS, 0, "t", "u", "l", "i", 0, 0, U::NONE, {},
        {{BonusType::MaxHealth, 7}, {BonusType::Food, 5}, {BonusType::MaxEnergy, 9}});
    std::int64_t health = 0, food = 0, energy = 0;
    EXPECT_THROW(BonusesUtils::ApplyUpgrade(health, food, energy, odd), std::out_of_range);
    // Nothing is rolled back: MaxHealth was added before Food threw, and MaxEnergy behind it was
    // never reached. A caller that catches the error is left with partly changed limits.
    EXPECT_EQ(health, 7);
    EXPECT_EQ(energy, 0);
    try {
        BonusesUtils::ApplyUpgrade(health, food, energy, odd);
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"Food\""), std::string::npos) << error.what();
    }
}

PcConfig Fitted(std::initializer_list<P> parts)
{
    // This is a copy, so fitting parts leaves the container's own configuration as it was and each
    // call starts from the plain PC_1.
    PcConfig config = PcUpgrades::PcsContainer::GetPc(PcUpgrades::PcType::PC_1).Config();
    for (P part : parts) {
        BonusesUtils::ApplyPcUpgrade(config, PcUpgradesContainer::GetPcUpgrade(part));
    }
    return config;
}

TEST(BonusesUtilsTest, PartRaisesTheCodingBonusOfItsKindOnly)
{
    const PcConfig base = Fitted({});
    Testing::LogCapture log;

    // The expected configuration grows along with the parts. Motherboard1 and Hdd1 leave it
    // unchanged, while the processor, memory, video and network parts each set their own coding
    // bonus to 2.
    PcConfig expected = base;
    EXPECT_EQ(Fitted({P::Motherboard1}), expected);
    EXPECT_TRUE(log.Lines().empty());

    expected.CpuCodingBonus.Value = 2;
    EXPECT_EQ(Fitted({P::Cpu1}), expected);
    EXPECT_EQ(Fitted({P::Cpu1, P::Hdd1}), expected);

    expected.RamCodingBonus.Value = 2;
    expected.VideoCodingBonus.Value = 2;
    expected.NetCodingBonus.Value = 2;
    EXPECT_EQ(Fitted({P::Motherboard1, P::Cpu1, P::Ram1, P::Hdd1, P::Video1, P::Net1}), expected);
}

TEST(BonusesUtilsTest, HardwareBonusesAddUpForMemoryAndReplaceOtherwise)
{
    const PcUpgrades::PcUpgrade memory(P::Ram2, 0, "t", "d", "i", 0, 0, P::None, {{BonusType::Ram, 100}});
    const PcUpgrades::PcUpgrade processor(
        P::Cpu2, 0, "t", "d", "i", 0, 0, P::None, {{BonusType::CpuFreq, 900}, {BonusType::CpuCore, 8}});
    PcConfig config = Fitted({});
    BonusesUtils::ApplyPcUpgrade(config, memory);
    BonusesUtils::ApplyPcUpgrade(config, processor);
    // Memory is added to the 64 that PC_1 starts with, 64 + 100 = 164, whereas frequency and core
    // count take the part's value outright.
    EXPECT_EQ(config.RamKBytes, 164);
    EXPECT_EQ(config.CpuFreqMhz, 900);
    EXPECT_EQ(config.CpuCoreCount, 8);

    const PcUpgrades::PcUpgrade board(P::Motherboard2, 0, "t", "d", "i", 0, 0, P::None, {{BonusType::Motherboard, 1}});
    EXPECT_THROW(BonusesUtils::ApplyPcUpgrade(config, board), std::out_of_range);
}

TEST(BonusesUtilsTest, CodingBonusOnAMotherboardIsLoggedAndSkipped)
{
    const PcUpgrades::PcUpgrade board(
        P::Motherboard1, 0, "t", "d", "i", 0, 0, P::None, {{BonusType::Int, 10}, {BonusType::CodingSpeed, 3}});
    Testing::LogCapture log;
    PcConfig config = Fitted({});
    BonusesUtils::ApplyPcUpgrade(config, board);
    EXPECT_EQ(config, Fitted({}));
    // One line is logged for the skipped bonus: the part, the bonus type, then all of the part's
    // bonus types joined by semicolons. The Int bonus causes no line of its own.
    EXPECT_EQ(log.Lines(), (std::vector<std::string> {"Motherboard1 - CodingSpeed - Int; CodingSpeed"}));
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

/*
 * Checks how computer models are tied to the upgrades that place them, to their base
 * configurations and to the parts that fit them. One list mixes computers, accessories, parts and
 * laptops as purchase items, and the tests compare it by name. GetPc has two forms: by model it
 * returns a reference and throws when there is none, by part it returns a pointer that may be
 * null.
 */
#include "App/PlayerState/PcUpgrades/PcsContainer.h"

#include "App/PlayerState/ExpectError.h"
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"
#include "App/PlayerState/Upgrades/Upgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {
namespace {

// Tries each concrete kind in turn, since As gives null for an item of another kind. The item
// itself must not be null. An item of neither kind becomes "?", which then shows up in the
// comparison instead of crashing it.
std::string NameOf(const Upgrades::PurchaseItem* item)
{
    if (const auto* upgrade = item->As<Upgrades::Upgrade>()) {
        return Upgrades::UpgradeTypeNames.NameOf(upgrade->UpgradeType());
    }
    if (const auto* part = item->As<PcUpgrade>()) {
        return PcUpgradeTypeNames.NameOf(part->PcUpgradeType());
    }
    return "?";
}

TEST(PcsContainerTest, ComputerListHoldsEachModelWithItsAccessoriesPartsAndLaptops)
{
    std::vector<std::string> names;
    for (const Upgrades::PurchaseItem* item : PcsContainer::GetPcPurchasesList()) {
        names.push_back(NameOf(item));
    }
    // The order matters: a computer comes first, then its accessories, then its six parts. PC_1
    // has no accessories, and the iMac has accessories but no parts.
    const std::vector<std::string> expected {"ROOM1_PC_1", "Motherboard1", "Cpu1", "Ram1", "Hdd1", "Video1", "Net1",
        "ROOM1_PC_2", "ROOM1_PC_2_MONITOR", "ROOM1_PC_2_KEYBOARD", "Motherboard2", "Cpu2", "Ram2", "Hdd2", "Video2",
        "Net2", "ROOM2_PC_3", "ROOM2_PC_3_MONITOR", "ROOM2_PC_3_KEYBOARD", "Motherboard3", "Cpu3", "Ram3", "Hdd3",
        "Video3", "Net3", "ROOM2_MACBOOK", "ROOM3_PC_IMAC", "ROOM3_PC_IMAC_KEYBOARD", "ROOM3_PC_IMAC_MOUSE",
        "ROOM3_MACBOOK_2", "ROOM3_MONITOR"};
    EXPECT_EQ(names, expected);
}

TEST(PcsContainerTest, ModelsCarryTheirUpgradeBaseConfigurationAndParts)
{
    struct Case {
        PcType Type;
        Upgrades::UpgradeType Upgrade;
        PcConfig Config;
        std::size_t Parts;
    };
    using U = Upgrades::UpgradeType;
    // Each figure is one higher than in the row above, for example 400, 401, 402, 403, so a
    // configuration given to the wrong model fails. The values are positional and must follow the
    // field order of PcConfig.
    const std::vector<Case> cases {
        {PcType::PC_1, U::ROOM1_PC_1, {1, 400, 64, 4, 1, 8, 21, 1, 1, 1, 1, 1}, 6},
        {PcType::PC_2, U::ROOM1_PC_2, {2, 401, 65, 5, 2, 9, 22, 2, 2, 2, 2, 2}, 6},
        {PcType::PC_3, U::ROOM2_PC_3, {3, 402, 66, 6, 3, 10, 23, 3, 3, 3, 3, 3}, 6},
        {PcType::PC_4, U::ROOM3_PC_IMAC, {4, 403, 67, 7, 4, 11, 24, 4, 4, 4, 4, 4}, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(PcTypeNames.NameOf(expected.Type));
        const Pc& pc = PcsContainer::GetPc(expected.Type);
        EXPECT_EQ(pc.UpgradeType(), expected.Upgrade);
        EXPECT_EQ(pc.Config(), expected.Config);
        EXPECT_EQ(pc.PcUpgradeTypes().size(), expected.Parts);
    }
    // The motherboard leads the parts of its model.
    EXPECT_EQ(PcsContainer::GetPc(PcType::PC_3).PcUpgradeTypes().front(), PcUpgradeType::Motherboard3);
}

TEST(PcsContainerTest, ConfigurationIsAFreshCopyEachTime)
{
    const Pc& pc = PcsContainer::GetPc(PcType::PC_2);
    PcConfig first = pc.Config();
    first.CpuCodingBonus.Value = 40;
    first.RamKBytes = 1;
    // The model is read again after the edit; had Config handed out shared data, both sides would
    // be equal.
    EXPECT_NE(first, pc.Config());
    EXPECT_EQ(pc.Config().CpuCodingBonus.Value, 2);
    EXPECT_EQ(pc.Config().RamKBytes, 65);
}

TEST(PcsContainerTest, ModelOfAPartIsTheFirstThatItFits)
{
    EXPECT_EQ(PcsContainer::GetPc(PcUpgradeType::Motherboard1)->Type(), PcType::PC_1);
    EXPECT_EQ(PcsContainer::GetPc(PcUpgradeType::Cpu2)->Type(), PcType::PC_2);
    EXPECT_EQ(PcsContainer::GetPc(PcUpgradeType::Net3)->Type(), PcType::PC_3);
    // No model lists None, which is an ordinary answer here and not an error.
    EXPECT_EQ(PcsContainer::GetPc(PcUpgradeType::None), nullptr);
}

TEST(PcsContainerTest, MissingModelNamesTheMember)
{
    Testing::ExpectError<std::runtime_error>(
        [] { PcsContainer::GetPc(PcType::NONE); }, "Missing pc for type : \"NONE\"");
    // 5 belongs to no model and has no name, so the message carries the number.
    Testing::ExpectError<std::runtime_error>(
        [] { PcsContainer::GetPc(static_cast<PcType>(5)); }, "Missing pc for type : \"5\"");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

/*
 * Pins the catalogue of computer parts: its order, sums, sample rows, lookups and the keys under
 * which ownership is stored. The totals catch a change to a price, level or bonus anywhere in the
 * catalogue, and the sample rows check single fields that sums cannot place. Lookups by type come
 * in two forms, one part or a selection, and an unknown type raises an error that names it. An
 * intended change to the catalogue therefore has to be made in these expectations too.
 */
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"

#include "App/PlayerState/CatalogueTotals.h"
#include "App/PlayerState/ExpectError.h"
#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {
namespace {

using B = Bonus::BonusType;
using P = PcUpgradeType;

TEST(PcUpgradesContainerTest, WholeCatalogueMatchesThePublishedTotals)
{
    const std::vector<const PcUpgrade*>& parts = PcUpgradesContainer::GetPcUpgrades();
    ASSERT_EQ(parts.size(), 18u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Types are numbered from 1 without gaps in catalogue order, so the part at index 0 has
        // type 1 and the one at index 17 has type 18; None stays outside.
        EXPECT_EQ(static_cast<std::size_t>(parts[i]->PcUpgradeType()), i + 1);
    }
    const auto totals = Testing::CatalogueTotals::Of(parts);
    EXPECT_EQ(totals.Prices, 76590);
    EXPECT_EQ(totals.UnlockLevels, 197);
    // Bonuses are summed by kind over the whole catalogue, so moving a value from one kind to
    // another shows even if the grand total stays the same.
    EXPECT_EQ(totals.BonusValues, (std::map<std::string, std::int64_t> {{"Int", 83630}, {"CodingSpeed", 14}}));
}

TEST(PcUpgradesContainerTest, RowsKeepTheirNeedsBonusesKeysAndIcons)
{
    struct Case {
        P Type;
        int Level;
        std::int64_t Price;
        P Needs;
        std::vector<Bonus::Bonus> Bonuses;
        std::string TitleKey;
        std::string DescriptionKey;
        std::string Icon;
    };
    // Keys and icons are not simply the member name: Net2 uses "network2" in its texts and "lan"
    // in its icon.
    const std::vector<Case> cases {
        {P::Motherboard1, 0, 50, P::None, {{B::Int, 10}}, "pc_upgrade_motherboard1_title",
            "pc_upgrade_motherboard1_description", "comp_mother_1"},
        {P::Hdd1, 5, 170, P::Motherboard1, {{B::CodingSpeed, 0}, {B::Int, 800}}, "pc_upgrade_hdd1_title",
            "pc_upgrade_hdd1_description", "comp_hdd_1"},
        {P::Net2, 13, 2800, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 3000}}, "pc_upgrade_network2_title",
            "pc_upgrade_network2_description", "comp_lan_2"},
        {P::Video3, 18, 16000, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 9000}}, "pc_upgrade_video3_title",
            "pc_upgrade_video3_description", "comp_video_3"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(PcUpgradeTypeNames.NameOf(expected.Type));
        const PcUpgrade& part = PcUpgradesContainer::GetPcUpgrade(expected.Type);
        EXPECT_EQ(part.UnlockLevel(), expected.Level);
        EXPECT_EQ(part.Price(), expected.Price);
        EXPECT_EQ(part.DepencyUpgrade(), expected.Needs);
        EXPECT_EQ(part.Bonuses(), expected.Bonuses);
        EXPECT_EQ(part.TitleKey(), expected.TitleKey);
        EXPECT_EQ(part.UnlockedDescriptionKey(), expected.DescriptionKey);
        // A part has one description, shown whether it is locked or not.
        EXPECT_EQ(part.LockedDescriptionKey(), expected.DescriptionKey);
        EXPECT_EQ(part.IconName(), expected.Icon);
        EXPECT_EQ(part.IconsFolder(), "PcUpgrades/");
    }
}

TEST(PcUpgradesContainerTest, OnlyMemoryAndDisksSumUp)
{
    std::vector<std::string> summing;
    for (const PcUpgrade* part : PcUpgradesContainer::GetPcUpgrades()) {
        if (part->SumUpChars()) {
            summing.push_back(PcUpgradeTypeNames.NameOf(part->PcUpgradeType()));
        }
    }
    // The names come in catalogue order, memory before disk within each model.
    EXPECT_EQ(summing, (std::vector<std::string> {"Ram1", "Hdd1", "Ram2", "Hdd2", "Ram3", "Hdd3"}));
    EXPECT_THROW(KindOf(P::None), std::out_of_range);
    // 19 is the first value past the last part. KindOf reports it with out_of_range, whereas the
    // container's lookup throws a runtime_error.
    EXPECT_THROW(KindOf(static_cast<P>(19)), std::out_of_range);
}

TEST(PcUpgradesContainerTest, SelectionKeepsTheOrderGiven)
{
    // Net1 is asked for first although the computers list Cpu1 before it, so a result in catalogue
    // order would fail.
    const auto parts = PcUpgradesContainer::GetPcUpgrades({P::Net1, P::Cpu1});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->PcUpgradeType(), P::Net1);
    EXPECT_EQ(parts[1]->PcUpgradeType(), P::Cpu1);
}

TEST(PcUpgradesContainerTest, MissingPartNamesTheMember)
{
    Testing::ExpectError<std::runtime_error>(
        [] { PcUpgradesContainer::GetPcUpgrade(P::None); }, "Missing upgrade data for type : \"None\"");
    // A value without a member name appears in the message as its number.
    Testing::ExpectError<std::runtime_error>(
        [] { PcUpgradesContainer::GetPcUpgrade(static_cast<P>(19)); }, "Missing upgrade data for type : \"19\"");
}

TEST(PcUpgradesContainerTest, StoredKeysEndWithTheMemberName)
{
    // The member name is part of the stored key, so renaming a member would make existing saves
    // look unbought and unfitted. Note the double underscore in the purchased key only.
    EXPECT_EQ(StaticPcTypeData::GetPurchasedPrefKey(P::Cpu1), "purchased__pc_upgrade_type_Cpu1");
    EXPECT_EQ(StaticPcTypeData::GetActivePrefKey(P::Cpu1), "active_pc_upgrade_type_Cpu1");
    EXPECT_EQ(StaticPcTypeData::GetActivePrefKey(P::Motherboard3), "active_pc_upgrade_type_Motherboard3");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

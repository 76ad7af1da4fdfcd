/*
 * Checks the table that ties award upgrades to the events granting them. The first test compares
 * five chosen awards field by field, with doubling switched off by a stamp. The second goes
 * through the named upgrade types, expects an event for exactly ten of them, and confirms that
 * those ten cost nothing in the catalogue.
 */
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"

#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;
using PlayerState::Upgrades::UpgradeType;

TEST(ReqConfCompetitionContainerTest, EachAwardHasItsEventWithSingleRewardsAndEntryFee)
{
    struct Row {
        UpgradeType award;
        ConfCompetitionType kind;
        const char* nameKey;
        const char* icon;
        std::int64_t exp, money, popularity;
        float difficulty;
        std::int64_t price;
    };
    // Money and price belong together: the prices fit 0.33 of the money with the fraction dropped,
    // so 750 gives 247, 1000 gives 330 and 250 gives 82. A changed money value needs a changed
    // price here.
    const Row rows[] {
        {UpgradeType::ROOM1_MEDAL_1, ConfCompetitionType::MedalCompetition, "conf_competition_room1_medal_1_name",
            "medal", 500, 750, 900, 15, 247},
        {UpgradeType::ROOM2_MEDAL_4, ConfCompetitionType::MedalCompetition, "conf_competition_room2_medal_4_name",
            "medal", 8000, 750, 73000, 45, 247},
        {UpgradeType::ROOM1_CUP_1, ConfCompetitionType::CupCompetition, "conf_competition_room1_cup_1_name", "cup",
            2000, 1000, 8500, 40, 330},
        {UpgradeType::ROOM1_BADGE_2, ConfCompetitionType::ListenConf, "conf_competition_room1_badge_2_name", "listen",
            250, 250, 3100, 60, 82},
        {UpgradeType::ROOM2_BADGE_4, ConfCompetitionType::TalkConf, "conf_competition_room2_badge_4_name", "talk",
            10000, 500, 63000, 35, 165},
    };
    // The host supplies the stored data and the clock that the events' getters depend on, although
    // no event is handed it directly.
    Testing::GameHost game;
    for (const Row& row : rows) {
        const std::string award = PlayerState::Upgrades::UpgradeTypeNames.NameOf(row.award);
        const Model::ConfCompetition* event = ReqConfCompetitionContainer::Get(row.award);
        ASSERT_NE(event, nullptr) << award;
        // Stamping the row's kind makes the event report its single rewards. Without the stamp
        // ROOM1_MEDAL_1 would give 1000 experience instead of 500. Rows that share a kind simply
        // stamp it again.
        game.Data().SetLong("competition_time_" + Model::ConfCompetitionTypeNames.NameOf(row.kind), game.ClockTicks());
        EXPECT_EQ(event->Type(), row.kind) << award;
        EXPECT_EQ(event->UpgradeType(), row.award) << award;
        EXPECT_EQ(event->NameKey(), row.nameKey) << award;
        EXPECT_EQ(event->IconName(), row.icon) << award;
        EXPECT_EQ(event->Exp(), row.exp) << award;
        EXPECT_EQ(event->Money(), row.money) << award;
        EXPECT_EQ(event->Popularity(), row.popularity) << award;
        // The difficulties are small whole numbers, which a float holds exactly, so plain equality
        // is enough.
        EXPECT_EQ(event->Difficulty(), row.difficulty) << award;
        EXPECT_EQ(event->Price(), row.price) << award;
    }
}

TEST(ReqConfCompetitionContainerTest, OnlyTheTenAwardsHaveAnEvent)
{
    using enum UpgradeType;
    const std::set<UpgradeType> awards {ROOM1_MEDAL_1, ROOM1_MEDAL_2, ROOM1_MEDAL_3, ROOM2_MEDAL_4, ROOM1_CUP_1,
        ROOM2_CUP_2, ROOM1_BADGE_1, ROOM1_BADGE_2, ROOM1_BADGE_3, ROOM2_BADGE_4};
    for (const auto& [type, name] : PlayerState::Upgrades::UpgradeTypeNames) {
        // Get returns null for a type without an event. Comparing that with the set catches both
        // an award that lacks its event and an event given to some other upgrade.
        const Model::ConfCompetition* event = ReqConfCompetitionContainer::Get(type);
        ASSERT_EQ(event != nullptr, awards.contains(type)) << name;
        if (event != nullptr) {
            // The event must also name the award it was found under, which catches an entry filed
            // under the wrong type.
            EXPECT_EQ(event->UpgradeType(), type) << name;
        }
    }
    // The loop sees only what Get can reach. The size also catches surplus entries, such as a
    // second event for the same award.
    EXPECT_EQ(ReqConfCompetitionContainer::GetAll().size(), awards.size());
    // Every award costs nothing in the catalogue: only its event grants it.
    for (const UpgradeType award : awards) {
        EXPECT_EQ(PlayerState::Upgrades::UpgradesContainer::GetUpgrade(award).Price(), 0)
            << PlayerState::Upgrades::UpgradeTypeNames.NameOf(award);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions

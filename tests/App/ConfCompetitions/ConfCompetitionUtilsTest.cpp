/*
 * Checks how event offers, their rewards and the single pending headquarter task are worked out
 * and stored. The state goes through the game's saved data under string keys. Tests either write
 * those keys and read back through the utility, or call the utility and inspect the keys. Offer
 * tests compare drawn results against the whole set of values a draw may give, since names and
 * luck are random. Headquarter tests share a fixture, and there the order counts: the office must
 * be owned and no task may be pending before a new one can be set.
 */
#include "App/ConfCompetitions/ConfCompetitionUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Host/Random.h"
#include "Library/Constants.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetition;
using Model::ConfCompetitionType;
using U = ConfCompetitionUtils;
using PlayerState::Upgrades::UpgradeType;

constexpr std::int64_t Day = Library::Constants::TicksPerDay;
// These must stay the same seven factors that LuckFactor can return, because ExpectLuckyRewards
// builds its sets of permitted rewards from them.
constexpr float Lucks[] {0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};

// At no wins the bases are 20, 50 and 10, and luck scales them directly: 0.7 gives 14, 35 and 7.
// Ten wins at full luck raise them to 67, 165 and 33.
TEST(ConfCompetitionUtilsTest, BaseRewardsGrowWithTheWinsOfTheKind)
{
    struct Row {
        std::int64_t completed;
        float luck;
        std::int64_t exp, money, popularity;
    };
    for (const Row& row : {Row {0, 1.0f, 20, 50, 10}, Row {0, 0.7f, 14, 35, 7}, Row {10, 1.0f, 67, 165, 33}}) {
        EXPECT_EQ(U::ExpBonus(row.completed, row.luck), row.exp) << row.completed << " " << row.luck;
        EXPECT_EQ(U::MoneyBonus(row.completed, row.luck), row.money) << row.completed << " " << row.luck;
        EXPECT_EQ(U::PopularityBonus(row.completed, row.luck), row.popularity) << row.completed << " " << row.luck;
    }
}

TEST(ConfCompetitionUtilsTest, LuckFactorsHaveFallingWeights)
{
    // Each pair of draws marks the first and last number of one band. The bands are 90, 80, 70,
    // 60, 50, 40 and 30 numbers wide, 420 in all, so 0.7 comes up three times as often as 1.0.
    const std::pair<int, float> rows[] {{0, 0.7f}, {89, 0.7f}, {90, 0.75f}, {169, 0.75f}, {170, 0.8f}, {239, 0.8f},
        {240, 0.85f}, {299, 0.85f}, {300, 0.9f}, {349, 0.9f}, {350, 0.95f}, {389, 0.95f}, {390, 1.0f}, {419, 1.0f}};
    for (const auto& [draw, luck] : rows) {
        EXPECT_EQ(U::LuckFactor(draw), luck) << draw;
    }
}

TEST(ConfCompetitionUtilsTest, WinsAndTheirMoneyAreCountedPerKind)
{
    Testing::GameHost game;
    // Each call adds one win and its money to the kind's own keys, so two calls leave 2 wins and
    // 120 + 80 = 200 money. A kind that was never won reads as 0.
    U::UpCompletedCounter(ConfCompetitionType::TalkConf, 120);
    U::UpCompletedCounter(ConfCompetitionType::TalkConf, 80);
    EXPECT_EQ(game.Data().GetLong("conf_competition_TalkConf"), 2);
    EXPECT_EQ(game.Data().GetLong("conf_money_TalkConf"), 200);
    EXPECT_EQ(U::GetCompletedCounter(ConfCompetitionType::TalkConf), 2);
    EXPECT_EQ(U::GetCompletedMoney(ConfCompetitionType::TalkConf), 200);
    EXPECT_EQ(U::GetCompletedCounter(ConfCompetitionType::ListenConf), 0);
}

// Each single reward is one of the seven lucky values for the kind's wins so far.
void ExpectLuckyRewards(const ConfCompetition& event, std::int64_t completed, bool withPopularity)
{
    // The three rewards are looked up separately, so each may have its own luck. Without
    // popularity the third set holds just 0, which makes any other popularity fail.
    std::set<std::int64_t> exps, moneys, popularities;
    for (const float luck : Lucks) {
        exps.insert(U::ExpBonus(completed, luck));
        moneys.insert(U::MoneyBonus(completed, luck));
        popularities.insert(withPopularity ? U::PopularityBonus(completed, luck) : 0);
    }
    // A doubled reward would match none of the sets, so this is settled first. A failed assertion
    // here leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(event.IsDoubleBonus());
    EXPECT_EQ(exps.count(event.Exp()), 1u) << event.Exp();
    EXPECT_EQ(moneys.count(event.Money()), 1u) << event.Money();
    EXPECT_EQ(popularities.count(event.Popularity()), 1u) << event.Popularity();
    // Difficulty is one more than the wins so far: 1 for a first event, 11 after ten wins.
    EXPECT_EQ(event.Difficulty(), static_cast<float>(completed + 1));
    EXPECT_EQ(event.UpgradeType(), UpgradeType::NONE);
}

// Both keys must come from the same table entry. A name joined to another entry's description does
// not count as a match.
bool HasPair(const U::Infos& infos, const ConfCompetition& event)
{
    for (const ConfCompetitionInfo& info : infos) {
        if (info.NameKey == event.NameKey() && info.DescriptionKey == event.DescriptionKey()) {
            return true;
        }
    }
    return false;
}

TEST(ConfCompetitionUtilsTest, OffersOfEachKindDrawTheirNamesAndRewards)
{
    struct Row {
        ConfCompetitionType kind;
        std::function<std::vector<ConfCompetition>(int)> offers;
        const U::Infos& infos;
        const char* icon;
    };
    const Row rows[] {
        {ConfCompetitionType::MedalCompetition, U::GetMedalCompetitions, U::CompetitionInfos(), "medal"},
        {ConfCompetitionType::CupCompetition, U::GetCupCompetitions, U::CompetitionInfos(), "cup"},
        {ConfCompetitionType::ListenConf, U::GetListenConfs, U::ConfInfos(), "listen"},
        {ConfCompetitionType::TalkConf, U::GetTalkConfs, U::ConfInfos(), "talk"},
    };
    Testing::GameHost game;
    for (const Row& row : rows) {
        const std::string kind = Model::ConfCompetitionTypeNames.NameOf(row.kind);
        // The kind's time is set to the present clock before any offer is made, and
        // ExpectLuckyRewards then requires offers without a double bonus.
        game.Data().SetLong("competition_time_" + kind, game.ClockTicks());
        for (const std::int64_t completed : {0, 10}) {
            // Writing the counter directly stands for ten wins without playing them. The same kind
            // is asked for again, so rewards and difficulty must follow the stored value at each
            // call.
            game.Data().SetLong("conf_competition_" + kind, completed);
            const std::vector<ConfCompetition> offers = row.offers(U::HallOffersCount);
            ASSERT_EQ(offers.size(), 4u) << kind;
            for (const ConfCompetition& offer : offers) {
                SCOPED_TRACE(kind + " after " + std::to_string(completed) + " wins");
                EXPECT_EQ(offer.Type(), row.kind);
                EXPECT_EQ(offer.IconName(), row.icon);
                EXPECT_TRUE(HasPair(row.infos, offer)) << offer.NameKey();
                ExpectLuckyRewards(offer, completed, true);
            }
        }
    }
    // Positions in the tables start at 0 while the numbers in the keys start at 1, so entry 9
    // carries the key ending in 10.
    EXPECT_EQ(U::CompetitionInfos()[9].NameKey, "competition_name_10");
    EXPECT_EQ(U::ConfInfos()[0].DescriptionKey, "conference_description_1");
}

TEST(ConfCompetitionUtilsTest, AListNamesEachEventOnceWhileItsTableHasNamesLeft)
{
    Testing::GameHost game;
    const std::size_t names = U::CompetitionInfos().size();
    // Names are drawn at random, so one list without a repeat would prove little. Two hundred
    // lists make a repeated name very likely to show.
    for (int list = 0; list < 200; ++list) {
        std::map<std::string, int> shown;
        for (const ConfCompetition& offer : U::GetMedalCompetitions(U::HallOffersCount)) {
            ++shown[offer.NameKey()];
        }
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(U::HallOffersCount)) << "list " << list;
    }
    // A list longer than the table shows every name before any comes again.
    std::map<std::string, int> shown;
    // Two offers more than there are names force exactly two repeats if every name is used. Had a
    // name come back too early, some other name would be left out and the map would be smaller
    // than the table.
    for (const ConfCompetition& offer : U::GetCupCompetitions(static_cast<int>(names) + 2)) {
        ++shown[offer.NameKey()];
    }
    EXPECT_EQ(shown.size(), names);
}

TEST(ConfCompetitionUtilsTest, TheRequiredEventIsTheOneOfTheNextUpgradeWhileItIsAnAward)
{
    Testing::GameHost game;
    game.AdvanceFrames(1);
    using PlayerState::Upgrades::UpgradeUtils;
    // A new game has no required event, as its next upgrade is not an award. Buying everything up
    // to the first badge makes that badge next, and its event appears.
    EXPECT_EQ(U::GetRequiredConfCompetition(), nullptr);
    Testing::BuyUpToTheFirstBadge();
    const ConfCompetition* required = U::GetRequiredConfCompetition();
    // This must be an assertion that stops the test, because the pointer is followed right after
    // it.
    ASSERT_NE(required, nullptr);
    EXPECT_EQ(required->UpgradeType(), UpgradeType::ROOM1_BADGE_1);
    EXPECT_EQ(required->Type(), ConfCompetitionType::ListenConf);

    // Marking the badge as bought moves the next upgrade on to one that is no award, so the
    // required event goes away again.
    UpgradeUtils::SetUpgradePurchased(UpgradeType::ROOM1_BADGE_1, true);
    EXPECT_EQ(U::GetRequiredConfCompetition(), nullptr) << "the books come next";
}

// Gives the headquarter tests a game whose saved data they can set and read directly. StoreTask
// bypasses the utility's own checks, so it can plant values the utility would not write, and it
// leaves the time of the last task untouched.
class HeadquarterTaskTest : public ::testing::Test {
protected:
    void OwnOffice() { game_.Data().SetLong(Office::OfficeUtils::OfficePref, 1); }
    void StoreTask(std::int64_t type, std::int64_t info)
    {
        game_.Data().SetLong(U::HeadquarterTypePref, type);
        game_.Data().SetLong(U::HeadquarterInfoPref, info);
    }
    std::int64_t Stored(std::string_view key) { return game_.Data().GetLong(key); }

    Testing::GameHost game_;
};

TEST_F(HeadquarterTaskTest, HeadquarterEventsHaveNoPopularity)
{
    game_.Data().SetLong("competition_time_HeadquarterAttack", game_.ClockTicks());
    game_.Data().SetLong("competition_time_HeadquarterDef", game_.ClockTicks());
    // Only the defence gets earlier wins. Its rewards must therefore come from three wins and its
    // difficulty be 4, while the attack stays at no wins and difficulty 1, which shows that the
    // two counters are separate.
    game_.Data().SetLong("conf_competition_HeadquarterDef", 3);
    const ConfCompetition attack = U::GetHeadquarterAttack();
    EXPECT_EQ(attack.Type(), ConfCompetitionType::HeadquarterAttack);
    EXPECT_EQ(attack.IconName(), "headquarter_attack");
    EXPECT_TRUE(HasPair(U::HeadquarterAttackInfos(), attack));
    ExpectLuckyRewards(attack, 0, false);
    const ConfCompetition defence = U::GetHeadquarterDef();
    EXPECT_EQ(defence.Type(), ConfCompetitionType::HeadquarterDef);
    EXPECT_EQ(defence.IconName(), "headquarter_def");
    EXPECT_TRUE(HasPair(U::HeadquarterDefInfos(), defence));
    ExpectLuckyRewards(defence, 3, false);
}

TEST_F(HeadquarterTaskTest, ATaskIsStoredByKindAndNamePositionAndReadBack)
{
    // A task is saved as two numbers, the kind and the one-based position of its name. Entry 2 of
    // the defence table is therefore stored as kind 6 and position 3.
    const U::Infos& infos = U::HeadquarterDefInfos();
    const ConfCompetition defence(ConfCompetitionType::HeadquarterDef, infos[2].NameKey, infos[2].DescriptionKey,
        "headquarter_def", 30, 75, 0, 1.0f, UpgradeType::NONE);
    U::SetHeadquarterConfCompetition(defence);
    EXPECT_EQ(Stored(U::HeadquarterTypePref), 6);
    EXPECT_EQ(Stored(U::HeadquarterInfoPref), 3);
    EXPECT_EQ(Stored(U::HeadquarterNewTaskTime), game_.ClockTicks());

    // The event is rebuilt from the two stored numbers, with keys and icon looked up again from
    // the kind and the position.
    const std::optional<ConfCompetition> task = U::GetHeadquarterConfCompetition();
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->Type(), ConfCompetitionType::HeadquarterDef);
    EXPECT_EQ(task->NameKey(), "headquarter_def_name_3");
    EXPECT_EQ(task->DescriptionKey(), "headquarter_def_description_3");
    EXPECT_EQ(task->IconName(), "headquarter_def");

    // A stored task alone is not enough: GetHeadquarterTask also needs the office, whereas
    // GetHeadquarterConfCompetition reads the task without it.
    EXPECT_FALSE(U::GetHeadquarterTask()) << "without the office";
    OwnOffice();
    EXPECT_TRUE(U::GetHeadquarterTask());

    // The time is noted before the clock moves, so that the check below can tell a kept time from
    // a new one. Clearing the task empties kind and position but keeps the time, and the wait for
    // the next task counts from there.
    const std::int64_t setAt = game_.ClockTicks();
    game_.AdvanceClock(1000);
    U::SetHeadquarterConfCompetition(std::nullopt);
    EXPECT_EQ(Stored(U::HeadquarterTypePref), 0);
    EXPECT_EQ(Stored(U::HeadquarterInfoPref), 0);
    EXPECT_EQ(Stored(U::HeadquarterNewTaskTime), setAt);
    EXPECT_FALSE(U::GetHeadquarterConfCompetition().has_value());
    EXPECT_FALSE(U::GetHeadquarterTask());
}

TEST_F(HeadquarterTaskTest, AnUnknownNameIsStoredAsPositionZeroAndReadsAsTheFirstPair)
{
    // The name is in no table, so position 0 is stored while the kind is still kept. On reading, 0
    // is raised to the first position, so the task comes back under a different name than it was
    // set with.
    U::SetHeadquarterConfCompetition(ConfCompetition(ConfCompetitionType::HeadquarterAttack, "some_other_name", "d",
        "headquarter_attack", 30, 75, 0, 1.0f, UpgradeType::NONE));
    EXPECT_EQ(Stored(U::HeadquarterTypePref), 5);
    EXPECT_EQ(Stored(U::HeadquarterInfoPref), 0);
    EXPECT_EQ(U::GetHeadquarterConfCompetition()->NameKey(), "headquarter_attack_name_1");
}

TEST_F(HeadquarterTaskTest, StoredValuesOutOfRangeReadAsTheNearestPairOrAsNoTask)
{
    struct Row {
        std::int64_t type, info;
        const char* nameKey; // nullptr: no task
    };
    // Positions are held within 1 to 10: 0 and -4 read as the first pair, 99 as the tenth. Kinds
    // other than 5 and 6 give no task whatever the position, including the neighbours 4 and 7.
    const Row rows[] {{5, 0, "headquarter_attack_name_1"}, {5, -4, "headquarter_attack_name_1"},
        {5, 10, "headquarter_attack_name_10"}, {6, 99, "headquarter_def_name_10"}, {0, 3, nullptr}, {1, 3, nullptr},
        {4, 3, nullptr}, {7, 3, nullptr}, {-1, 3, nullptr}};
    // Without the office GetHeadquarterTask would be false on every row and could not be compared
    // with the task read back.
    OwnOffice();
    for (const Row& row : rows) {
        StoreTask(row.type, row.info);
        const std::optional<ConfCompetition> task = U::GetHeadquarterConfCompetition();
        ASSERT_EQ(task.has_value(), row.nameKey != nullptr) << row.type << "/" << row.info;
        EXPECT_EQ(U::GetHeadquarterTask(), task.has_value()) << row.type << "/" << row.info;
        if (task) {
            EXPECT_EQ(task->NameKey(), row.nameKey) << row.type << "/" << row.info;
        }
    }
}

TEST_F(HeadquarterTaskTest, AnEventOfAnotherKindIsRefusedAndTheTaskKept)
{
    StoreTask(5, 2);
    const ConfCompetition medal(ConfCompetitionType::MedalCompetition, "competition_name_1",
        "competition_description_1", "medal", 20, 50, 10, 1.0f, UpgradeType::NONE);
    // The refusal has to come before anything is written. Kind 5 and position 2 stay, and the time
    // is still 0 because StoreTask never set it.
    EXPECT_THROW(U::SetHeadquarterConfCompetition(medal), std::invalid_argument);
    EXPECT_EQ(Stored(U::HeadquarterTypePref), 5);
    EXPECT_EQ(Stored(U::HeadquarterInfoPref), 2);
    EXPECT_EQ(Stored(U::HeadquarterNewTaskTime), 0);
}

TEST_F(HeadquarterTaskTest, ANewLevelSetsATaskOnlyWithTheOfficeAndNonePending)
{
    EXPECT_FALSE(U::SetNewConfCompetitionByLevel());
    EXPECT_EQ(Stored(U::HeadquarterTypePref), 0);

    OwnOffice();
    std::set<std::int64_t> kinds;
    // The kind is picked at random, so twenty rounds are played to see both 5 and 6. A position of
    // at least 1 shows that the stored name was found in its table.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(U::SetNewConfCompetitionByLevel());
        EXPECT_FALSE(U::SetNewConfCompetitionByLevel()) << "one task at a time";
        kinds.insert(Stored(U::HeadquarterTypePref));
        EXPECT_GE(Stored(U::HeadquarterInfoPref), 1);
        EXPECT_EQ(Stored(U::HeadquarterNewTaskTime), game_.ClockTicks());
        // The pending task must be cleared, or the next round's first call would be turned down.
        U::SetHeadquarterConfCompetition(std::nullopt);
    }
    EXPECT_EQ(kinds, (std::set<std::int64_t> {5, 6}));
}

TEST_F(HeadquarterTaskTest, ANewTaskByTimeComesOnlyMoreThanADayAfterTheLast)
{
    Testing::LogCapture log;
    EXPECT_FALSE(U::SetNewConfCompetitionByTime()) << "without the office";
    OwnOffice();
    // Different win counts for the two kinds let the log line show which number belongs to which:
    // 4 for the attack, 2 for the defence.
    game_.Data().SetLong("conf_competition_HeadquarterAttack", 4);
    game_.Data().SetLong("conf_competition_HeadquarterDef", 2);
    EXPECT_TRUE(U::SetNewConfCompetitionByTime()) << "never set before";
    EXPECT_TRUE(log.HasLineStartingWith("[CCU] SetNewConfCompetitionByTime : ac=4; dc=2"));
    EXPECT_FALSE(U::SetNewConfCompetitionByTime()) << "one pending";

    // Clearing keeps the time of the last task, so the day is measured from when that task was
    // set. At exactly one day the answer is still no; a single tick more is enough.
    U::SetHeadquarterConfCompetition(std::nullopt);
    game_.AdvanceClock(Day);
    EXPECT_FALSE(U::SetNewConfCompetitionByTime()) << "exactly a day later";
    game_.AdvanceClock(1);
    EXPECT_TRUE(U::SetNewConfCompetitionByTime()) << "a tick after a day";
    EXPECT_TRUE(U::GetHeadquarterTask());
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions

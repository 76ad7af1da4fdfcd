#include "App/Coding/ProgrammUtils.h"

#include "App/Coding/ProgrammSales.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Constants.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using Library::Constants;
using PlayerState::PlayerStateContainer;

class ProgrammUtilsTest : public testing::Test {
protected:
    static Data::App AppNumbered(std::int64_t id)
    {
        Data::App app;
        app.Id = id;
        return app;
    }
    static Data::Game GameNumbered(std::int64_t id, std::int64_t published = 0)
    {
        Data::Game game;
        game.Id = id;
        game.Published = published;
        return game;
    }
    void SetPopularity(std::int64_t value) { game.Data().SetLong(PlayerStateContainer::PopularityPrefName, value); }
    void SetRebirths(std::int64_t value) { game.Data().SetLong(ProgrammUtils::rebirthKey, value); }

    Testing::GameHost game;
};

TEST_F(ProgrammUtilsTest, ValuesOfTheFirstPrograms)
{
    struct Row {
        std::int64_t id;
        std::int64_t size;
        std::int64_t exp;
        std::int64_t price;
        std::int64_t earnings;
        std::int64_t earningsAt1100000;
        std::int64_t earningsAtMost;
    };
    const Row rows[] = {
        {1, 629, 46, 42, 31, 63, 318},
        {2, 889, 65, 60, 45, 90, 450},
        {5, 1407, 103, 94, 71, 142, 711},
        {10, 1989, 145, 134, 100, 201, 1006},
        {100, 6292, 461, 424, 318, 636, 3181},
        {1000, 19899, 1458, 1341, 1006, 2012, 10062},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto app = AppNumbered(row.id);
        const auto published = GameNumbered(row.id, 1);
        EXPECT_EQ(app.GetSize(), row.size);
        EXPECT_EQ(ProgrammUtils::GetProgrammExp(app), row.exp);
        EXPECT_EQ(ProgrammUtils::GetProgrammExp(published), row.exp);
        EXPECT_EQ(ProgrammUtils::GetAppPrice(app), row.price);
        SetPopularity(0);
        EXPECT_EQ(ProgrammUtils::GetGameEarnings(published), row.earnings);
        SetPopularity(1100000);
        EXPECT_EQ(ProgrammUtils::GetGameEarnings(published), row.earningsAt1100000);
        for (const std::int64_t popularity : {9900000, 20000000}) {
            SetPopularity(popularity);
            EXPECT_EQ(ProgrammUtils::GetGameEarnings(published), row.earningsAtMost);
        }
    }
}

TEST_F(ProgrammUtilsTest, EachRebirthDoublesWhatProgramsEarn)
{
    struct Case {
        std::int64_t rebirths;
        double rate;
        std::int64_t priceOfApp10;
        std::int64_t earningsOfGame1;
    };
    const Case cases[] = {
        {-2, 1.0, 134, 31},
        {0, 1.0, 134, 31},
        {1, 2.0, 268, 63},
        {3, 8.0, 1073, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rebirths);
        SetRebirths(c.rebirths);
        EXPECT_EQ(ProgrammUtils::GetRebirthRate(), c.rate);
        EXPECT_EQ(ProgrammUtils::GetAppPrice(AppNumbered(10)), c.priceOfApp10);
        EXPECT_EQ(ProgrammUtils::GetGameEarnings(GameNumbered(1)), c.earningsOfGame1);
        EXPECT_EQ(ProgrammUtils::GetProgrammExp(AppNumbered(10)), 145);
    }
}

TEST_F(ProgrammUtilsTest, NewProgramsAreSavedAndNamedByTheirNumber)
{
    const auto app1 = ProgrammUtils::CreateNewApp();
    const auto app2 = ProgrammUtils::CreateNewApp();
    const auto game1 = ProgrammUtils::CreateNewGame();
    EXPECT_EQ(app1.Id, 1);
    EXPECT_EQ(app1.Name, "app 1");
    EXPECT_EQ(app2.Name, "app 2");
    EXPECT_EQ(game1.Id, 1);
    EXPECT_EQ(game1.Name, "game 1");
    EXPECT_EQ(game1.Published, 0);

    game.Restart();
    const auto apps = game.Data().GetApps();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[1].Name, "app 2");
    EXPECT_EQ(game.Data().GetGames().at(0).Name, "game 1");
}

TEST_F(ProgrammUtilsTest, CurrentProgramIsTheFirstUnfinishedAppThenGame)
{
    EXPECT_EQ(ProgrammUtils::GetCurentProgramm(), nullptr);

    Data::App sold("sold", 0, 42, 1);
    game.Data().SaveApp(sold);
    EXPECT_EQ(ProgrammUtils::GetCurentProgramm(), nullptr);

    Data::Game unpublished("game 1", 0, "", 0);
    game.Data().SaveGame(unpublished);
    auto current = ProgrammUtils::GetCurentProgramm();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->KindName(), "Game");
    EXPECT_EQ(current->Name, "game 1");

    // Two unfinished applications only come from edited data: the first in store order wins.
    Data::App first("first", 0, 0, 0);
    Data::App second("second", 0, 0, 0);
    game.Data().SaveApp(first);
    game.Data().SaveApp(second);
    current = ProgrammUtils::GetCurentProgramm();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->KindName(), "App");
    EXPECT_EQ(current->Name, "first");
}

class GameEarningsTest : public ProgrammUtilsTest {
protected:
    void PublishGameEarning100()
    {
        auto game10 = GameNumbered(10, 1);
        game.Data().SaveGame(game10);
    }
    void SetEarningsClock(std::int64_t ticks) { game.Data().SetLong(ProgrammUtils::GameMoneyEarningsTime, ticks); }
    std::int64_t EarningsClock() { return game.Data().GetLong(ProgrammUtils::GameMoneyEarningsTime); }
    std::int64_t EarningsDue() { return game.Data().GetLong(ProgrammUtils::GameLastEarningsValue); }
};

TEST_F(GameEarningsTest, TheClockStartsWhenFirstConsulted)
{
    PublishGameEarning100();
    EXPECT_EQ(ProgrammUtils::GetEarnByGameTicksTime(), 0);
    EXPECT_FALSE(ProgrammUtils::EarnByGameIfNeededOffline());
    EXPECT_EQ(EarningsClock(), game.ClockTicks());
    EXPECT_EQ(EarningsDue(), 0);
    EXPECT_EQ(ProgrammUtils::GetEarnByGameTicksTime(), game.ClockTicks() + Constants::TicksPerDay);
}

// A clock started before any game existed would pay a game published a minute before leaving
// for every day since.
TEST_F(GameEarningsTest, TheFirstPublishedGameStartsTheClock)
{
    game.AdvanceFrames(1);
    EXPECT_FALSE(ProgrammUtils::EarnByGameIfNeededOffline());
    EXPECT_EQ(EarningsClock(), 0) << "no game earns yet";

    SetEarningsClock(game.ClockTicks() - 5 * Constants::TicksPerDay); // started so by an older game version
    auto first = ProgrammUtils::CreateNewGame();
    ProgrammSales::PublishGame(first);
    const auto published = game.ClockTicks();
    EXPECT_EQ(EarningsClock(), published);

    game.AdvanceClock(Constants::TicksPerDay + Constants::TicksPerMinute);
    auto second = ProgrammUtils::CreateNewGame();
    ProgrammSales::PublishGame(second);
    EXPECT_EQ(EarningsClock(), published) << "later games join the running clock";
    EXPECT_TRUE(ProgrammUtils::EarnByGameIfNeededOffline());
    EXPECT_EQ(EarningsDue(), 31 + 45);
}

TEST_F(GameEarningsTest, WholeDaysAwayAreEarnedFromTheSameClock)
{
    struct Case {
        std::int64_t away;
        bool earned;
        std::int64_t due;
    };
    const Case cases[] = {
        {Constants::TicksPerDay, false, 0},
        {Constants::TicksPerDay + 1, true, 100},
        {3 * Constants::TicksPerDay + Constants::TicksPerDay / 2, true, 300},
    };
    PublishGameEarning100();
    const auto start = game.ClockTicks();
    SetEarningsClock(start);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        game.AdvanceClock(start + c.away - game.ClockTicks());
        EXPECT_EQ(ProgrammUtils::EarnByGameIfNeededOffline(), c.earned);
        EXPECT_EQ(EarningsDue(), c.due);
        EXPECT_EQ(EarningsClock(), start);
    }
}

TEST_F(GameEarningsTest, NothingIsDueWithoutAPublishedGame)
{
    auto unpublished = GameNumbered(10, 0);
    game.Data().SaveGame(unpublished);
    const auto start = game.ClockTicks() - 5 * Constants::TicksPerDay;
    SetEarningsClock(start);
    EXPECT_FALSE(ProgrammUtils::EarnByGameIfNeededOffline());
    EXPECT_EQ(EarningsDue(), 0);
    EXPECT_EQ(EarningsClock(), start);
    EXPECT_EQ(ProgrammUtils::GetEarnByGameTicksTime(), 0);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding

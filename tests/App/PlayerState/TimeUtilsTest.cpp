/*
 * Passing time is checked from its two entry points, a second of play and a stretch away from the
 * game, against what each does to the stored bars, the game clock and the messages sent. A test
 * seeds the store behind the fixture's host, spends the time, then reads back through the static
 * containers, which take their state from that same store. Elapsed time, food loss and health loss
 * are tied together: health falls only in the cases where food ends at zero or energy is zero. Log
 * and message recorders must exist before the call they observe.
 */
#include "App/PlayerState/TimeUtils.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Constants.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Library::Constants;

class TimeUtilsTest : public testing::Test {
protected:
    void SetBars(std::int64_t health, std::int64_t food, std::int64_t energy)
    {
        Testing::SetBars(game.Data(), health, food, energy);
    }

    Testing::GameHost game;
};

// One row of a drain table, used with different starting health by the play and the away tests.
// The text in what labels a failure, and energy has no after value because playing leaves it as it
// was.
struct DrainCase {
    const char* what;
    std::int64_t food;
    std::int64_t energy;
    std::int64_t foodAfter;
    std::int64_t healthAfter;
};

// Each case loses 14 food, and the same 14 goes from health when the player is exhausted or ends
// without food. With 10 food left the bar stops at 0 and health still pays the full 14, not just
// the missing 4: 1000 - 14 = 986.
TEST_F(TimeUtilsTest, OneSecondOfPlayDrainsFoodAndRunsTheClockAMinute)
{
    const DrainCase cases[] = {
        {"fed and rested", 100, 5, 86, 1000},
        {"exhausted", 100, 0, 86, 986},
        {"starving after the loss", 10, 5, 0, 986},
        {"already starving", 0, 5, 0, 986},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBars(1000, c.food, c.energy);
        // The host is shared by all cases, so the clock keeps growing while the bars are reset.
        // Only the difference from this reading is meaningful.
        const auto clock = TimeUtils::GetGameTicks();
        Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged),
            std::string(AppConstants::MessageWorkplacesChanged)});

        TimeUtils::SpentTimeInGame(Constants::TicksPerSecond);

        EXPECT_EQ(PlayerStateContainer::GetFood(), c.foodAfter);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), c.healthAfter);
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), c.energy);
        EXPECT_EQ(TimeUtils::GetGameTicks() - clock, Constants::TicksPerMinute);
        const std::vector<std::string> expected = {
            std::string(AppConstants::MessagePlayerStateChanged), std::string(AppConstants::MessageWorkplacesChanged)};
        EXPECT_EQ(messages.Messages(), expected);
    }
}

// A day away costs 1440 food, one for each minute. Starving on 1000 food empties the bar and takes
// the whole 1440 from health, 100000 to 98560. The clock is off by 16384 ticks because a float
// near 864000000000 can only step by 65536, and the nearest step is 864000016384.
TEST_F(TimeUtilsTest, ADayAwayDrainsADaysFoodAndRunsTheClockADay)
{
    const DrainCase cases[] = {
        {"fed and rested", 20000, 5, 18560, 100000},
        {"exhausted", 20000, 0, 18560, 98560},
        {"starving", 1000, 5, 0, 98560},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBars(100000, c.food, c.energy);
        const auto clock = TimeUtils::GetGameTicks();
        Testing::LogCapture log;

        TimeUtils::SpentTimeOutGame(Constants::TicksPerDay);

        EXPECT_EQ(PlayerStateContainer::GetFood(), c.foodAfter);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), c.healthAfter);
        // One day, rounded through single precision.
        EXPECT_EQ(TimeUtils::GetGameTicks() - clock, 864000016384);
        EXPECT_TRUE(log.HasLineStartingWith("[TimeUtils] SpentTimeOutGame : 864000000000"));
    }
}

// Energy is 0 here, so time counted in either direction would show up in health as well as in food
// and the clock. The stored 5000 proves that the clock is left where it was, not reset.
TEST_F(TimeUtilsTest, AClockSetBackCountsAsNoTimeAway)
{
    SetBars(50000, 100, 0);
    game.Data().SetLong(TimeUtils::GameTimePref, 5000);

    TimeUtils::SpentTimeOutGame(-30 * Constants::TicksPerDay);

    EXPECT_EQ(PlayerStateContainer::GetFood(), 100);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 50000);
    EXPECT_EQ(TimeUtils::GetGameTicks(), 5000);
}

TEST_F(TimeUtilsTest, GamesThatEarnedWhileAwayAreAnnounced)
{
    SetBars(100000, 20000, 10000);
    Data::Game game1("game 1", 0, "", 1);
    game.Data().SaveGame(game1);
    // Earnings are counted from this stored moment, so it is put two days before the host's clock
    // to match the time passed in below. At 31 a day that gives 62.
    game.Data().SetLong(Coding::ProgrammUtils::GameMoneyEarningsTime, game.ClockTicks() - 2 * Constants::TicksPerDay);
    Testing::MessageRecorder messages({std::string(AppConstants::MessageEarnByGames)});

    TimeUtils::SpentTimeOutGame(2 * Constants::TicksPerDay);

    EXPECT_EQ(messages.Count(AppConstants::MessageEarnByGames), 1u);
    EXPECT_EQ(game.Data().GetLong(Coding::ProgrammUtils::GameLastEarningsValue), 62);
}

// The same return as above, but through the real start step and a restart, so the earnings moment
// comes from the game itself and not from a hand-written value.
TEST_F(TimeUtilsTest, TwoDaysAwayWithPublishedGamesOnANewGame)
{
    game.AdvanceFrames(1); // the start step sets up the new game
    for (int published = 0; published < 2; ++published) {
        auto made = Coding::ProgrammUtils::CreateNewGame();
        made.Published = 1;
        game.Data().SaveGame(made);
    }
    TimeUtils::SpentTimeOutGame(0); // the first return starts the earnings clock
    game.Restart();

    // The host clock and the argument are separate inputs and have to be moved by the same two
    // days.
    game.AdvanceClock(2 * Constants::TicksPerDay);
    Testing::MessageRecorder messages({std::string(AppConstants::MessageEarnByGames)});
    TimeUtils::SpentTimeOutGame(2 * Constants::TicksPerDay);

    // Two days at 1440 food. The bar stays above zero and the player has energy, so health is
    // untouched.
    EXPECT_EQ(PlayerStateContainer::GetFood(), 20000 - 2880);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
    EXPECT_EQ(TimeUtils::GetGameTicks(), 1728000032768);
    // Games 1 and 2 earn 31 and 45 a day.
    EXPECT_EQ(game.Data().GetLong(Coding::ProgrammUtils::GameLastEarningsValue), 2 * (31 + 45));
    EXPECT_EQ(messages.Count(AppConstants::MessageEarnByGames), 1u);
    EXPECT_EQ(Coding::ProgrammUtils::GetEarnByGameTicksTime(), Testing::GameHost::StartTicks + Constants::TicksPerDay);
}

// With nothing stored the clock reads as the base date. A day and 90 minutes on top of it gives
// day 2 at 01:30.
TEST_F(TimeUtilsTest, GameDateStartsAtTheBaseDate)
{
    EXPECT_EQ(TimeUtils::GetGameDateTime(), TimeUtils::BaseDateTime);
    game.Data().SetLong(TimeUtils::GameTimePref, Constants::TicksPerDay + 90 * Constants::TicksPerMinute);
    EXPECT_EQ(TimeUtils::GetGameDateTime(), (GameDateTime {1, 1, 2, 1, 30, 0, 0}));
}

// One tick past the last representable date is enough. The error is written to the log and still
// reaches the caller.
TEST_F(TimeUtilsTest, AClockBeyondTheCalendarIsLoggedAndRaised)
{
    game.Data().SetLong(TimeUtils::GameTimePref, GameDateTime::MaxTicks + 1);
    Testing::LogCapture log;
    EXPECT_THROW(TimeUtils::GetGameDateTime(), std::out_of_range);
    EXPECT_TRUE(log.HasLineStartingWith("[TimeUtils] GetGameDateTime : "));
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState

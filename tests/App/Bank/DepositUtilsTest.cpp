/*
 * Pins down the rules of the bank deposit: how interest grows, when its clock restarts, and how
 * money moves between cash and bank. A credit is worked out from the stored balance and the ticks
 * between the stored deposit clock and the game's present time, so most tests set those two and
 * then call DepositUtils. Interest due has to be credited before new money joins the balance, or
 * that money would earn for days before it came. Moves also cost energy, which the tests check
 * through the player's bars.
 */
#include "App/Bank/DepositUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "Library/Constants.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Quorvane::Kestravon::App::Bank {
namespace {

using Library::Constants;
using PlayerState::PlayerStateContainer;

class DepositUtilsTest : public testing::Test {
protected:
    // Gives health 100000 and energy 10000, so later checks can name the exact amount that a move
    // has taken off.
    void SetUp() override
    {
        game.AdvanceFrames(1);
        Testing::SetBars(game.Data(), 100000, 20000, 10000);
    }

    // These helpers reach the store directly, past the rules under test, so a test can begin with
    // a debt or a clock that was never set.
    void SetBank(std::int64_t money) { game.Data().SetLong(PlayerStateContainer::BankMoneyPrefName, money); }
    void SetDepositClock(std::int64_t ticks) { game.Data().SetLong(DepositUtils::DepositDatePrefName, ticks); }
    std::int64_t DepositClock() { return game.Data().GetLong(DepositUtils::DepositDatePrefName); }

    Testing::GameHost game;
};

// The expected balance is checked twice, as the returned value and as the stored one.
// clockRestarts tells whether the deposit clock moves to the present or stays where it was.
struct InterestCase {
    const char* what;
    std::int64_t balance;
    std::int64_t elapsed;
    std::int64_t balanceAfter;
    bool clockRestarts;
};

// The balance is multiplied by about 1.05 to the power of the days and cut to a whole number: two
// days on 1000 give 1102.5, so 1102. The clock restarts only when at least 1 is credited. Thus 10
// earns nothing after one day (10.5) and keeps its clock, and reaches 11 after 1.96 days. A result
// too large for the type stops at the largest amount.
TEST_F(DepositUtilsTest, InterestCompoundsOverTheElapsedFractionOfDays)
{
    const InterestCase cases[] = {
        {"1000, one hour", 1000, Constants::TicksPerHour, 1002, true},
        // The single-precision factor is a little under 1.05, and the product is truncated.
        {"1000, one day", 1000, Constants::TicksPerDay, 1049, true},
        {"1000, two days", 1000, 2 * Constants::TicksPerDay, 1102, true},
        {"10, one day: under a whole unit", 10, Constants::TicksPerDay, 10, false},
        {"10, 1.96 days", 10, Constants::TicksPerDay * 196 / 100, 11, true},
        {"1000, clock set back", 1000, -Constants::TicksPerDay, 1000, false},
        {"beyond the largest amount", std::numeric_limits<std::int64_t>::max() / 2, 30 * Constants::TicksPerDay,
            std::numeric_limits<std::int64_t>::max(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBank(c.balance);
        const auto started = game.ClockTicks() - c.elapsed;
        SetDepositClock(started);

        EXPECT_EQ(DepositUtils::AddDepositPercents(false), c.balanceAfter);

        EXPECT_EQ(PlayerStateContainer::GetBankMoney(), c.balanceAfter);
        EXPECT_EQ(DepositClock(), c.clockRestarts ? game.ClockTicks() : started);
    }
}

// A balance of zero or less earns nothing, but its clock still moves to the present, so money paid
// in later does not earn for the empty time. A clock of 0 counts as never set and is started
// without a credit.
TEST_F(DepositUtilsTest, WithoutBalanceOrClockOnlyTheClockStarts)
{
    const struct {
        const char* what;
        std::int64_t balance;
        std::int64_t clock;
    } cases[] = {
        {"no money, a week on the clock", 0, Testing::GameHost::StartTicks - 7 * Constants::TicksPerDay},
        {"in debt", -500, Testing::GameHost::StartTicks - 7 * Constants::TicksPerDay},
        {"money, clock never set", 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBank(c.balance);
        SetDepositClock(c.clock);
        EXPECT_EQ(DepositUtils::AddDepositPercents(false), c.balance);
        EXPECT_EQ(PlayerStateContainer::GetBankMoney(), c.balance);
        EXPECT_EQ(DepositClock(), game.ClockTicks());
    }
}

// An hour on 10 gives far less than 1, so nothing is credited. Without the force flag the clock
// would go on running; with it the clock restarts and the part earned so far is dropped.
TEST_F(DepositUtilsTest, ForcedCreditRestartsTheClockEvenForNothing)
{
    SetBank(10);
    SetDepositClock(game.ClockTicks() - Constants::TicksPerHour);
    EXPECT_EQ(DepositUtils::AddDepositPercents(true), 10);
    EXPECT_EQ(DepositClock(), game.ClockTicks());
}

// The logged deposit money is the balance before the credit. The second credit covers a quarter of
// a day: 1049 grows to about 1061.9, so 12 is added.
TEST_F(DepositUtilsTest, EachCreditLogsDaysAndAmounts)
{
    Testing::LogCapture log;
    SetBank(1000);
    SetDepositClock(game.ClockTicks() - Constants::TicksPerDay);
    DepositUtils::AddDepositPercents(false);
    SetDepositClock(game.ClockTicks() - Constants::TicksPerDay / 4);
    DepositUtils::AddDepositPercents(false);
    EXPECT_TRUE(
        log.HasLineStartingWith("[DepositUtils] AddDepositPercents : days=1; added money=49; deposit money=1000"));
    EXPECT_TRUE(
        log.HasLineStartingWith("[DepositUtils] AddDepositPercents : days=0.25; added money=12; deposit money=1049"));
}

// The limit is inclusive: one tick short of a day is not ready, and the next tick makes it so.
TEST_F(DepositUtilsTest, ADepositIsReadyAfterAWholeDayOrWhenNeverStarted)
{
    EXPECT_TRUE(DepositUtils::DepositReady()) << "never started";
    SetDepositClock(game.ClockTicks() - Constants::TicksPerDay + 1);
    EXPECT_FALSE(DepositUtils::DepositReady());
    game.AdvanceClock(1);
    EXPECT_TRUE(DepositUtils::DepositReady());
}

struct StepCase {
    std::int64_t source;
    std::int64_t step;
};

TEST(DepositUtilsAmountTest, TheStepIsFivePercentOfTheSourceAndAtLeastOne)
{
    for (const auto& c :
        {StepCase {0, 1}, StepCase {19, 1}, StepCase {20, 1}, StepCase {40, 2}, StepCase {12345, 617}}) {
        EXPECT_EQ(DepositUtils::GetAmountStep(c.source), c.step) << "source " << c.source;
    }
}

// For a source of 400 the step is 20. From 390 the next value would be 410 and is held at 400;
// from 10 it would be -10 and is held at 0. A negative source leaves 0 as the only choice.
TEST(DepositUtilsAmountTest, StepsStayWithinZeroAndTheSource)
{
    EXPECT_EQ(DepositUtils::MoreAmount(0, 0), 0);
    EXPECT_EQ(DepositUtils::MoreAmount(0, -50), 0);
    EXPECT_EQ(DepositUtils::MoreAmount(390, 400), 400);
    EXPECT_EQ(DepositUtils::MoreAmount(100, 400), 120);
    EXPECT_EQ(DepositUtils::LessAmount(100, 400), 80);
    EXPECT_EQ(DepositUtils::LessAmount(10, 400), 0);
}

// Asking for 1000 moves the 300 there is, and a withdrawal of -5 moves nothing instead of turning
// into a deposit. All three calls cost 50 energy and send one state message, whether or not money
// moved.
TEST_F(DepositUtilsTest, MovesAreCutToTheSourceAndCostEnergyEvenForNothing)
{
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    Testing::SetCash(300);
    DepositUtils::Deposit(1000);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 300);

    DepositUtils::Deposit(0);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 300);

    DepositUtils::Withdraw(-5);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 300);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - 3 * 50);
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 3u);
}

// The energy is exactly the cost of one move. That move empties it and takes 50 off health as
// well, so reaching 0 already counts as having none left.
TEST_F(DepositUtilsTest, AMoveWithoutEnergyCostsHealth)
{
    Testing::SetBars(game.Data(), 100000, 20000, 50);
    DepositUtils::Deposit(0);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 0);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000 - 50);
}

// After 23 hours the interest would already come to 47, yet time away credits nothing before a
// full day is on the clock. The clock is left running, so the further hour completes the day and
// pays 49 for all of it. The second case builds on the first.
TEST_F(DepositUtilsTest, TimeAwayCreditsOnlyOnceAWholeDayIsOnTheClock)
{
    SetBank(1000);
    SetDepositClock(game.ClockTicks());
    const struct {
        std::int64_t away;
        std::int64_t balance;
    } cases[] = {{Constants::TicksPerDay - Constants::TicksPerHour, 1000}, {Constants::TicksPerHour, 1049}};
    for (const auto& c : cases) {
        game.AdvanceClock(c.away);
        PlayerState::TimeUtils::SpentTimeOutGame(c.away);
        EXPECT_EQ(PlayerStateContainer::GetBankMoney(), c.balance);
    }
}

// With 1 in the bank the interest stays under a whole unit, so the deposit clock keeps running;
// money paid in later must not earn for the days before it arrived.
TEST_F(DepositUtilsTest, ADepositEarnsOnlyFromItsArrival)
{
    SetBank(1);
    SetDepositClock(game.ClockTicks());
    const auto twoWeeks = 14 * Constants::TicksPerDay;
    game.AdvanceClock(twoWeeks);
    PlayerState::TimeUtils::SpentTimeOutGame(twoWeeks);
    // Two weeks bring 1 to about 1.98, still below 2. The test depends on this: only with no
    // credit is the clock still two weeks old when the deposit comes.
    ASSERT_EQ(PlayerStateContainer::GetBankMoney(), 1);

    Testing::SetCash(1000000);
    DepositUtils::Deposit(1000000);
    EXPECT_EQ(DepositClock(), game.ClockTicks());
    game.AdvanceClock(Constants::TicksPerSecond);
    EXPECT_EQ(DepositUtils::AddDepositPercents(false), 1000001);

    game.AdvanceClock(Constants::TicksPerDay);
    PlayerState::TimeUtils::SpentTimeOutGame(Constants::TicksPerDay);
    // One day on 1000001 gives 1050001. Had the two earlier weeks counted as well, the balance
    // would have come to about twice the deposit.
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 1050001);
}

// The day's interest is worked out on the old 1000 alone, giving 1049, and then the 500 is added.
// The other order would pay interest on 1500 and end at 1574 instead of 1549.
TEST_F(DepositUtilsTest, PayingInCreditsTheInterestDueFirst)
{
    SetBank(1000);
    SetDepositClock(game.ClockTicks() - Constants::TicksPerDay);
    DepositUtils::PayIn(500);
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 1049 + 500);
    EXPECT_EQ(DepositClock(), game.ClockTicks());
}

// Deposit, a week away, withdraw.
TEST_F(DepositUtilsTest, ScenarioAWeekAwayEarnsCompoundInterest)
{
    // Recording begins before the deposit, so the single event found at the end shows that only
    // the withdrawal reports one.
    Testing::AnalyticsRecorder analytics;
    Testing::SetCash(1000);
    DepositUtils::AddDepositPercents(false); // the top-up page opens
    DepositUtils::Deposit(1000);

    const auto week = 7 * Constants::TicksPerDay;
    game.AdvanceClock(week);
    PlayerState::TimeUtils::SpentTimeOutGame(week);
    // Seven days compound to 1000 × 1.05^7, about 1407.1, and not to the 1350 that simple interest
    // would give.
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 1407);
    EXPECT_EQ(DepositClock(), game.ClockTicks());

    DepositUtils::Withdraw(PlayerStateContainer::GetBankMoney()); // the withdraw page offers it all
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1407);
    // The withdrawal leaves a tax value of 140, which is a tenth of 1407 without its fraction. The
    // cash still receives the full 1407, so the tax is noted here and not taken off the payout.
    EXPECT_EQ(game.Data().GetLong(TaxUtils::TaxValuePref), 140);
    EXPECT_EQ(game.Data().GetLong(TaxUtils::TaxEarningsPref), 1);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "WITHDRAW_MADE");
    EXPECT_EQ(analytics.events[0].Id(), 1407);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Bank

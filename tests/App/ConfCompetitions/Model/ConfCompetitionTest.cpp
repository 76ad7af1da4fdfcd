/*
 * Checks the reward arithmetic of a single event. Experience, money and popularity double unless
 * the event's kind was stamped within the last day, while money and price, but not the other two,
 * grow with rebirths. The getters follow the stored values and the clock at the time of the call,
 * so a test can keep one event and change the state around it.
 */
#include "App/ConfCompetitions/Model/ConfCompetition.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "Library/Constants.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::ConfCompetitions::Model {
namespace {

using PlayerState::Upgrades::UpgradeType;

constexpr std::int64_t Day = Library::Constants::TicksPerDay;

// The single rewards are 20 experience, 50 money and 10 popularity. The prices expected below fit
// 0.33 of the single money with the fraction dropped: 50 gives 16, and 200 after two rebirths
// gives 66. Doubling leaves the price alone.
ConfCompetition FirstMedalEvent()
{
    return ConfCompetition(ConfCompetitionType::MedalCompetition, "competition_name_1", "competition_description_1",
        "medal", 20, 50, 10, 1.0f, UpgradeType::NONE);
}

struct Rewards {
    bool doubled;
    std::int64_t exp, money, popularity, price;
};

void ExpectRewards(const ConfCompetition& event, const Rewards& expected, const std::string& when)
{
    EXPECT_EQ(event.IsDoubleBonus(), expected.doubled) << when;
    EXPECT_EQ(event.Exp(), expected.exp) << when;
    EXPECT_EQ(event.Money(), expected.money) << when;
    EXPECT_EQ(event.Popularity(), expected.popularity) << when;
    EXPECT_EQ(event.Price(), expected.price) << when;
}

TEST(ConfCompetitionTest, RewardsAreDoubledUntilTheDailyStampAndAgainADayAfterIt)
{
    Testing::GameHost game;
    const ConfCompetition event = FirstMedalEvent();
    ExpectRewards(event, {true, 40, 100, 20, 16}, "no stamp");

    const std::int64_t stamp = game.ClockTicks();
    game.Data().SetLong("competition_time_MedalCompetition", stamp);
    ExpectRewards(event, {false, 20, 50, 10, 16}, "just stamped");
    game.SetClock(stamp + Day);
    ExpectRewards(event, {false, 20, 50, 10, 16}, "exactly a day later");
    // The day must be exceeded, not just reached: a comparison that accepted equality would
    // already double at stamp + Day and fail the check above.
    game.SetClock(stamp + Day + 1);
    ExpectRewards(event, {true, 40, 100, 20, 16}, "a tick after a day");
}

TEST(ConfCompetitionTest, TheStampOfOneKindLeavesTheOthersDoubled)
{
    Testing::GameHost game;
    // The kind's name is part of the key, so this stamp belongs to cups and a medal event does not
    // see it.
    game.Data().SetLong("competition_time_CupCompetition", game.ClockTicks());
    EXPECT_TRUE(FirstMedalEvent().IsDoubleBonus());
}

TEST(ConfCompetitionTest, MoneyAndPriceFollowTheRebirthRate)
{
    Testing::GameHost game;
    game.Data().SetLong(Coding::ProgrammUtils::rebirthKey, 2);
    const ConfCompetition event = FirstMedalEvent();
    ExpectRewards(event, {true, 40, 400, 20, 66}, "two rebirths, doubled");
    game.Data().SetLong("competition_time_MedalCompetition", game.ClockTicks());
    ExpectRewards(event, {false, 20, 200, 10, 66}, "two rebirths, single");
}

TEST(ConfCompetitionTest, SplittingTotalsKeepsEverySumEvenWhenAMoneyAddendIsNegative)
{
    Testing::GameHost game;
    // The stamp turns doubling off. Without it the totals would come back as 16000, 1500 and
    // 146000.
    game.Data().SetLong("competition_time_HeadquarterDef", game.ClockTicks());
    // The first money addend comes from the experience total (about 2534 here), far above 750.
    for (int draw = 0; draw < 20; ++draw) {
        // The event is built inside the loop so that its totals are split afresh in each pass.
        // With a first money addend of about 2534, the rest has to make up 750 - 2534 = -1784, and
        // the sum must still be exact.
        const ConfCompetition event(ConfCompetitionType::HeadquarterDef, "n", "d", "headquarter_def", 8000, 750, 73000,
            45.0f, UpgradeType::NONE);
        EXPECT_EQ(event.Exp(), 8000);
        EXPECT_EQ(event.Money(), 750);
        EXPECT_EQ(event.Popularity(), 73000);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions::Model

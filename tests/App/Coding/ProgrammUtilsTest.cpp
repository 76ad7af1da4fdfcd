/*
 * Checks the rules for programs apart from any dialog: what they are worth by number, which one is
 * current, how code is written and charged, when a name is accepted, and how published games earn
 * money. The tests call static functions that read and write the data store of a simulated game,
 * so they prepare the stored values, make the call and read the store back. The earnings tests
 * follow one stored clock, which the first published game starts, which whole days are counted
 * from, and which collecting the money restarts.
 */
#include "App/Coding/ProgrammUtils.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Constants.h"
#include "Library/Data/DataCorruptedError.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using Library::Constants;
using PlayerState::PlayerStateContainer;

// The simulated game is a member, so each test gets a fresh one with an empty store. In the tests
// the name game means this host, while inside GameNumbered it is the record being built.
class ProgrammUtilsTest : public testing::Test {
protected:
    // Sets nothing but the number and saves nothing, which is enough for size, experience, price
    // and earnings, as they follow from the number and the stored popularity and rebirths.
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
    // The size grows with the square root of the number: application 100 has ten times the size of
    // application 1, 6292 against 629. Experience, price and earnings grow in the same proportion,
    // each cut to a whole number.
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
        // This popularity doubles the earnings. Game 1 goes from 31 to 63 and not to 62, so the
        // factor is applied before the fraction is cut off.
        SetPopularity(1100000);
        EXPECT_EQ(ProgrammUtils::GetGameEarnings(published), row.earningsAt1100000);
        // The factor is 1 + popularity / 1100000, so 9900000 gives 1 + 9 = 10, the highest there
        // is. The larger value must earn the same.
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
    // The rate is 2 to the power of the rebirths, and a negative count is treated as none. The
    // rate is applied before rounding: application 10 costs 1073 after three rebirths, where 8
    // times the rounded 134 would be 1072.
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
        // Experience does not depend on rebirths, so it is the same in each case.
        EXPECT_EQ(ProgrammUtils::GetProgrammExp(AppNumbered(10)), 145);
    }
}

TEST_F(ProgrammUtilsTest, NewProgramsAreSavedAndNamedByTheirNumber)
{
    const auto app1 = ProgrammUtils::CreateNewApp();
    const auto app2 = ProgrammUtils::CreateNewApp();
    // Applications and games are numbered separately, so the first game is number 1 although two
    // applications exist.
    const auto game1 = ProgrammUtils::CreateNewGame();
    EXPECT_EQ(app1.Id, 1);
    EXPECT_EQ(app1.Name, "app 1");
    EXPECT_EQ(app2.Name, "app 2");
    EXPECT_EQ(game1.Id, 1);
    EXPECT_EQ(game1.Name, "game 1");
    EXPECT_EQ(game1.Published, 0);

    // Reading after a restart shows that creating a program also saved it and that no separate
    // save is needed.
    game.Restart();
    const auto apps = game.Data().GetApps();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[1].Name, "app 2");
    EXPECT_EQ(game.Data().GetGames().at(0).Name, "game 1");
}

TEST_F(ProgrammUtilsTest, CurrentProgramIsTheFirstUnfinishedAppThenGame)
{
    EXPECT_EQ(ProgrammUtils::GetCurentProgramm(), nullptr);

    // The last argument marks the application as sold, which takes it out of the search for the
    // current program.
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
    // The unpublished game was saved earlier and is still unfinished, yet an unfinished
    // application goes before it.
    current = ProgrammUtils::GetCurentProgramm();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->KindName(), "App");
    EXPECT_EQ(current->Name, "first");
}

TEST(TapPartsTest, ATapWritesTwoPartsDrawnFromTheCodingSpeed)
{
    struct Case {
        float r;
        std::int64_t first;
        std::int64_t second;
    };
    // Speed 10: on average about six times the speed.
    for (const Case c : {Case {0.2f, 8, 8}, Case {0.25f, 10, 0}, Case {0.5f, 20, 40}, Case {0.8f, 32, 88}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(ProgrammUtils::TapParts(10, c.r), std::make_pair(c.first, c.second));
    }
}

TEST_F(ProgrammUtilsTest, WrittenCodeIsSavedAndCappedAtTheSize)
{
    Data::App app = ProgrammUtils::CreateNewApp(); // size 629
    EXPECT_FALSE(ProgrammUtils::WriteCode(app, 600));
    EXPECT_EQ(game.Data().GetApps().at(0).Progress, 600);
    // 600 + 100 would be 700, so the progress is cut to 629. The return value is true when the
    // size is reached, which tells the caller that the program is complete.
    EXPECT_TRUE(ProgrammUtils::WriteCode(app, 100));
    const Data::App stored = game.Data().GetApps().at(0);
    EXPECT_EQ(stored.Progress, 629);
    EXPECT_EQ(Data::App(stored).GetCheckedProgress(), 629) << "saved with its checksum";

    Data::App damaged = stored;
    // The checksum copied along still belongs to 629, so a progress of 10 fails the check.
    damaged.Progress = 10;
    EXPECT_THROW(ProgrammUtils::WriteCode(damaged, 5), Library::Data::DataCorruptedError);
    // The call throws, but it has stored the reset by then. A caller that catches the error finds
    // the program at zero, without the five characters it meant to add.
    EXPECT_EQ(game.Data().GetApps().at(0).Progress, 0) << "a progress that fails its check starts again";
}

TEST_F(ProgrammUtilsTest, TapsCostEnergyThenHealth)
{
    struct Case {
        std::int64_t energy;
        std::int64_t taps;
        std::int64_t energyAfter;
        std::int64_t healthAfter;
    };
    const std::int64_t cost = 3 * AppConstants::EnergyPerProgrammClick;
    // In the second case the energy is one short of the cost. It ends at zero, and the missing
    // unit is not taken from health. Health pays just when the energy was already at zero before
    // the batch, and then it pays the whole cost.
    const Case cases[] = {
        {100, 3, 100 - cost, 1000},
        {cost - 1, 3, 0, 1000}, // the batch that takes the last energy costs no health
        {0, 3, 0, 1000 - cost},
        {0, 0, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        // The bars are set anew for each case, so one charge does not carry over into the next.
        Testing::SetBars(game.Data(), 1000, 1000, c.energy);
        ProgrammUtils::ChargeTaps(c.taps);
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), c.energyAfter);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), c.healthAfter);
    }
}

TEST_F(ProgrammUtilsTest, AProgramIsFinishedOnlyUnderANameOfItsOwn)
{
    Data::App app = ProgrammUtils::CreateNewApp();
    Data::App other = ProgrammUtils::CreateNewApp();
    other.Name = "Todo";
    game.Data().SaveApp(other);
    Data::Game published = ProgrammUtils::CreateNewGame(); // number 1, as the application
    published.Name = "Space Llamas";
    game.Data().SaveGame(published);

    struct Case {
        const char* name;
        std::string_view problem;
    };
    // The name is compared with those of both kinds, and the program itself is left out by kind
    // and number together. By number alone, the game number 1 would be taken for application 1 and
    // its name would pass. An empty result means that the name is accepted.
    const Case cases[] = {
        {"", "program_too_short_name"}, {"Todo", "program_duplicate_name"},
        {"Space Llamas", "program_duplicate_name"}, // a game with the same number
        {"space llamas", ""}, {"app 1", ""}, // its own name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The new name is set in memory alone. The store still holds the application as app 1,
        // which is why that name tests the exclusion of its own record.
        app.Name = c.name;
        EXPECT_EQ(ProgrammUtils::NameProblem(app), c.problem);
    }
}

// Adds access to the two stored values behind the earnings: the clock, in ticks with 0 for not
// started, and the amount due.
class GameEarningsTest : public ProgrammUtilsTest {
protected:
    // Game 10 earns 100 a day at zero popularity, so the amount due divided by 100 is the number
    // of days counted.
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
    // With a published game and no clock, the first call starts the clock at the present time and
    // earns nothing, since no day can have passed yet. The next payment is then one day away.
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

    // The five days on this clock passed before any game was published. Publishing the first one
    // must overwrite it, or they would all be paid.
    SetEarningsClock(game.ClockTicks() - 5 * Constants::TicksPerDay); // started so by an older game version
    auto first = ProgrammUtils::CreateNewGame();
    ProgrammSales::PublishGame(first);
    const auto published = game.ClockTicks();
    EXPECT_EQ(EarningsClock(), published);

    // The extra minute takes the time past a full day, because exactly one day is not yet enough.
    game.AdvanceClock(Constants::TicksPerDay + Constants::TicksPerMinute);
    auto second = ProgrammUtils::CreateNewGame();
    ProgrammSales::PublishGame(second);
    EXPECT_EQ(EarningsClock(), published) << "later games join the running clock";
    EXPECT_TRUE(ProgrammUtils::EarnByGameIfNeededOffline());
    // The second game was published just now but earns the whole day with the first, 31 for game 1
    // and 45 for game 2, because one clock serves them all.
    EXPECT_EQ(EarningsDue(), 31 + 45);
}

TEST_F(GameEarningsTest, WholeDaysAwayAreEarnedFromTheSameClock)
{
    struct Case {
        std::int64_t away;
        bool earned;
        std::int64_t due;
    };
    // A day counts once it is exceeded, so one day exactly gives nothing and one tick more gives
    // 100. Three and a half days give 300, the half being dropped.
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
        // The cases are measured from the same start, so the clock moves by what is still missing;
        // for the second case that is a single tick.
        game.AdvanceClock(start + c.away - game.ClockTicks());
        EXPECT_EQ(ProgrammUtils::EarnByGameIfNeededOffline(), c.earned);
        EXPECT_EQ(EarningsDue(), c.due);
        // The clock stays where it was until the money is collected. The amount due is worked out
        // anew from it and not added up, so it goes from 100 to 300 and not to 400.
        EXPECT_EQ(EarningsClock(), start);
    }
}

TEST_F(GameEarningsTest, NothingIsDueWithoutAPublishedGame)
{
    auto unpublished = GameNumbered(10, 0);
    game.Data().SaveGame(unpublished);
    // Five days would be plenty for a payment, so the result of nothing comes from the missing
    // published game. The clock must be left as it is too.
    const auto start = game.ClockTicks() - 5 * Constants::TicksPerDay;
    SetEarningsClock(start);
    EXPECT_FALSE(ProgrammUtils::EarnByGameIfNeededOffline());
    EXPECT_EQ(EarningsDue(), 0);
    EXPECT_EQ(EarningsClock(), start);
    EXPECT_EQ(ProgrammUtils::GetEarnByGameTicksTime(), 0);
}

TEST_F(GameEarningsTest, CollectedEarningsArePaidOnceAndRestartTheClock)
{
    struct Case {
        std::int64_t due;
        std::int64_t factor;
        std::int64_t paid;
    };
    const Case cases[] = {{300, 1, 300}, {300, 2, 600}, {0, 2, 0}};
    std::int64_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        // A clock of 1 serves as a marker: afterwards it shows plainly whether collecting set the
        // clock to the present time or left it alone.
        SetEarningsClock(1);
        game.Data().SetLong(ProgrammUtils::GameLastEarningsValue, c.due);
        const auto bank = PlayerStateContainer::GetBankMoney();
        EXPECT_EQ(ProgrammUtils::CollectGameEarnings(c.factor), c.paid);
        // The total counts the earnings before the factor. Collecting 300 at factor 2 pays 600 but
        // adds 300, so the total reads 300, 600 and again 600.
        total += c.due;
        EXPECT_EQ(PlayerStateContainer::GetBankMoney() - bank, c.paid);
        EXPECT_EQ(ProgrammUtils::GetGameEarningsDue(), 0);
        EXPECT_EQ(game.Data().GetLong(ProgrammUtils::GameTotalAmountValue), total);
        EXPECT_EQ(EarningsClock(), c.due > 0 ? game.ClockTicks() : 1) << "nothing due leaves the clock";
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding

/*
 * Checks that ReadEconomyLog parses both versions of the economy log and that FollowEconomy
 * replays the steps by the game's rules and names the first one that disagrees. Most logs are
 * written by hand, with totals that add up, so that a single wrong value can be placed exactly.
 * The last two tests use a log the player program makes in a real run, played once and shared
 * between them. Steps are numbered from 1 in the messages, and the new save is step 1.
 */
#include "Sim/EconomyFollow.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Host/Random.h"
#include "Player/GameSession.h"
#include "Player/LogWatch.h"
#include "Player/Player.h"
#include "Player/PlayerClock.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Sim {
namespace {

std::vector<EconomyStep> Read(const std::string& text)
{
    std::istringstream in(text);
    return ReadEconomyLog(in);
}

TEST(EconomyFollowTest, ReadsStepsWithActionsOfSeveralWords)
{
    // Without a header line a step has seven fields split by tabs: milliseconds, action, cash
    // change, experience change, level, cash and rebirths. The tabs let an action contain spaces,
    // and the empty line between the steps is skipped.
    const auto steps = Read("100\tnew save\t0\t0\t0\t100\t0\n\n36316\tsell the application\t120\t65\t1\t220\t0\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].milliseconds, 36316);
    EXPECT_EQ(steps[1].action, "sell the application");
    EXPECT_EQ(steps[1].cashChange, 120);
    EXPECT_EQ(steps[1].expChange, 65);
    EXPECT_EQ(steps[1].level, 1);
    EXPECT_EQ(steps[1].cash, 220);
}

TEST(EconomyFollowTest, ReadsTheChoiceAndTheBarsOfTheSecondVersion)
{
    // The header line switches to the second version, which puts the choice after the action and
    // three bars at the end. Food is the second bar and energy the third.
    const auto steps
        = Read("# kestravon economy log 2\n100\tnew save\tnew save\t0\t0\t0\t100\t0\t100000\t100000\t90000\n"
               "36316\tsell the application\tapp 2 plain\t120\t65\t1\t220\t0\t99000\t98000\t500\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].choice, "app 2 plain");
    EXPECT_EQ(steps[1].cash, 220);
    ASSERT_TRUE(steps[1].bars.has_value());
    EXPECT_EQ(steps[1].bars->food, 98000);
    EXPECT_EQ(steps[1].bars->energy, 500);
    try {
        Read("# kestravon economy log 2\n100\tnew save\tnew save\t0\t0\t0\t100\t0\n");
        FAIL() << "a step without its bars was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
}

TEST(EconomyFollowTest, RefusesALineThatIsNoStepNamingIt)
{
    for (const std::string line : {"100\tnew save\t0\t0\t0\t100", "soon\tnew save\t0\t0\t0\t100\t0",
             "100\tnew save\t0\t0\t0\t100\t0\t7", "100 new save 0 0 0 100 0", "12x\tplay\t0\t0\t0\t100\t0"}) {
        SCOPED_TRACE(line);
        try {
            Read("100\tnew save\t0\t0\t0\t100\t0\n" + line + "\n");
            FAIL() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        }
    }
}

// A new save as the game sets it up: level 0 and the starting cash.
constexpr std::int64_t StartCash = 100;

struct Scenario {
    const char* name;
    int wrongStep; // 0: the rules agree
};

TEST(EconomyFollowTest, AgreesWithAPlayerOnTheRulesAndNamesTheFirstStepThatParts)
{
    constexpr std::int64_t exp = 1000;
    // The level is asked of the game's own table, so the test still holds when the table changes,
    // as long as 1000 experience gains a level.
    const int level = App::Helpers::LevelsContainer::GetLevelForExp(exp).Number();
    ASSERT_GT(level, 0) << "the step should gain a level";
    // The totals follow from the changes: cash goes 100, 220, 200 and back to 100. The rebirth
    // takes back the whole experience, so the level returns to 0 while the rebirth count becomes
    // 1.
    const std::vector<EconomyStep> agreeing {
        {100, "new save", "", 0, 0, 0, StartCash, 0, std::nullopt},
        {2000, "sell the application", "", 120, exp, level, StartCash + 120, 0, std::nullopt},
        {3000, "buy furniture", "", -20, 0, level, StartCash + 100, 0, std::nullopt},
        {4000, "rebirth", "", -100, -exp, 0, StartCash, 1, std::nullopt},
    };
    for (const Scenario& scenario : {Scenario {"all agree", 0}, Scenario {"new save", 1}, Scenario {"cash", 3},
             Scenario {"level", 2}, Scenario {"rebirth", 4}}) {
        SCOPED_TRACE(scenario.name);
        // Each scenario changes one total in a fresh copy and leaves the step's own change as it
        // was, so that step is the first that no longer adds up.
        auto steps = agreeing;
        if (scenario.wrongStep == 1) {
            steps[0].cash += 1;
        } else if (scenario.wrongStep == 2) {
            steps[1].level += 1;
        } else if (scenario.wrongStep == 3) {
            steps[2].cash -= 1;
        } else if (scenario.wrongStep == 4) {
            steps[3].rebirths = 0;
        }
        const auto difference = FollowEconomy(steps).difference;
        if (scenario.wrongStep == 0) {
            EXPECT_FALSE(difference.has_value()) << *difference;
        } else {
            ASSERT_TRUE(difference.has_value());
            // rfind with position 0 matches only at the start of the text. The space after the
            // number keeps "step 1 " from matching step 10.
            EXPECT_EQ(difference->rfind("step " + std::to_string(scenario.wrongStep) + " ", 0), 0u) << *difference;
        }
    }
}

// A log of choices with what the game paid for them, its totals kept as it goes.
class ChoiceLog {
public:
    // Adds the changes to the running totals and works out the level from the total experience, so
    // a test states only what a choice paid. It returns the log itself to let calls be chained.
    ChoiceLog& Step(std::int64_t seconds, const std::string& choice, std::int64_t cashChange, std::int64_t expChange)
    {
        cash_ += cashChange;
        exp_ += expChange;
        const int level = App::Helpers::LevelsContainer::GetLevelForExp(exp_).Number();
        steps_.push_back({seconds * 1000, "act", choice, cashChange, expChange, level, cash_, 0, std::nullopt});
        return *this;
    }
    std::vector<EconomyStep> Steps() const { return steps_; }

private:
    std::int64_t cash_ = StartCash;
    std::int64_t exp_ = 0;
    // The log begins with the new save, so the first call of Step adds step 2.
    std::vector<EconomyStep> steps_ {{100, "new save", "new save", 0, 0, 0, StartCash, 0, std::nullopt}};
};

constexpr std::int64_t Day = 86400;

// The office's order and the hall's events as a whole game met them: an order's experience, an
// event's fee and its reward, doubled once a day, and a loss that uses the doubling up as well.
TEST(EconomyFollowTest, WorksOutTheOfficesOrdersAndTheEventsRewards)
{
    // The first number is the experience and the second the cash the event pays: 16 and 45, or 32
    // and 90 when doubled.
    const std::string medal = "MedalCompetition 16 45 7 NONE";
    ChoiceLog log;
    // The first win at 9002 seconds is doubled and the next, a second later, is not. The loss two
    // days in then uses up that day's doubling without paying anything.
    log.Step(1, "given gift", 10000, 0)
        .Step(2, "office", -5000, 0)
        .Step(3, "workplace 0", -3000, 0)
        .Step(4, "order taken 1 814 84745781248", 0, 0)
        .Step(9000, "order sold 1", 0, 10)
        .Step(9001, "event entry " + medal, -14, 0)
        .Step(9002, "event won hall " + medal, 90, 32)
        .Step(9003, "event won hall " + medal, 45, 16)
        .Step(2 * Day, "event lost MedalCompetition", 0, 0);
    // A doubled reward within the day after the loss.
    ChoiceLog doubledAfterLoss = log;
    // The copy was taken after ten steps, the new save included, so this win is step 11. It claims
    // the doubled 90 and 32 only a minute after the loss.
    doubledAfterLoss.Step(2 * Day + 60, "event won hall " + medal, 90, 32);
    // The log that agrees gets the plain reward here. Two days later the doubling is back, and 35
    // cash and 14 experience become 70 and 28.
    log.Step(2 * Day + 60, "event won hall " + medal, 45, 16)
        .Step(4 * Day, "event won headquarters HeadquarterDef 14 35 0 NONE", 70, 28);

    const auto result = FollowEconomy(log.Steps());
    ASSERT_FALSE(result.difference.has_value()) << *result.difference;
    // Only the "given gift" is accepted at the amount the log states. The four wins worked out by
    // the rules are three in the hall and one at headquarters.
    EXPECT_EQ(result.given.size(), 1u) << DescribeCounts(result);
    EXPECT_EQ(result.derived.at("event won"), 4) << DescribeCounts(result);
    const auto parted = FollowEconomy(doubledAfterLoss.Steps()).difference;
    ASSERT_TRUE(parted.has_value());
    EXPECT_EQ(parted->rfind("step 11 ", 0), 0u) << *parted;
    EXPECT_NE(parted->find("the rules give cash 45, experience 16"), std::string::npos) << *parted;
}

// The flying offer gives a multiple of the best sale: here an auction's. A stay in hospital
// before its recreation is unlocked costs half the cash.
TEST(EconomyFollowTest, WorksOutTheGifts)
{
    // The auction pays 72, and the flying offer gives five times that, 360. With the other gifts
    // the cash is 100 + 72 + 360 + 1000 + 50 = 1582, of which the hospital takes half, 791.
    ChoiceLog log;
    log.Step(1, "app 1 auction 36", 72, 46)
        .Step(2, "gift fly", 360, 0)
        .Step(3, "gift video", 1000, 0)
        .Step(4, "gift share", 50, 0)
        .Step(5, "hospital", -791, 0);
    const auto result = FollowEconomy(log.Steps());
    ASSERT_FALSE(result.difference.has_value()) << *result.difference;
    // An empty list shows that the rules worked out every amount and took none from the log.
    EXPECT_TRUE(result.given.empty()) << DescribeCounts(result);
}

// The log names an item of the shop and the rooms by its title key.
TEST(EconomyFollowTest, EveryItemHasATitleKeyOfItsOwn)
{
    // Maps each title key to the first item found with it. The same item may turn up in two lists,
    // but two different items under one key would make a logged choice ambiguous.
    std::map<std::string, const App::PlayerState::Upgrades::PurchaseItem*> byKey;
    const auto add = [&byKey](const auto& items) {
        for (const App::PlayerState::Upgrades::PurchaseItem* item : items) {
            const auto [at, added] = byKey.emplace(item->TitleKey(), item);
            EXPECT_TRUE(added || at->second == item) << item->TitleKey() << " names two items";
        }
    };
    add(App::PlayerState::Upgrades::UpgradesContainer::GetUpgrades());
    add(App::PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList());
    add(App::PlayerState::Foods::FoodsContainer::GetAllFoods());
    add(App::PlayerState::Recreations::RecreationsContainer::GetRecreations());
}

TEST(EconomyFollowTest, NamesAChoiceTheRulesCannotMake)
{
    for (const std::string choice : {"room no_such_item_title", "app 7 plain", "order sold 1",
             "event won hall Nothing 1 1 1 NONE", "workplace 99", "gift cake"}) {
        SCOPED_TRACE(choice);
        ChoiceLog log;
        // The step claims no change at all, so its totals agree and only the choice itself can be
        // at fault.
        log.Step(1, choice, 0, 0);
        const auto difference = FollowEconomy(log.Steps()).difference;
        ASSERT_TRUE(difference.has_value());
        EXPECT_EQ(difference->rfind("step 2 ", 0), 0u) << *difference;
        EXPECT_NE(difference->find("the rules cannot make the choice"), std::string::npos) << *difference;
    }
}

// The player program plays the start of a new game (the tutorial's placements, its auction, a
// game published, the shop, a meal, a rest and sales) and logs its choices.
class EconomyFollowRunTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because playing up to 3600 frames for each
    // test would be slow. Both tests read the result from steps_.
    static void SetUpTestSuite()
    {
        Testing::TempDir folder;
        // A fixed seed, set before the session is built, makes the run draw the same random
        // numbers each time.
        Host::Random::Seed(1);
        Player::Player::Options options;
        options.reportFolder = folder.Path() / "report";
        options.maxFrames = 3600;
        options.economyLog = folder.Path() / "economy.tsv";
        {
            // The session uses the clock and is declared after it, so it is destroyed first. The
            // block ends before the log is opened for reading, when the player that wrote it is
            // gone.
            Player::LogWatch log;
            Player::PlayerClock clock;
            Player::GameSession session(folder.Path() / "data", clock);
            Player::Player(session, log, clock, options).Play();
        }
        std::ifstream in(options.economyLog);
        steps_ = ReadEconomyLog(in);
    }

    static std::vector<EconomyStep> steps_;
};

// A static member that is not inline needs this definition outside the class. It stays empty until
// SetUpTestSuite fills it.
std::vector<EconomyStep> EconomyFollowRunTest::steps_;

TEST_F(EconomyFollowRunTest, TheRulesWorkOutWhatThePlayersChoicesPaid)
{
    const auto result = FollowEconomy(steps_);
    ASSERT_FALSE(result.difference.has_value()) << *result.difference;
    EXPECT_EQ(result.stepsFollowed, steps_.size());
    // Two logs without such choices would agree as well, so the run must have contained each of
    // these kinds for the agreement to mean something.
    for (const char* kind : {"app auction", "app plain", "game", "shop", "room"}) {
        EXPECT_GT(result.derived.count(kind), 0u) << kind << " in " << DescribeCounts(result);
    }
    EXPECT_TRUE(result.given.empty()) << DescribeCounts(result);
}

// A log that says a choice paid otherwise than the rules would, its totals kept consistent so
// that only working the amount out catches it.
TEST_F(EconomyFollowRunTest, NamesTheFirstChoiceThatPaidOtherwiseThanTheRules)
{
    for (const char* kind : {"app plain", "room", "shop"}) {
        SCOPED_TRACE(kind);
        // A copy, since steps_ is shared by the tests and by the rounds of this loop.
        auto steps = steps_;
        std::size_t changed = 0;
        // The log writes "app 2 plain" where the count is kept under "app plain", so the search
        // uses "app " for that kind. It therefore stops at the first choice about an application,
        // whether a plain sale or an auction.
        while (changed < steps.size()
            && steps[changed].choice.rfind(std::string(kind) == "app plain" ? "app " : kind, 0) != 0) {
            ++changed;
        }
        ASSERT_LT(changed, steps.size());
        // If the step had paid 120 and reached 220, it would now say 119 and 219, with each later
        // cash total one lower too.
        for (std::size_t i = changed; i < steps.size(); ++i) {
            steps[i].cash -= 1;
        }
        steps[changed].cashChange -= 1;
        const auto difference = FollowEconomy(steps).difference;
        ASSERT_TRUE(difference.has_value());
        // The index counts from 0 and the message from 1.
        EXPECT_EQ(difference->rfind("step " + std::to_string(changed + 1) + " ", 0), 0u) << *difference;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Sim

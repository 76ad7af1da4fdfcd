#include "Sim/EconomyFollow.h"
#include "App/Helpers/LevelsContainer.h"
#include "Host/Random.h"
#include "Player/GameSession.h"
#include "Player/LogWatch.h"
#include "Player/Player.h"
#include "Player/PlayerClock.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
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
    const int level = App::Helpers::LevelsContainer::GetLevelForExp(exp).Number();
    ASSERT_GT(level, 0) << "the step should gain a level";
    const std::vector<EconomyStep> agreeing {
        {100, "new save", "", 0, 0, 0, StartCash, 0, std::nullopt},
        {2000, "sell the application", "", 120, exp, level, StartCash + 120, 0, std::nullopt},
        {3000, "buy furniture", "", -20, 0, level, StartCash + 100, 0, std::nullopt},
        {4000, "rebirth", "", -100, -exp, 0, StartCash, 1, std::nullopt},
    };
    for (const Scenario& scenario : {Scenario {"all agree", 0}, Scenario {"new save", 1}, Scenario {"cash", 3},
             Scenario {"level", 2}, Scenario {"rebirth", 4}}) {
        SCOPED_TRACE(scenario.name);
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
            EXPECT_EQ(difference->rfind("step " + std::to_string(scenario.wrongStep) + " ", 0), 0u) << *difference;
        }
    }
}

// The player program plays the start of a new game (the tutorial's placements, its auction, a
// game published, the shop, a meal, a rest and sales) and logs its choices.
class EconomyFollowRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Testing::TempDir folder;
        Host::Random::Seed(1);
        Player::Player::Options options;
        options.reportFolder = folder.Path() / "report";
        options.maxFrames = 3600;
        options.economyLog = folder.Path() / "economy.tsv";
        {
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

std::vector<EconomyStep> EconomyFollowRunTest::steps_;

TEST_F(EconomyFollowRunTest, TheRulesWorkOutWhatThePlayersChoicesPaid)
{
    const auto result = FollowEconomy(steps_);
    ASSERT_FALSE(result.difference.has_value()) << *result.difference;
    EXPECT_EQ(result.stepsFollowed, steps_.size());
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
        auto steps = steps_;
        std::size_t changed = 0;
        while (changed < steps.size()
            && steps[changed].choice.rfind(std::string(kind) == "app plain" ? "app " : kind, 0) != 0) {
            ++changed;
        }
        ASSERT_LT(changed, steps.size());
        for (std::size_t i = changed; i < steps.size(); ++i) {
            steps[i].cash -= 1;
        }
        steps[changed].cashChange -= 1;
        const auto difference = FollowEconomy(steps).difference;
        ASSERT_TRUE(difference.has_value());
        EXPECT_EQ(difference->rfind("step " + std::to_string(changed + 1) + " ", 0), 0u) << *difference;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Sim

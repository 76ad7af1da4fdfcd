#include "Sim/EconomyFollow.h"
#include "App/Helpers/LevelsContainer.h"

#include <gtest/gtest.h>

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
        {100, "new save", 0, 0, 0, StartCash, 0},
        {2000, "sell the application", 120, exp, level, StartCash + 120, 0},
        {3000, "buy furniture", -20, 0, level, StartCash + 100, 0},
        {4000, "rebirth", -(StartCash + 100), -exp, 0, StartCash, 1},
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
        const auto difference = FollowEconomy(steps);
        if (scenario.wrongStep == 0) {
            EXPECT_FALSE(difference.has_value()) << *difference;
        } else {
            ASSERT_TRUE(difference.has_value());
            EXPECT_EQ(difference->rfind("step " + std::to_string(scenario.wrongStep) + " ", 0), 0u) << *difference;
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Sim

/*
 * Checks that strategies are read from JSON and swept into variants, then runs whole simulations
 * and inspects the files they leave. The simulation tests take their run from the fixture's
 * Options, write into its temporary folder and read the results back as text, judged by line
 * counts and by fragments of rows. GoogleTest builds a new fixture for each test, so no output
 * carries over from one to the next.
 */
#include "Sim/SimRun.h"
#include "Sim/Strategy.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Sim {
namespace {

// A file that cannot be opened gives an empty string, not an error, so callers need at least one
// check that empty text would fail.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts newline characters, so a last row without one is left out: "a\nb\n" gives 2, "a\nb" gives
// 1.
int CountLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(StrategyTest, ReadsMembersAndKeepsDefaultsForTheRest)
{
    const Strategy strategy
        = ParseStrategy(R"({"name": "fast", "tapsPerSecond": 8.5, "buying": "saveForNextFlat", "usesOffice": false})");
    EXPECT_EQ(strategy.name, "fast");
    EXPECT_DOUBLE_EQ(strategy.tapsPerSecond, 8.5);
    EXPECT_EQ(strategy.buying, BuyingPolicy::SaveForNextFlat);
    EXPECT_FALSE(strategy.usesOffice);
    // Compared with a default-built Strategy instead of a number, so changing the default does not
    // break this test.
    EXPECT_EQ(strategy.sessionsPerDay, Strategy {}.sessionsPerDay);
}

TEST(StrategyTest, RefusesBadMembersNamingThem)
{
    const struct {
        const char* json;
        const char* member;
    } cases[] = {
        {R"({"tapsPerSecond": "many"})", "tapsPerSecond"},
        {R"({"tapsPerSecond": -1})", "tapsPerSecond"},
        {R"({"gameShare": 1.5})", "gameShare"},
        {R"({"buying": "everything"})", "buying"},
        {R"({"tapsPerScond": 3})", "tapsPerScond"},
    };
    for (const auto& row : cases) {
        try {
            ParseStrategy(row.json);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << row.json << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(row.member), std::string::npos)
                << row.json << ": " << error.what();
        }
    }
    // A bad member throws invalid_argument, which is a logic_error; JSON that is not an object and
    // a file that is missing must throw a runtime_error instead, so the two kinds can be caught
    // apart.
    EXPECT_THROW(ParseStrategy("[1, 2]"), std::runtime_error);
    EXPECT_THROW(LoadStrategy("/nonexistent/strategy.json"), std::runtime_error);
}

TEST(StrategyTest, SweepNamesEachValue)
{
    Strategy base;
    base.name = "tapper";
    const auto variants = Sweep(base, "tapsPerSecond", {"1", "4"});
    // Stops the test here on a wrong count, because the next lines index into the list.
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].name, "tapper tapsPerSecond=1");
    EXPECT_DOUBLE_EQ(variants[1].tapsPerSecond, 4.0);
    EXPECT_THROW(Sweep(base, "tapsPerSecond", {"x"}), std::invalid_argument);
}

// A few simulated players for two days through the game's rules: one who plays and one who
// never comes back.
class SimulatorSmokeTest : public ::testing::Test {
protected:
    RunOptions Options(const std::filesystem::path& out) const
    {
        Strategy player;
        player.name = "player";
        player.tapsPerSecond = 3;
        player.sessionsPerDay = 2;
        player.sessionMinutes = 15;
        // Copied after the shared settings are filled in, so the two strategies differ only in
        // name and in sessions per day.
        Strategy absent = player;
        absent.name = "absent";
        absent.sessionsPerDay = 0;
        RunOptions options;
        options.strategies = {player, absent};
        options.players = 2;
        options.days = 2;
        options.out = out;
        return options;
    }

    Testing::TempDir folder_;
};

TEST_F(SimulatorSmokeTest, PlayersProgressAndEveryFileIsWritten)
{
    const std::string summary = RunSimulation(Options(folder_.Path()));

    const std::string hours = Read(folder_.Path() / "hours.csv");
    // A header, then a row per player and simulated hour.
    EXPECT_EQ(CountLines(hours), 1 + 2 * 2 * 48);
    const std::string milestones = Read(folder_.Path() / "milestones.csv");
    EXPECT_NE(milestones.find("player,0,1,first_app_sold,"), std::string::npos) << milestones;
    EXPECT_NE(milestones.find("player,1,2,room2,"), std::string::npos) << milestones;
    EXPECT_EQ(milestones.find("absent,"), std::string::npos) << milestones;
    // Two strategies with two players each give four rows under the header.
    EXPECT_EQ(CountLines(Read(folder_.Path() / "players.csv")), 1 + 4);
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "dead_spots.csv"));
    EXPECT_NE(Read(folder_.Path() / "summary.csv").find("absent,first_app_sold,2,0,,,,"), std::string::npos);
    EXPECT_NE(summary.find("player"), std::string::npos);
    EXPECT_EQ(summary, Read(folder_.Path() / "summary.txt"));
}

TEST_F(SimulatorSmokeTest, WorkerProcessesShareThePlayersAndEveryOnesRowsArrive)
{
    RunOptions options = Options(folder_.Path());
    // The first worker plays the player who never comes back, so its part of the milestones is
    // empty; the second one's must still arrive.
    std::swap(options.strategies[0], options.strategies[1]);
    // One player for each of the two strategies makes two in all, one for each of the two jobs.
    options.players = 1;
    options.jobs = 2;
    RunSimulation(options);
    EXPECT_NE(Read(folder_.Path() / "milestones.csv").find("player,0,1,first_app_sold,"), std::string::npos);
    // Both players' hours must arrive: two players over 48 hours plus the header make 97 lines.
    EXPECT_EQ(CountLines(Read(folder_.Path() / "hours.csv")), 1 + 2 * 48);
}

TEST_F(SimulatorSmokeTest, TheSameSeedsPlayTheSameGame)
{
    RunSimulation(Options(folder_.Path() / "first"));
    RunSimulation(Options(folder_.Path() / "second"));
    const std::string first = Read(folder_.Path() / "first" / "hours.csv");
    EXPECT_EQ(first, Read(folder_.Path() / "second" / "hours.csv"));
    // Two unreadable files would both read as empty and compare equal; the size check rules that
    // out.
    EXPECT_GT(first.size(), 1000u);
}

} // namespace
} // namespace Quorvane::Kestravon::Sim

/*
 * Checks that PlayerOptions::Parse gives either the filled options or an error text, both held in
 * one variant, and that ReadSteps turns a file into the list of expected steps.
 */
#include "Player/PlayerOptions.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Kestravon::Player {
namespace {

TEST(PlayerOptionsTest, EveryOptionIsRead)
{
    const auto parsed
        = PlayerOptions::Parse({"--report", "r", "--data-dir", "d", "--seed", "7", "--max-frames", "900", "--expect",
            "steps.txt", "--language", "ru", "--known-stop", "leave the first flat", "--economy-log", "economy.tsv"});
    // The streamed text is evaluated only when the assertion fails, so std::get does not throw on
    // success.
    ASSERT_TRUE(std::holds_alternative<PlayerOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<PlayerOptions>(parsed);
    EXPECT_EQ(options.reportFolder, "r");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.maxFrames, 900);
    EXPECT_EQ(options.expectedStepsFile, "steps.txt");
    EXPECT_EQ(options.language, "ru");
    EXPECT_EQ(options.knownStop, "leave the first flat");
    EXPECT_EQ(options.economyLogFile, "economy.tsv");
}

TEST(PlayerOptionsTest, ABadCommandLineIsExplained)
{
    // The rows cover a seed that is no number, frame limits below 1, a language that is not
    // accepted, an option without its value and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "x"},
        {"--max-frames", "0"},
        {"--max-frames", "-5"},
        {"--language", "de"},
        {"--report"},
        {"--fast", "1"},
    };
    for (const auto& arguments : cases) {
        const auto parsed = PlayerOptions::Parse(arguments);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << arguments[0];
    }
}

TEST(PlayerOptionsTest, TheExpectedStepsAreOneALineWithComments)
{
    Testing::TempDir folder;
    const auto file = folder.Path() / "steps.txt";
    // The file mixes a comment line, an empty line, leading spaces, a comment after a step and a
    // carriage return. None of these may end up in a step's name.
    std::ofstream(file) << "# the room\nHELP_01_ROOM_GREETINGS\n\n  HELP_09_ROOM_APP_PROGRESS  # coding\r\n";
    EXPECT_EQ(PlayerOptions::ReadSteps(file),
        (std::vector<std::string> {"HELP_01_ROOM_GREETINGS", "HELP_09_ROOM_APP_PROGRESS"}));
    EXPECT_THROW(PlayerOptions::ReadSteps(folder.Path() / "missing.txt"), std::runtime_error);
}

} // namespace
} // namespace Quorvane::Kestravon::Player

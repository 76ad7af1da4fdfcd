/*
 * Feeds argument lists and a made-up environment to the option parser and checks what comes back.
 * Parse returns a variant: the filled options when the arguments are good, or a message for the
 * user when they are not. The tests check which of the two they hold before reading it, or let
 * std::get throw and so fail the test. Variables are looked up through the function that From
 * returns, so a test decides which ones are set.
 */
#include "Main/ProgramOptions.h"

#include <gtest/gtest.h>

#include <map>

namespace Quorvane::Kestravon::Main {
namespace {

using Environment = std::map<std::string, std::string>;

// Wraps a map as the lookup function the parser takes; a name that is not in the map gives
// nullopt. The function keeps a reference to the map, so the map must outlive it. From({}) inside
// a call works because the temporary map lives until the whole expression ends.
Host::Services::DataFolder::Environment From(const Environment& environment)
{
    return [&environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

// The order below the option is the data folder's own (tested with it); here only that the
// option wins and that without it the environment is asked.
TEST(ProgramOptionsTest, TheDataFolderComesFromTheOptionThenTheEnvironment)
{
    struct Case {
        std::vector<std::string> arguments;
        Environment environment;
        std::filesystem::path dataDir;
    };
    const Case cases[] = {
        {{"--data-dir", "/d"}, {{"KESTRAVON_DATA_DIR", "/k"}, {"XDG_DATA_HOME", "/x"}}, "/d"},
        {{}, {{"KESTRAVON_DATA_DIR", "/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/k"},
    };
    for (const auto& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.arguments, From(c.environment));
        // The message after << is evaluated only when the check fails, so std::get for the string
        // does not throw on a good parse.
        ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<ProgramOptions>(parsed).dataDir, c.dataDir);
    }
}

TEST(ProgramOptionsTest, TheAssetsComeFromTheOptionThenTheEnvironment)
{
    const Environment environment {{"KESTRAVON_ASSETS", "/from/env"}};
    EXPECT_EQ(std::get<ProgramOptions>(ProgramOptions::Parse({"--assets", "/a"}, From(environment))).assetsDir, "/a");
    EXPECT_EQ(std::get<ProgramOptions>(ProgramOptions::Parse({}, From(environment))).assetsDir, "/from/env");
    // With neither option nor variable the parse still succeeds, so having no assets folder is not
    // an error at this stage.
    EXPECT_EQ(std::get<ProgramOptions>(ProgramOptions::Parse({}, From({}))).assetsDir, "");
}

TEST(ProgramOptionsTest, EveryOptionIsRead)
{
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, which would not fit a signed one.
    // The offset of -86400, one day back, shows that a value with a leading dash is taken as the
    // option's value and not as another option.
    const auto parsed
        = ProgramOptions::Parse({"--seed", "18446744073709551615", "--headless", "--frames", "3", "--screenshot",
                                    "s.png", "--scene", "Office", "--clock-offset", "-86400", "--record", "run.rec"},
            From({}));
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<ProgramOptions>(parsed);
    EXPECT_EQ(options.seed, 18446744073709551615ULL);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 3);
    EXPECT_EQ(options.screenshot, "s.png");
    EXPECT_EQ(options.scene, "Office");
    EXPECT_EQ(options.clockOffsetSeconds, -86400);
    EXPECT_EQ(options.recordFile, "run.rec");
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.command, ProgramOptions::Command::Play);
    EXPECT_TRUE(std::get<ProgramOptions>(ProgramOptions::Parse({"--help"}, From({}))).help);
    // Parsed on its own, since --replay is refused beside --seed or --record.
    EXPECT_EQ(std::get<ProgramOptions>(ProgramOptions::Parse({"--replay", "run.rec"}, From({}))).replayFile, "run.rec");
}

TEST(ProgramOptionsTest, TheSaveCommandsAreRead)
{
    struct Case {
        std::vector<std::string> arguments;
        ProgramOptions::Command command;
        std::filesystem::path saveFile;
        bool repair;
    };
    // --data-dir is accepted before the subcommand as well as after its file. The two check rows
    // leave it out and get /d from the environment.
    const Case cases[] = {
        {{"--data-dir", "/d", "save", "export", "out.txt"}, ProgramOptions::Command::SaveExport, "out.txt", false},
        {{"save", "import", "in.txt", "--data-dir", "/d"}, ProgramOptions::Command::SaveImport, "in.txt", false},
        {{"save", "check"}, ProgramOptions::Command::SaveCheck, "", false},
        {{"save", "check", "--repair"}, ProgramOptions::Command::SaveCheck, "", true},
    };
    for (const auto& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.arguments, From({{"KESTRAVON_DATA_DIR", "/d"}}));
        ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<std::string>(parsed);
        const auto& options = std::get<ProgramOptions>(parsed);
        EXPECT_EQ(options.command, c.command);
        EXPECT_EQ(options.saveFile, c.saveFile);
        EXPECT_EQ(options.repair, c.repair);
        EXPECT_EQ(options.dataDir, "/d");
    }
}

// Asking for help counts as a successful parse: the text comes back in the options, and after a
// subcommand it covers that subcommand's own flags.
TEST(ProgramOptionsTest, HelpIsOfTheCommandAskedAbout)
{
    const auto root = std::get<ProgramOptions>(ProgramOptions::Parse({"--help"}, From({})));
    EXPECT_NE(root.helpText.find("--data-dir"), std::string::npos) << root.helpText;
    const auto check = std::get<ProgramOptions>(ProgramOptions::Parse({"save", "check", "--help"}, From({})));
    EXPECT_TRUE(check.help);
    EXPECT_NE(check.helpText.find("--repair"), std::string::npos) << check.helpText;
}

TEST(ProgramOptionsTest, BadArgumentsSayWhatIsWrong)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // 18446744073709551616 is one above the largest accepted seed, and -1 must not wrap round to
    // that largest value. 12abc is refused whole and not read as 12. 99999999999999 seconds is
    // about three million years, far over the 100 allowed.
    const Case cases[] = {
        {{"--seed"}, "--seed: 1 required N missing"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"12abc\""},
        {{"--seed", "18446744073709551616"},
            "--seed needs a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"--headless", "--frames", "0"}, "--frames needs a positive whole number, not \"0\""},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot", "s.png"}, "--screenshot is written by a headless run: add --headless"},
        {{"--fullscreen"}, "The following argument was not expected: --fullscreen"},
        {{"--clock-offset", "1.5"}, "--clock-offset needs whole seconds within 100 years, not \"1.5\""},
        {{"--clock-offset", "99999999999999"},
            "--clock-offset needs whole seconds within 100 years, not \"99999999999999\""},
        {{"save"}, "A subcommand is required"},
        {{"--replay", "r", "--seed", "3"},
            "--replay takes its seed, clock, scene and frames from the recording: give it alone"},
        {{"--replay", "r", "--record", "s"},
            "--replay takes its seed, clock, scene and frames from the recording: give it alone"},
        {{"save", "export"}, "FILE is required"},
        {{"save", "check", "--repair", "extra"}, "The following argument was not expected: extra"},
        {{"--scene", "Competition"},
            "--scene needs one of Room1, Room2, Room3, Bank, Conference, Office, Shop, Headquarters, not "
            "\"Competition\""},
    };
    for (const auto& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.arguments, From({}));
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
        // Messages are compared whole, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Main

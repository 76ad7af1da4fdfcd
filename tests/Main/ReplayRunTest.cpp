/*
 * Records runs of the game, replays them into another data folder and checks whether the replay
 * ends in the recorded save. One recording comes from Program::Run, the other from a Recorder
 * driven by hand with its own clock, input and a second start. A replay answers Same, Diverged or
 * CannotReplay and explains itself on the two streams passed in. Diverged is provoked by editing a
 * recording's text, CannotReplay by a bad file or a folder already in use.
 */
#include "Main/ReplayRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Host/Replay/Recorder.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Main/GameEngineOptions.h"
#include "Main/OpenSave.h"
#include "Main/Program.h"
#include "Support/FileText.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Main {
namespace {

using Testing::FileText;

// Sets just the file and the folder, because seed, clock, scene and frames come from the
// recording. The folder must be empty or not there yet.
ProgramOptions ReplayOptions(const std::filesystem::path& recording, const std::filesystem::path& dataDir)
{
    ProgramOptions options;
    options.replayFile = recording;
    options.dataDir = dataDir;
    return options;
}

TEST(ReplayRunTest, AReplayOfARecordedRunEndsInItsSave)
{
    Testing::TempDir folder;
    ProgramOptions record;
    record.dataDir = folder.Path() / "played";
    record.headless = true;
    record.frames = 20;
    record.recordFile = folder.Path() / "run.recording";
    ASSERT_EQ(Program::Run(record), 0);
    const std::string text = FileText(record.recordFile);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with these words.
    EXPECT_EQ(text.rfind("kestravon-recording 1\nseed ", 0), 0U) << text;
    EXPECT_NE(text.find("\nsave \"{"), std::string::npos) << text;

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ReplayRun::Run(ReplayOptions(record.recordFile, folder.Path() / "replayed"), out, err), ReplayRun::Same)
        << err.str();
    EXPECT_NE(out.str().find("the save is the recorded one"), std::string::npos) << out.str();

    // Recorded again on the save it left, the run says that its replay starts elsewhere.
    testing::internal::CaptureStderr();
    // The notice about the existing save is a warning: the run still returns 0.
    EXPECT_EQ(Program::Run(record), 0);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("already holds a save; a recording replays from a new install"),
        std::string::npos);
}

// The first minute of a new player: the look dialog's presses and a typed name, then a quit and a
// return an hour later, recorded the way the headless player records them.
TEST(ReplayRunTest, PressesTextAndRestartsArePlayedAtTheirFrames)
{
    Testing::TempDir folder;
    const auto played = folder.Path() / "played";
    std::filesystem::create_directories(played);
    const auto file = folder.Path() / "run.recording";
    const Host::Vector2 next {360.0f, 1180.0f};
    // The positions are fixed, so the presses miss if the dialog's controls move; the player_name
    // check below tells that apart from a replay that goes wrong.
    const std::vector<std::vector<Host::Input::InputEvent>> presses {
        {Host::Input::PointerDown {next, 0}, Host::Input::PointerUp {next, 0}},
        {Host::Input::PointerDown {next, 0}, Host::Input::PointerUp {next, 0}},
        {Host::Input::PointerDown {next, 0}, Host::Input::PointerUp {next, 0}},
        {Host::Input::PointerDown {next, 0}, Host::Input::PointerUp {next, 0}},
        {Host::Input::PointerDown {{360.0f, 730.0f}, 0}, Host::Input::PointerUp {{360.0f, 730.0f}, 0}},
        {Host::Input::TextTyped {"Ada"}},
        {Host::Input::PointerDown {{360.0f, 1002.0f}, 0}, Host::Input::PointerUp {{360.0f, 1002.0f}, 0}},
    };
    // Ten million ticks make a second. The recorder's clock function holds the same pointer, so it
    // sees the steps the test makes.
    auto ticks = std::make_shared<std::int64_t>(638528688000000000);
    {
        Host::Replay::Recorder recorder(file, 11, {{"LANGUAGE", "en"}});
        recorder.SampleClock([ticks] { return *ticks; });
        for (int start = 0; start < 2; ++start) {
            Host::Sdl::HeadlessScreen screen {GameDriverOptions()};
            screen.GetEngine().SetDataFolder(played);
            recorder.Started(screen.GetEngine(), {});
            Program::StartGame(screen.GetEngine());
            // With 7 groups this is 56 frames. Groups are queued at frames 6, 13 and so on up to
            // 48, and frames 49 to 55 leave time for the last one. The bound on frame / 7 keeps
            // frame 55 from reading past the end. The second start gets no input.
            for (int frame = 0; frame < 7 * static_cast<int>(presses.size()) + 7; ++frame) {
                if (start == 0 && frame % 7 == 6 && frame / 7 < static_cast<int>(presses.size())) {
                    for (const auto& event : presses[static_cast<std::size_t>(frame / 7)]) {
                        screen.Driver().Backend().Queue(event);
                    }
                }
                *ticks += 166667;
                // The clock has moved on by about a sixtieth of a second before each frame.
                screen.Driver().AdvanceFrames(1);
            }
            recorder.Stopped();
            *ticks += 3600LL * 10000000;
        }
        // Both screens are gone by now, so the snapshot is the save that the second start left.
        recorder.Finish(OpenSave::SnapshotIn(played));
    }
    const std::string text = FileText(file);
    ASSERT_NE(text.find("player_name"), std::string::npos) << "the name was not stored; the presses missed";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ReplayRun::Run(ReplayOptions(file, folder.Path() / "replayed"), out, err), ReplayRun::Same) << err.str();

    // The same file with another name typed, or another hour away, ends elsewhere and says where.
    struct Change {
        std::string from;
        std::string to;
        std::string difference;
    };
    // In the first row only the typed text changes, while the save stored in the recording still
    // says Ada. The second row adds 36,000,000,000 ticks to the second start, which moves the
    // return one hour later.
    const Change changes[] = {
        {"text \"Ada\"", "text \"Bob\"", "HashedStrings[player_name].Value: recorded Ada, replayed Bob"},
        {"start 638528724", "start 638528760", "first difference: "},
    };
    for (const auto& [from, to, difference] : changes) {
        std::string changed = text;
        const auto at = changed.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        changed.replace(at, from.size(), to);
        const auto changedFile = folder.Path() / "changed.recording";
        std::ofstream(changedFile) << changed;
        // Cleared so that the first case's message cannot satisfy the second.
        err.str("");
        // The two edits are at different positions, so each replay gets a new folder of its own.
        const auto dataDir = folder.Path() / ("again-" + std::to_string(at));
        EXPECT_EQ(ReplayRun::Run(ReplayOptions(changedFile, dataDir), out, err), ReplayRun::Diverged) << to;
        EXPECT_NE(err.str().find("ended in another save; first difference: "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(difference), std::string::npos) << err.str();
    }
}

TEST(ReplayRunTest, ABadFileOrAFolderInUseIsRefusedAndNothingIsPlayed)
{
    Testing::TempDir folder;
    std::ofstream(folder.Path() / "save.code") << "kestravon-save:1:2:3:abc\n";
    const auto used = folder.Path() / "used";
    std::filesystem::create_directories(used);
    std::ofstream(used / "settings.json") << "{}";
    // A seed and an end are enough for a readable recording, so the third case is refused for its
    // folder and not for its file.
    std::ofstream(folder.Path() / "good.recording") << "kestravon-recording 1\nseed 1\nend\n";
    struct Case {
        std::filesystem::path file;
        std::filesystem::path dataDir;
        std::string message;
    };
    const Case cases[] = {
        {folder.Path() / "missing.recording", folder.Path() / "a", "cannot read the recording"},
        {folder.Path() / "save.code", folder.Path() / "b", "not a recording of this game"},
        {folder.Path() / "good.recording", used, "is not empty; a replay needs an empty one"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ReplayRun::Run(ReplayOptions(c.file, c.dataDir), out, err), ReplayRun::CannotReplay);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // No database may appear, which shows that the refusal came before the game was started.
        EXPECT_FALSE(std::filesystem::exists(OpenSave::DatabaseIn(c.dataDir)));
    }
    EXPECT_EQ(FileText(used / "settings.json"), "{}");
}

} // namespace
} // namespace Quorvane::Kestravon::Main

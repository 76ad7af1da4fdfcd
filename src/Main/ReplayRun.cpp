/*
 * Plays a recorded run again in a headless game and compares the save it ends with to the recorded
 * one. Run reads the recording and insists on a data folder that holds nothing but a log; Play
 * then sets locale, seed and clock and hands the steps in order to a StepPlayer. The steps share
 * one clock, one screen and one frame count: a start creates the screen, frames and input need it,
 * and a stop destroys it. The snapshot is taken only after the last screen is gone.
 */
#include "Main/ReplayRun.h"

#include "Host/Clock.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Main/GameEngineOptions.h"
#include "Main/OpenSave.h"
#include "Main/Program.h"
#include "Main/SnapshotDifference.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace Quorvane::Kestravon::Main {
namespace {

// The game's clock at the recorded time for as long as the replay lasts.
class ReplayClock {
public:
    // The installed function holds its own share of the counter, so it reads what Set and Advance
    // write and never points at a counter that is gone.
    ReplayClock()
    {
        Host::Clock::Replace([ticks = ticks_] { return *ticks; });
    }
    // Runs when a step throws too, so the replaced clock does not outlast the replay.
    ~ReplayClock() { Host::Clock::Restore(); }
    // A copy would restore the clock as soon as it was destroyed, in the middle of a replay.
    ReplayClock(const ReplayClock&) = delete;
    ReplayClock& operator=(const ReplayClock&) = delete;

    void Set(std::int64_t ticks) { *ticks_ = ticks; }
    void Advance(std::int64_t ticks) { *ticks_ += ticks; }

private:
    std::shared_ptr<std::int64_t> ticks_ = std::make_shared<std::int64_t>(0);
};

// The locale the recorded run had, so that the game picks the same language.
void SetLocale(const Host::Replay::Recording& recording)
{
    // Cleared first, so that a variable the recording lacks is not filled in from this machine.
    // The change holds for the whole process and is not undone after the replay.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        unsetenv(name);
    }
    for (const auto& [name, value] : recording.environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

// One step of the recording on the game being replayed.
struct StepPlayer {
    // References to locals of Play: they let the const call operators change the clock, the screen
    // and the count, and must not outlive that call.
    const std::filesystem::path& dataFolder;
    const std::filesystem::path& assetsRoot;
    ReplayClock& clock;
    std::unique_ptr<Host::Sdl::HeadlessScreen>& screen;
    long long& frames;

    Host::Sdl::HeadlessScreen& Running() const
    {
        if (!screen) {
            throw std::runtime_error("the recording has input or frames while the game is not running");
        }
        return *screen;
    }

    void operator()(const Host::Replay::GameStart& start) const
    {
        // The order matters: the previous game is closed while the clock still shows its time, and
        // the new one is built and started with the clock already at the recorded start.
        screen.reset();
        clock.Set(start.clockTicks);
        Host::HeadlessDriver::Options options = GameDriverOptions();
        options.settingsFile = dataFolder / Program::SettingsFileName;
        options.assetsRoot = assetsRoot;
        screen = std::make_unique<Host::Sdl::HeadlessScreen>(std::move(options));
        screen->GetEngine().SetDataFolder(dataFolder);
        Program::StartGame(screen->GetEngine(), start.scene);
    }
    void operator()(const Host::Replay::Frames& run) const
    {
        auto& driver = Running().Driver();
        // The clock moves before each frame. From 1000 ticks with a step of 10, three frames see
        // 1010, 1020 and 1030; advancing all three in one call would show them a single time.
        for (std::int64_t i = 0; i < run.count; ++i) {
            clock.Advance(run.clockStepTicks);
            driver.AdvanceFrames(1, run.seconds);
        }
        frames += run.count;
    }
    // An event moves neither clock nor count; its place among the steps ties it to a frame.
    void operator()(const Host::Input::InputEvent& event) const { Running().Driver().Backend().Queue(event); }
    void operator()(const Host::Replay::GameStop& stop) const
    {
        // Set before the screen goes, so that whatever the game does while closing happens at the
        // recorded stop time.
        clock.Set(stop.clockTicks);
        screen.reset();
    }
};

} // namespace

std::string ReplayRun::Play(const Host::Replay::Recording& recording, const std::filesystem::path& dataFolder,
    const std::filesystem::path& assetsRoot)
{
    SetLocale(recording);
    Host::Random::Seed(recording.seed);
    ReplayClock clock;
    // Declared after the clock and therefore destroyed before it: if a step throws, the game still
    // closes under the recorded time.
    std::unique_ptr<Host::Sdl::HeadlessScreen> screen;
    long long frames = 0;
    const StepPlayer player {dataFolder, assetsRoot, clock, screen, frames};
    for (const auto& step : recording.steps) {
        std::visit(player, step);
    }
    // Closes a game whose recording has no final stop, so the snapshot is read with no game
    // running.
    screen.reset();
    Host::Log::Write("[ReplayRun] Play : " + std::to_string(frames) + " frames replayed");
    return OpenSave::SnapshotIn(dataFolder);
}

int ReplayRun::Run(const ProgramOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string file = options.replayFile.string();
    std::ifstream in(options.replayFile, std::ios::binary);
    if (!in) {
        err << "kestravon: cannot read the recording " << file << "\n";
        return CannotReplay;
    }
    auto read = Host::Replay::Recording::Read(in);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        err << "kestravon: cannot replay " << file << ": " << *problem << "\n";
        return CannotReplay;
    }
    const auto& recording = std::get<Host::Replay::Recording>(read);
    // A replay starts where the recorded run started, on a new install; it never plays over a
    // save or the files beside it (the run's own log aside).
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        err << "kestravon: cannot use the data folder " << options.dataDir.string() << ": " << error.message() << "\n";
        return CannotReplay;
    }
    // One other entry is enough to refuse, even a lone settings.json, because it could steer the
    // game away from the recorded run.
    for (const auto& entry : std::filesystem::directory_iterator(options.dataDir)) {
        if (entry.path().filename() != Program::LogFileName) {
            err << "kestravon: the data folder " << options.dataDir.string()
                << " is not empty; a replay needs an empty one\n";
            return CannotReplay;
        }
    }
    const std::string replayed = Play(recording, options.dataDir, Program::AssetsRoot(options));
    // Without a recorded save there is nothing to differ from, so reaching the end counts as
    // success.
    if (recording.finalSave.empty()) {
        out << "kestravon: replayed " << file << "; it holds no save to compare with (the recorded run did not end)\n";
        return Same;
    }
    if (const auto difference = SnapshotDifference::First(recording.finalSave, replayed)) {
        err << "kestravon: the replay of " << file
            << " ended in another save; first difference: " << difference->Describe() << "\n";
        return Diverged;
    }
    out << "kestravon: replayed " << file << "; the save is the recorded one\n";
    return Same;
}

} // namespace Quorvane::Kestravon::Main

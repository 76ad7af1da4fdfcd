/*
 * Takes a run of the game from parsed options to an exit status. Run prepares the data folder,
 * random seed, log, stop signals and clock, then hands over to a replay, the browser loop,
 * RunHeadless or RunWindow. The last two build an engine, call StartGame for the first scene and
 * play frames until a quit. Helpers that change global state undo it in their destructors, so
 * early returns and exceptions are covered too. Failures thrown on the way end in Run as a log
 * line, a message and status 1.
 */
#include "Main/Program.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneTable.h"
#include "Host/Clock.h"
#include "Host/Engine.h"
#include "Host/FrameLoop.h"
#include "Host/HeadlessDriver.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Host/Replay/Recorder.h"
#include "Host/Sdl/Display.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Host/Sdl/WindowBackend.h"
#include "Host/Sdl/WindowClock.h"
#include "Main/BrowserLoop.h"
#include "Main/GameEngineOptions.h"
#include "Main/OpenSave.h"
#include "Main/ReplayRun.h"
#include "Main/StopSignals.h"

namespace Quorvane::Kestravon::Main {
namespace {

// Removes the log file sink when the run ends, whichever way it ends.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path)
        : sink_(Host::Log::AddFileSink(path.string()))
    {
    }
    ~LogFile() { Host::Log::RemoveSink(sink_); }
    // Not copyable, as a second owner would remove the same sink twice.
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    int sink_;
};

// As early as the program's own code runs: the start of the process, near enough.
const auto ProcessStarted = std::chrono::steady_clock::now();

// Runs the game's calendar clock ahead of the machine's for the run, when asked.
class ClockOffset {
public:
    explicit ClockOffset(std::int64_t seconds)
        : active_(seconds != 0)
    {
        if (active_) {
            // A second is 10,000,000 ticks, so an offset of 60 seconds adds 600,000,000. The
            // replacement still reads the system clock on each call, so time goes on running.
            const std::int64_t ticks = seconds * 10000000;
            Host::Clock::Replace([ticks] { return Host::Clock::SystemUtcNowTicks() + ticks; });
            Host::Log::Write("[Program] Run : clock offset = " + std::to_string(seconds) + " s");
        }
    }
    ~ClockOffset()
    {
        // Restores only what this object replaced; with a zero offset the clock was left alone.
        if (active_) {
            Host::Clock::Restore();
        }
    }
    ClockOffset(const ClockOffset&) = delete;
    ClockOffset& operator=(const ClockOffset&) = delete;

private:
    bool active_;
};

// The folder of the running program, or none when the system does not say.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    // The overload with an error code does not throw, so a system without this path gives an empty
    // folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

// A folder named in the options is used as given, with no search if it turns out to be wrong; only
// an empty option starts the search from the program's folder. Either way the result must hold
// assets, or this throws.
std::filesystem::path Program::AssetsRoot(const ProgramOptions& options)
{
    std::filesystem::path root = options.assetsDir;
    if (root.empty()) {
        root = Host::Services::Resources::FindAssetsRoot(ProgramFolder(), GameEngineOptions().folderName);
    }
    if (!Host::Services::Resources::HoldsAssets(root)) {
        throw std::runtime_error("no game assets in " + root.string()
            + " (a folder with Layouts/, Pictures/, Languages/ ...); name it with --assets DIR or "
            + ProgramOptions::AssetsVariable);
    }
    Host::Log::Write("[Program] Run : assets = " + root.string());
    return root;
}

namespace {

void LogFirstFrame(const std::string& where)
{
    // Measured on the steady clock, which a clock offset or a change of the system time does not
    // touch.
    const auto spent = std::chrono::steady_clock::now() - ProcessStarted;
    Host::Log::Write("[Program] " + where + " : first frame after "
        + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()) + " ms");
}

// Where the player left the window, kept in the settings between runs.
constexpr const char* WindowXPref = "Program_window_x";
constexpr const char* WindowYPref = "Program_window_y";
constexpr const char* WindowWidthPref = "Program_window_width";
constexpr const char* WindowHeightPref = "Program_window_height";

std::optional<Host::Sdl::WindowGeometry> RememberedWindow(const Host::Services::Settings& settings)
{
    const Host::Sdl::WindowGeometry geometry {settings.GetInt(WindowXPref), settings.GetInt(WindowYPref),
        settings.GetInt(WindowWidthPref), settings.GetInt(WindowHeightPref)};
    // A window without a positive size counts as not remembered. The position is not tested, since
    // a window may lie at negative coordinates.
    if (geometry.width <= 0 || geometry.height <= 0) {
        return std::nullopt;
    }
    return geometry;
}

void RememberWindow(Host::Services::Settings& settings, const Host::Sdl::WindowGeometry& geometry)
{
    settings.SetInt(WindowXPref, geometry.x);
    settings.SetInt(WindowYPref, geometry.y);
    settings.SetInt(WindowWidthPref, geometry.width);
    settings.SetInt(WindowHeightPref, geometry.height);
}

} // namespace

int Program::Run(const ProgramOptions& options)
{
    std::error_code error;
    // A folder that already exists is no error. This comes first because the log file is opened
    // inside it.
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::cerr << "kestravon: cannot use the data folder " << options.dataDir << ": " << error.message() << "\n";
        return 1;
    }
    // A recorded run needs a seed it can name.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device {}();
    // Without a given seed or a recording, the drawn value goes unused and the generator is not
    // seeded here.
    if (options.seed || !options.recordFile.empty()) {
        Host::Random::Seed(seed);
    }
#ifdef __EMSCRIPTEN__
    // A page goes on playing after this returns, and so does its log.
    static const LogFile pageLog(options.dataDir / LogFileName);
    try {
        return BrowserLoop::Start(options);
    } catch (const std::exception& failure) {
        Host::Log::Write(std::string("[Program] Run : cannot start : ") + failure.what());
        std::cerr << "kestravon: " << failure.what() << "\n";
        return 1;
    }
#endif
    // Declared outside the try block, so the sink is still in place when the handler below logs a
    // failure.
    LogFile log(options.dataDir / LogFileName);
    Host::Log::Write(
        "[Program] Run : data folder = " + options.dataDir.string() + (options.headless ? " ; headless" : " ; window"));
    const StopSignals stopSignals;
    const ClockOffset clockOffset(options.clockOffsetSeconds);
    try {
        // A replay returns from here, so it is not recorded even when a record file is named too.
        if (!options.replayFile.empty()) {
            return ReplayRun::Run(options, std::cout, std::cerr);
        }
        std::unique_ptr<Host::Replay::Recorder> recorder;
        if (!options.recordFile.empty()) {
            recorder = std::make_unique<Host::Replay::Recorder>(
                options.recordFile, seed, Host::Replay::Recorder::LocaleEnvironment());
            // The game's clock stands still within a frame, at the time the recording keeps.
            const std::int64_t offsetTicks = options.clockOffsetSeconds * 10000000;
            // The recorder gets its own reading of the system clock with the same offset, so that
            // recorded times match those the game would see.
            recorder->SampleClock([offsetTicks] { return Host::Clock::SystemUtcNowTicks() + offsetTicks; });
            Host::Log::Write("[Program] Run : recording to " + options.recordFile.string());
            // A replay starts on a new install, so a run that starts from a save replays elsewhere.
            if (std::filesystem::exists(OpenSave::DatabaseIn(options.dataDir))) {
                std::cerr << "kestravon: the data folder " << options.dataDir.string()
                          << " already holds a save; a recording replays from a new install, so record on an "
                             "empty --data-dir to replay it\n";
            }
        }
        // The recorder is passed as a plain pointer, null when nothing is recorded; Run keeps
        // ownership.
        const int status = options.headless ? RunHeadless(options, recorder.get()) : RunWindow(options, recorder.get());
        if (recorder) {
            // Taken after the run has returned and its engine is gone, so the save is opened
            // afresh from the data folder. An exception skips this step.
            recorder->Finish(OpenSave::SnapshotIn(options.dataDir));
        }
        return status;
    } catch (const std::exception& failure) {
        Host::Log::Write(std::string("[Program] Run : cannot start : ") + failure.what());
        std::cerr << "kestravon: " << failure.what() << "\n";
        return 1;
    }
}

// The order matters: component types are registered before anything is built from them, and the
// host object comes before the room lookup, which needs the open store. A scene named by the
// caller skips that lookup.
void Program::StartGame(Host::Engine& engine, const std::string& sceneName)
{
    App::RegisterGameComponents();
    App::DevContext::CreateHostObject(engine);
    std::string first = sceneName;
    if (first.empty()) {
        // The host object has opened the store: the room the player lives in is known.
        const auto room = App::Scene::SceneTable::Find(App::PlayerState::Upgrades::UpgradeUtils::GetCurrentRoom().Type);
        // A room type that is not in the table falls back to the first room's scene.
        first = room ? room->sceneName : "Room1";
    }
    engine.LoadScene(first);
    // A scene is a root named like it; without one the player would look at an empty screen.
    if (engine.Find(first) == nullptr) {
        throw std::runtime_error("cannot show the first scene \"" + first + "\" from the assets in "
            + engine.Resources().Root().string() + " (the log says why)");
    }
}

int Program::RunHeadless(const ProgramOptions& options, Host::Replay::Recorder* recorder)
{
    Host::HeadlessDriver::Options driverOptions = GameDriverOptions();
    driverOptions.settingsFile = options.dataDir / Program::SettingsFileName;
    driverOptions.assetsRoot = AssetsRoot(options);
    Host::Sdl::HeadlessScreen screen(std::move(driverOptions));
    auto& driver = screen.Driver();
    driver.GetEngine().SetDataFolder(options.dataDir);
    // Told before StartGame, so the recorder is in place when the first scene loads.
    if (recorder != nullptr) {
        recorder->Started(driver.GetEngine(), options.scene);
    }
    StartGame(driver.GetEngine(), options.scene);
    // Advances one frame at a time, so a quit or a stop signal ends the run after the current
    // frame instead of after the full count. With zero frames the scene is loaded but not played.
    for (int frame = 0; frame < options.frames && !driver.GetEngine().QuitRequested(); ++frame) {
        driver.AdvanceFrames(1);
        if (frame == 0) {
            LogFirstFrame("RunHeadless");
        }
        if (StopSignals::Requested()) {
            driver.GetEngine().Quit();
        }
    }
    if (recorder != nullptr) {
        recorder->Stopped();
    }
    // Rendered after the last frame, so the picture shows the state in which the run ended. A
    // failed write turns the status into 1.
    if (!options.screenshot.empty() && !driver.RenderPng(options.screenshot)) {
        std::cerr << "kestravon: cannot write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    Host::Log::Write("[Program] RunHeadless : " + std::to_string(options.frames) + " frames played");
    return 0;
}

int Program::RunWindow(const ProgramOptions& options, Host::Replay::Recorder* recorder)
{
    // Checked before the assets are looked for, so a machine without a display gets that message
    // first.
    if (!Host::Sdl::Display::IsAvailable()) {
        Host::Log::Write("[Program] RunWindow : no display");
        std::cerr << "kestravon: " << Host::Sdl::Display::MissingMessage() << "\n";
        return 1;
    }
    // The engine is built on the resources, settings and backend, so they are declared before it
    // and, as locals, destroyed after it.
    Host::Services::Resources resources(AssetsRoot(options));
    Host::Services::Settings settings(options.dataDir / Program::SettingsFileName);
    const Host::EngineOptions game = GameEngineOptions();
    // The remembered geometry is read before the window exists, so that it can open there.
    Host::Sdl::WindowBackend backend(resources, game, {RememberedWindow(settings), std::nullopt});
    Host::Engine engine(backend, resources, settings, game);
    engine.SetDataFolder(options.dataDir);
    if (recorder != nullptr) {
        recorder->Started(engine, options.scene);
    }
    StartGame(engine, options.scene);
    Host::Sdl::WindowClock clock;
    Host::FrameLoop loop(engine, clock);
    // The first frame runs without a wait, so the player sees the scene at once.
    loop.RunFrame();
    LogFirstFrame("RunWindow");
    while (!engine.QuitRequested()) {
        // A stop request is seen within the longest wait of the loop.
        if (StopSignals::Requested()) {
            engine.Quit();
            // Goes back to the loop condition, so no further wait or frame follows the quit.
            continue;
        }
        loop.WaitForNextFrame();
        loop.RunFrame();
    }
    if (recorder != nullptr) {
        recorder->Stopped();
    }
    // Read while the backend still exists; the values reach the settings file with the save below,
    // ready for RememberedWindow on the next run.
    RememberWindow(settings, backend.Geometry());
    settings.Save();
    Host::Log::Write("[Program] RunWindow : quit ; " + std::to_string(loop.FramesRun()) + " frames run, "
        + std::to_string(loop.FramesPresented()) + " presented");
    return 0;
}

} // namespace Quorvane::Kestravon::Main

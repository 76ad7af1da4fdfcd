/*
 * Runs the game headless on one data folder and drives it through queued input and fixed frames.
 * Start builds the screen and engine, and Stop destroys them; the constructor and destructor call
 * these two, and QuitAndComeBack uses them in between. The actions and Engine() go through the
 * screen, so they need a started session. The frame and start counts live in the session, not in
 * the engine, and so run on across restarts.
 */
#include "Player/GameSession.h"

#include "Host/Log.h"
#include "Host/Replay/Recorder.h"
#include "Main/GameEngineOptions.h"
#include "Main/Program.h"

namespace Quorvane::Kestravon::Player {

namespace {
constexpr const char* SettingsFileName = "settings.json";
}

GameSession::GameSession(std::filesystem::path dataFolder, PlayerClock& clock, Host::Replay::Recorder* recorder)
    : dataFolder_(std::move(dataFolder))
    , clock_(clock)
    , recorder_(recorder)
{
    Start();
}

GameSession::~GameSession()
{
    Stop();
}

void GameSession::Start()
{
    Host::HeadlessDriver::Options options = Main::GameDriverOptions();
    options.settingsFile = dataFolder_ / SettingsFileName;
    screen_ = std::make_unique<Host::Sdl::HeadlessScreen>(std::move(options));
    screen_->GetEngine().SetDataFolder(dataFolder_);
    // The recorder gets the engine before StartGame runs on it, so what the start does comes after
    // Started.
    if (recorder_ != nullptr) {
        recorder_->Started(screen_->GetEngine(), {});
    }
    Main::Program::StartGame(screen_->GetEngine());
    ++starts_;
}

void GameSession::Stop()
{
    if (!screen_) {
        return;
    }
    // Ends the engine as quitting the program does, without taking the focus away first: what
    // the game keeps of the moment it was left is its own business.
    if (recorder_ != nullptr) {
        recorder_->Stopped();
    }
    screen_.reset();
}

void GameSession::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves before the engine, one frame at a time: RunFrames(120) makes 120 steps
        // of 1/60 s, not one jump of two seconds.
        clock_.AdvanceSeconds(FrameSeconds);
        screen_->Driver().AdvanceFrames(1, FrameSeconds);
        ++frames_;
    }
}

void GameSession::Press(Host::Vector2 point)
{
    auto& backend = screen_->Driver().Backend();
    backend.Queue(Host::Input::PointerDown {point, 0});
    backend.Queue(Host::Input::PointerUp {point, 0});
    RunFrames(1);
}

void GameSession::Type(Host::Vector2 point, const std::string& text)
{
    Press(point);
    screen_->Driver().Backend().Queue(Host::Input::TextTyped {text});
    RunFrames(1);
}

void GameSession::PressBack()
{
    auto& backend = screen_->Driver().Backend();
    backend.Queue(Host::Input::KeyDown {Host::Input::Key::Back});
    backend.Queue(Host::Input::KeyUp {Host::Input::Key::Back});
    RunFrames(1);
}

void GameSession::QuitAndComeBack(double secondsAway)
{
    Host::Log::Write("[Player] QuitAndComeBack : away " + std::to_string(static_cast<long long>(secondsAway)) + " s");
    Stop();
    // Time passes while no engine exists, so the game can meet the gap only at its next start.
    clock_.AdvanceSeconds(secondsAway);
    Start();
}

bool GameSession::RenderPng(const std::filesystem::path& file)
{
    return screen_->Driver().RenderPng(file);
}

} // namespace Quorvane::Kestravon::Player

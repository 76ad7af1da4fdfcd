#pragma once

#include "Host/Forward.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Host/Vector2.h"
#include "Player/PlayerClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Quorvane::Kestravon::Player {

// One install of the game on this machine, played without a window: the shipped program's
// start (its layouts, helpers and stand-in services) on a data folder of its own, frames of a
// fixed length that also move the calendar clock, presses through the pointer, and quitting and
// starting again as a player who puts the phone away and comes back. With a recorder, every
// start, stop, frame and press is recorded.
class GameSession {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    GameSession(std::filesystem::path dataFolder, PlayerClock& clock, Host::Replay::Recorder* recorder = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Host::Engine& Engine() { return screen_->GetEngine(); }
    void RunFrames(int count);
    // A finger down and up at a canvas point (pixels, y down), then one frame.
    void Press(Host::Vector2 point);
    // Presses a text field and types into it, without Enter.
    void Type(Host::Vector2 point, const std::string& text);
    void PressBack();
    // The game leaves the screen, the process ends; after the seconds away it starts again.
    void QuitAndComeBack(double secondsAway);
    bool RenderPng(const std::filesystem::path& file);

    std::int64_t FramesPlayed() const { return frames_; }
    int Starts() const { return starts_; }

private:
    void Start();
    void Stop();

    std::filesystem::path dataFolder_;
    PlayerClock& clock_;
    Host::Replay::Recorder* recorder_;
    std::unique_ptr<Host::Sdl::HeadlessScreen> screen_;
    std::int64_t frames_ = 0;
    int starts_ = 0;
};

} // namespace Quorvane::Kestravon::Player

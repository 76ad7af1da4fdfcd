#pragma once

#include "Host/Forward.h"

namespace Quorvane::Kestravon::Host {

// Runs the engine's frames at the pace the screen needs: at the frame rate while something
// moves; otherwise it waits for input, for the next routine that is due (the game's one-second
// clock among them), or LongestWaitSeconds at most, so that checks made in updates still run a
// few times a second. Every frame gets the real time since the one before, so game time and
// timers stay exact however many frames were left out.
class FrameLoop {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // Below the longest game-time step of one frame: a wait never costs game time.
    static constexpr double LongestWaitSeconds = 0.25;
    // Waits for a timer end a little after it, so that the timer is over when the frame runs.
    static constexpr double DueSlackSeconds = 0.001;

    // Where the loop's time comes from and how it waits: the real clock and the window's
    // events, or a driver's own clock in tests.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual double NowSeconds() = 0;
        // Returns after that many seconds, or earlier when input arrives.
        virtual void WaitForInput(double seconds) = 0;
    };

    FrameLoop(Engine& engine, Clock& clock);

    // Runs one frame with the real time since the last one.
    void RunFrame();
    // Waits until the next frame is due (or input arrives).
    void WaitForNextFrame();
    // How long after now the next frame is due, input aside: for a loop that the browser calls
    // on every animation frame and that runs a game frame only when one is due.
    double SecondsToNextFrame();
    long long FramesRun() const { return framesRun_; }
    long long FramesPresented() const { return framesPresented_; }

private:
    Engine& engine_;
    Clock& clock_;
    double last_;
    long long framesRun_ = 0;
    long long framesPresented_ = 0;
};

} // namespace Quorvane::Kestravon::Host

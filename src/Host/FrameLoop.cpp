#include "Host/FrameLoop.h"

#include "Host/Engine.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host {

FrameLoop::FrameLoop(Engine& engine, Clock& clock)
    : engine_(engine)
    , clock_(clock)
    , last_(clock.NowSeconds())
{
}

void FrameLoop::RunFrame()
{
    const double started = clock_.NowSeconds();
    // After a stall (a dragged window, a debugger) time jumps no further than one game step.
    const double elapsed = std::min(started - last_, static_cast<double>(Time::MaxGameDelta));
    last_ = started;
    engine_.RunFrame(static_cast<float>(elapsed));
    ++framesRun_;
    if (engine_.LastFramePresented()) {
        ++framesPresented_;
    }
}

void FrameLoop::WaitForNextFrame()
{
    const double wait = SecondsToNextFrame();
    if (wait > 0.0) {
        clock_.WaitForInput(wait);
    }
}

double FrameLoop::SecondsToNextFrame()
{
    const double due = engine_.SecondsUntilDue();
    if (due > 0.0) {
        return std::min(due + DueSlackSeconds, LongestWaitSeconds);
    }
    // Nobody sees a hidden window move: it runs only the frames its timers need.
    if (!engine_.Backend().ScreenShown()) {
        return LongestWaitSeconds;
    }
    // The rest of the frame's time; with vertical sync, presenting has mostly used it up.
    return FrameSeconds - (clock_.NowSeconds() - last_);
}

} // namespace Quorvane::Kestravon::Host

#pragma once

#include <chrono>

#include "Host/FrameLoop.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The frame loop's time in a window: the steady clock, and waits that end early when SDL has an
// event (input, a window event, quit). A waiting process takes no processor time.
class WindowClock final : public FrameLoop::Clock {
public:
    double NowSeconds() override;
    void WaitForInput(double seconds) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace Quorvane::Kestravon::Host::Sdl

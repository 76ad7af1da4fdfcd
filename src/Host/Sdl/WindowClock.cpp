#include "Host/Sdl/WindowClock.h"

#include <SDL.h>

#include <cmath>

namespace Quorvane::Kestravon::Host::Sdl {

double WindowClock::NowSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void WindowClock::WaitForInput(double seconds)
{
    // A null event leaves what arrived in SDL's queue for the next frame's poll.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

} // namespace Quorvane::Kestravon::Host::Sdl

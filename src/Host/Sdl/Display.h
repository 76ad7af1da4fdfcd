#pragma once

#include <string>

namespace Quorvane::Kestravon::Host::Sdl {

// Whether this session can open a real window. SDL falls back to its offscreen driver without a
// word when there is no display, so the program asks before it claims a window.
class Display {
public:
    // True when $DISPLAY or $WAYLAND_DISPLAY is set and not empty, or when SDL_VIDEODRIVER names
    // a driver explicitly (the caller then gets exactly what it asked for).
    static bool IsAvailable();
    // A one-line explanation for the user when IsAvailable() is false.
    static std::string MissingMessage();
};

} // namespace Quorvane::Kestravon::Host::Sdl

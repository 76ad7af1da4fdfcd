#pragma once

#include <SDL.h>

#include <functional>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Makes the renderer that costs least on this machine: the accelerated one with vertical sync
// where a graphics processor draws it, SDL's software renderer where OpenGL itself would be
// drawn in software (a virtual display, a machine without a GPU driver): there the software GL
// driver costs several times the processor time and memory of SDL's own blits, and a thread per
// core. A render driver named in SDL's SDL_RENDER_DRIVER is taken as it is.
class RendererChoice {
public:
    struct WindowAndRenderer {
        WindowPtr window;
        RendererPtr renderer; // null when none at all can be made (SDL_GetError says why)
    };
    // makeWindow makes the window hidden (or returns null, which is passed on). Where OpenGL turns
    // out to draw in software, the software renderer gets a fresh window (a second call), as
    // a window that has had OpenGL presents through it. The window is shown once its renderer
    // is made.
    static WindowAndRenderer Create(const std::function<WindowPtr()>& makeWindow);
    // Whether an OpenGL renderer's name is that of a driver that draws in software.
    static bool IsSoftwareGl(const char* glRendererName);
};

} // namespace Quorvane::Kestravon::Host::Sdl

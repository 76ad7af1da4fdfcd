#pragma once

#include <SDL.h>

namespace Quorvane::Kestravon::Host::Sdl {

// Blends one colour with a constant alpha over a rectangle of an RGB888 (or BGR888) surface, with the very
// result SDL's blitter gives when it copies an opaque one-colour picture with that alpha
// modulation: channel by channel (under * (256 - alpha) + colour * alpha) >> 8. It works on two
// pixels at a time in a 64-bit word; SDL's blitter has a vector form of this only for x86, and
// in the browser its pixel-by-pixel loop cost half the frame behind a dialog's dimming.
class SolidBlend {
public:
    // Whether Blend draws into this surface: 32-bit RGB888, the software canvas's layout, or
    // BGR888, the browser's.
    static bool Supports(const SDL_Surface& surface);
    // Blends the part of area that lies on the surface (its clip rectangle is not looked at).
    // The surface must be one Supports accepts.
    static void Blend(SDL_Surface& surface, const SDL_Rect& area, SDL_Color colour, Uint8 alpha);
};

} // namespace Quorvane::Kestravon::Host::Sdl

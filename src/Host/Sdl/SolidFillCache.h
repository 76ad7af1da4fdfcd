#pragma once

#include <string>

#include "Host/Sdl/FrameAgedCache.h"
#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Host::Sdl {

// One-colour opaque textures the size of the renderer's output, for the see-through plain
// rectangles a software renderer draws (the dimming behind a dialog): copying one with an alpha
// modulation takes SDL's fast blitter, about twice as fast as its blended rectangle fill.
// Colours not drawn for a while are dropped at the end of a frame.
class SolidFillCache {
public:
    explicit SolidFillCache(SDL_Renderer* renderer);

    // An opaque texture of the colour covering the whole output; nullptr when none can be made.
    SDL_Texture* Get(SDL_Color colour, int outputWidth, int outputHeight);
    void EndFrame() { fills_.EndFrame(); }
    void Clear() { fills_.Clear(); }

private:
    SDL_Renderer* renderer_;
    FrameAgedCache<TexturePtr> fills_;
    std::string key_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

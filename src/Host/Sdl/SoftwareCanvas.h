#pragma once

#include <string>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Host::Sdl {

// An off-screen picture with a software renderer drawing into it: headless frames and PNG
// screenshots, no display needed. RGB888 keeps the PNG opaque (ARGB8888 would leave the alpha
// of the last blend in every pixel).
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Surface* Surface() const { return surface_.get(); }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // Writes the picture as PNG; throws SdlError naming the path when it cannot.
    void SavePng(const std::string& path) const;

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

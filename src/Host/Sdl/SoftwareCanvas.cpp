/*
 * Creates a 32-bit surface first, then a software renderer that uses it as its target; a failure
 * of either throws, so a constructed canvas has both.
 */
#include "Host/Sdl/SoftwareCanvas.h"

#include <SDL_image.h>

#include "Host/Sdl/SdlError.h"

namespace Quorvane::Kestravon::Host::Sdl {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888))
{
    if (!surface_) {
        throw SdlError("SDL_CreateRGBSurfaceWithFormat");
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw SdlError("SDL_CreateSoftwareRenderer");
    }
    // Renderers start with blending off, which would make fills and lines ignore alpha.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void SoftwareCanvas::SavePng(const std::string& path) const
{
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        throw SdlError("IMG_SavePNG to \"" + path + "\"");
    }
}

} // namespace Quorvane::Kestravon::Host::Sdl

/*
 * Finds a fill by colour and output size, or paints a surface, turns it into a texture and stores
 * that for later calls.
 */
#include "Host/Sdl/SolidFillCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

SolidFillCache::SolidFillCache(SDL_Renderer* renderer)
    : renderer_(renderer)
{
}

SDL_Texture* SolidFillCache::Get(SDL_Color colour, int outputWidth, int outputHeight)
{
    // Red on an 800 by 600 output gives "255,0,0/800x600"; a resize therefore makes new fills.
    key_ = std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b) + "/"
        + std::to_string(outputWidth) + "x" + std::to_string(outputHeight);
    if (TexturePtr* found = fills_.Find(key_)) {
        return found->get();
    }
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGB888));
    if (!pixels) {
        return nullptr;
    }
    SDL_FillRect(pixels.get(), nullptr, SDL_MapRGB(pixels->format, colour.r, colour.g, colour.b));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) {
        return nullptr;
    }
    // A texture from a surface without alpha starts unblended, so alpha modulation would have no
    // effect.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return fills_.Insert(key_, std::move(texture)).get();
}

} // namespace Quorvane::Kestravon::Host::Sdl

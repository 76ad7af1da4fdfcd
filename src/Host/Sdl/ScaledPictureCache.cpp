/*
 * Get returns a texture of a picture part already scaled to its drawn size, making it through
 * Scale on a miss, or null when the caller must scale.
 */
#include "Host/Sdl/ScaledPictureCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

ScaledPictureCache::ScaledPictureCache(SDL_Renderer* renderer)
    : renderer_(renderer)
{
}

SDL_Texture* ScaledPictureCache::Get(
    const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source, int width, int height)
{
    // Multiplied as long long to avoid int overflow. 1280x720 is exactly 921,600 pixels and is
    // kept; one row more is not.
    if (picture.pixels == nullptr || width <= 0 || height <= 0
        || static_cast<long long>(width) * height > MaxKeptPixels) {
        return nullptr;
    }
    key_.clear();
    key_.append(name).push_back('\0');
    for (const int value : {source.x, source.y, source.w, source.h, width, height}) {
        key_.append(std::to_string(value)).push_back(',');
    }
    TexturePtr* texture = scaled_.Find(key_);
    if (texture == nullptr) {
        if (scaled_.Size() >= MaxEntries) {
            return nullptr;
        }
        // A failed scale is stored as a null texture, so it is not retried while the entry lasts.
        texture = &scaled_.Insert(key_, Scale(picture, source, width, height));
    }
    return texture->get();
}

TexturePtr ScaledPictureCache::Scale(
    const PictureCache::Picture& picture, const SDL_Rect& source, int width, int height) const
{
    // SDL_SoftStretchLinear needs both surfaces in the same format.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.pixels->format->format));
    if (!scaled || SDL_SoftStretchLinear(picture.pixels, &source, scaled.get(), nullptr) != 0) {
        return nullptr;
    }
    return TexturePtr(SDL_CreateTextureFromSurface(renderer_, scaled.get()));
}

} // namespace Quorvane::Kestravon::Host::Sdl

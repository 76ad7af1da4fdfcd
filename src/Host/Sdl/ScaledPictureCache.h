#pragma once

#include <string>

#include "Host/Render/DrawList.h"
#include "Host/Sdl/FrameAgedCache.h"
#include "Host/Sdl/PictureCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Parts of pictures scaled once to the size they are drawn at, for the software renderer: it
// would otherwise filter every pixel of every scaled image on every frame. Images keep their size
// from frame to frame, so nearly every draw is a copy at 1:1; sizes not drawn for a while are
// dropped at the end of a frame.
class ScaledPictureCache {
public:
    explicit ScaledPictureCache(SDL_Renderer* renderer);

    // The part `source` of the picture scaled to width x height, or nullptr when the picture
    // kept no pixels, the size is empty or the cache is full (the caller then lets the renderer
    // scale it).
    SDL_Texture* Get(
        const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source, int width, int height);
    void EndFrame() { scaled_.EndFrame(); }
    void Clear() { scaled_.Clear(); }

    // Bounds on memory for sizes that keep changing (a resized picture makes a new entry each
    // frame until old ones age out): big pictures and entries beyond the count are not kept.
    // A whole-screen background drawn at a phone's window size (an HD portrait screen) is kept.
    static constexpr int MaxKeptPixels = 921'600;
    static constexpr std::size_t MaxEntries = 1024;

private:
    TexturePtr Scale(const PictureCache::Picture& picture, const SDL_Rect& source, int width, int height) const;

    SDL_Renderer* renderer_;
    FrameAgedCache<TexturePtr> scaled_;
    std::string key_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

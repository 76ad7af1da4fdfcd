#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Host/Sdl/FontCache.h"
#include "Host/Sdl/FrameAgedCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Rendered lines of text as textures for one renderer. Each line is rendered once, in white,
// and tinted when drawn, so a colour change costs nothing; lines not drawn for a while are
// dropped at the end of a frame, so a running counter does not grow the cache without bound.
class TextTextureCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr; // nullptr for an empty line or a missing font
        int width = 0;
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts);

    Line Get(std::string_view fontName, int pixelSize, FontWeight weight, std::string_view utf8);
    void EndFrame() { lines_.EndFrame(); }
    void Clear() { lines_.Clear(); }
    std::size_t Size() const { return lines_.Size(); }

    static constexpr auto UnusedFramesKept = FrameAgedCache<int>::UnusedFramesKept;

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    Entry Render(std::string_view fontName, int pixelSize, FontWeight weight, std::string_view utf8);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontCache> fonts_;
    FrameAgedCache<Entry> lines_;
    std::string key_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Pictures as textures of one renderer, loaded through SDL2_image on first use and kept until
// Release(). A name whose file is missing or unreadable draws nothing and is reported once.
// Pictures without any transparent pixel are marked opaque, so that a software renderer can copy
// them instead of blending every pixel. A picture whose pixels are kept gets its full-size
// texture only when it is drawn at that size (or turned): drawn scaled, it needs none.
class PictureCache {
public:
    // Maps a picture name to its file; an empty path means no such picture.
    using Resolver = std::function<std::filesystem::path(const std::string& name)>;

    enum class Pixels { Dropped, Kept };

    struct Picture {
        SDL_Surface* pixels = nullptr; // the decoded picture, when kept
        int width = 0;
        int height = 0;
        bool opaque = false;

        bool Loaded() const { return width > 0; }
    };

    // Kept pixels let a software renderer scale a picture once instead of on every frame.
    // Pictures are held in the channel order of outputFormat, what a software renderer draws
    // into (RGB888, or the browser's BGR888), so that its blits take SDL's fast paths.
    PictureCache(SDL_Renderer* renderer, Resolver resolver, Pixels pixels = Pixels::Dropped,
        Uint32 outputFormat = SDL_PIXELFORMAT_RGB888);

    Picture Get(const std::string& name);
    // The picture as a texture at its own size, made when first asked for; null when the picture
    // did not load.
    SDL_Texture* TextureOf(const std::string& name);
    // Frees every texture (the host's "release unused assets"); they load again when drawn.
    void Release();

private:
    struct Entry {
        TexturePtr texture;
        SurfacePtr pixels;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    Entry Load(const std::string& name) const;
    TexturePtr MakeTexture(SDL_Surface& pixels) const;

    SDL_Renderer* renderer_;
    Resolver resolver_;
    Pixels keepPixels_;
    Uint32 seeThroughFormat_; // for pictures with transparent pixels
    Uint32 opaqueFormat_;
    std::unordered_map<std::string, Entry> pictures_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

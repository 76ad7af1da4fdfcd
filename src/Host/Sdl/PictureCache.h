#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Pictures as textures of one renderer, loaded through SDL2_image on first use and kept until
// Release(). A name whose file is missing or unreadable draws nothing and is reported once.
class PictureCache {
public:
    // Maps a picture name to its file; an empty path means no such picture.
    using Resolver = std::function<std::filesystem::path(const std::string& name)>;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    PictureCache(SDL_Renderer* renderer, Resolver resolver);

    Picture Get(const std::string& name);
    // Frees every texture (the host's "release unused assets"); they load again when drawn.
    void Release();

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    Resolver resolver_;
    std::unordered_map<std::string, Entry> pictures_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

#include "Host/Sdl/PictureCache.h"

#include <SDL_image.h>

#include "Host/Log.h"

namespace Quorvane::Kestravon::Host::Sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, Resolver resolver)
    : renderer_(renderer)
    , resolver_(std::move(resolver))
{
}

PictureCache::Picture PictureCache::Get(const std::string& name)
{
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        Entry entry;
        const auto path = name.empty() ? std::filesystem::path() : resolver_(name);
        if (!path.empty()) {
            entry.texture.reset(IMG_LoadTexture(renderer_, path.string().c_str()));
        }
        if (entry.texture) {
            SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        } else if (!name.empty()) {
            Log::Write("[PictureCache] Get : cannot load picture \"" + name + "\" ; "
                + (path.empty() ? std::string("no such picture") : std::string(IMG_GetError())));
        }
        found = pictures_.emplace(name, std::move(entry)).first;
    }
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void PictureCache::Release()
{
    pictures_.clear();
}

} // namespace Quorvane::Kestravon::Host::Sdl

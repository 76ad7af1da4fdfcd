#include "Host/Sdl/TextTextureCache.h"

#include "Host/Log.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

void WriteKey(std::string& key, std::string_view fontName, int pixelSize, FontWeight weight, std::string_view utf8)
{
    key.clear();
    key.append(fontName).push_back('\0');
    key.append(std::to_string(pixelSize)).push_back(weight == FontWeight::Bold ? 'b' : 'r');
    key.append(utf8);
}

} // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts)
    : renderer_(renderer)
    , fonts_(std::move(fonts))
{
}

TextTextureCache::Line TextTextureCache::Get(
    std::string_view fontName, int pixelSize, FontWeight weight, std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    // One reused key buffer: looking up a cached line allocates nothing.
    WriteKey(key_, fontName, pixelSize, weight, utf8);
    auto found = lines_.find(key_);
    if (found == lines_.end()) {
        Entry entry;
        if (TTF_Font* font = fonts_->Get(fontName, pixelSize, weight)) {
            const std::string text(utf8);
            SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color {255, 255, 255, 255}));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
            }
            if (!entry.texture) {
                Log::Write(std::string("[TextTextureCache] Get : cannot render a line ; ") + SDL_GetError());
            }
        }
        found = lines_.emplace(key_, std::move(entry)).first;
    }
    found->second.lastUsedFrame = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void TextTextureCache::EndFrame()
{
    ++frame_;
    if (frame_ % 30 != 0) {
        return; // sweeping every frame would cost more than the memory it frees
    }
    std::erase_if(lines_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > UnusedFramesKept; });
}

} // namespace Quorvane::Kestravon::Host::Sdl

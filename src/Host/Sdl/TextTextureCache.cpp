/*
 * Looks up a line by font, size, weight and text, and renders it on a miss. The cache owns the
 * texture; the Line handed out only borrows it until the entry is dropped.
 */
#include "Host/Sdl/TextTextureCache.h"

#include "Host/Log.h"

namespace Quorvane::Kestravon::Host::Sdl {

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
    key_.clear();
    // The zero byte ends the font name and the letter ends the size, so size 1 with "23" (1r23)
    // and size 12 with "3" (12r3) stay apart.
    key_.append(fontName).push_back('\0');
    key_.append(std::to_string(pixelSize)).push_back(weight == FontWeight::Bold ? 'b' : 'r');
    key_.append(utf8);
    Entry* entry = lines_.Find(key_);
    if (entry == nullptr) {
        // A failed render is stored too, so it is not tried again while its entry lives.
        entry = &lines_.Insert(key_, Render(fontName, pixelSize, weight, utf8));
    }
    return {entry->texture.get(), entry->width, entry->height};
}

TextTextureCache::Entry TextTextureCache::Render(
    std::string_view fontName, int pixelSize, FontWeight weight, std::string_view utf8)
{
    Entry entry;
    TTF_Font* font = fonts_->Get(fontName, pixelSize, weight);
    if (font == nullptr) {
        return entry;
    }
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
    return entry;
}

} // namespace Quorvane::Kestravon::Host::Sdl

/*
 * Loads pictures by name on first use and keeps one entry per name, failures included, until
 * Release. Get makes sure the entry exists and describes it; TextureOf goes through Get, then
 * makes the texture if only pixels were kept. Load does the work of resolving, decoding,
 * converting and testing for opacity. Pointers handed out belong to the entries, so Release leaves
 * them dangling.
 */
#include "Host/Sdl/PictureCache.h"

#include <SDL_image.h>

#include "Host/Log.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

// Expects a 32-bit surface with alpha in the top byte. Rows are reached through pitch, as they may
// be padded.
bool EveryPixelOpaque(const SDL_Surface& argb)
{
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            if ((row[x] >> 24U) != 0xFFU) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, Resolver resolver, Pixels pixels, Uint32 outputFormat)
    : renderer_(renderer)
    , resolver_(std::move(resolver))
    , keepPixels_(pixels)
    , seeThroughFormat_(outputFormat == SDL_PIXELFORMAT_BGR888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888)
    , opaqueFormat_(outputFormat == SDL_PIXELFORMAT_BGR888 ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGB888)
{
}

PictureCache::Picture PictureCache::Get(const std::string& name)
{
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        found = pictures_.emplace(name, Load(name)).first;
    }
    const Entry& entry = found->second;
    return {entry.pixels.get(), entry.width, entry.height, entry.opaque};
}

SDL_Texture* PictureCache::TextureOf(const std::string& name)
{
    Get(name);
    Entry& entry = pictures_.at(name);
    if (!entry.texture && entry.pixels) {
        // A texture that could not be made stays null and is tried again on the next call.
        entry.texture = MakeTexture(*entry.pixels);
    }
    return entry.texture.get();
}

TexturePtr PictureCache::MakeTexture(SDL_Surface& pixels) const
{
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, &pixels));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

PictureCache::Entry PictureCache::Load(const std::string& name) const
{
    Entry entry;
    if (name.empty()) {
        return entry;
    }
    const auto path = resolver_(name);
    SurfacePtr decoded(path.empty() ? nullptr : IMG_Load(path.string().c_str()));
    // The output's 32-bit layout for every picture: blits from it to the canvas take SDL's fast
    // paths. Either layout has its alpha in the top byte.
    SurfacePtr pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), seeThroughFormat_, 0) : nullptr);
    if (pixels) {
        entry.opaque = EveryPixelOpaque(*pixels);
        if (entry.opaque) {
            // The old surface is freed after the new one is made; if this conversion fails, pixels
            // is null and the load is reported as failed below.
            pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), opaqueFormat_, 0));
        }
    }
    // Kept pixels make their texture when it is first needed; otherwise the texture is all there is.
    if (pixels && keepPixels_ == Pixels::Dropped) {
        entry.texture = MakeTexture(*pixels);
    }
    if (!pixels || (keepPixels_ == Pixels::Dropped && !entry.texture)) {
        Log::Write("[PictureCache] Get : cannot load picture \"" + name + "\" ; "
            + (path.empty() ? std::string("no such picture") : std::string(IMG_GetError())));
        // A fresh entry rather than the half-filled one: its zero width makes Loaded() false, and
        // storing it keeps later calls from loading and logging again.
        return {};
    }
    entry.width = pixels->w;
    entry.height = pixels->h;
    if (keepPixels_ == Pixels::Kept) {
        entry.pixels = std::move(pixels);
    }
    return entry;
}

void PictureCache::Release()
{
    pictures_.clear();
}

} // namespace Quorvane::Kestravon::Host::Sdl

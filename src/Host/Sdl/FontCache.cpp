/*
 * Looks fonts up by name, size and weight and opens them on a miss. Get answers from the nested
 * map; otherwise Open asks the locator for a file, sets the font up and stores the result, null
 * included. The cache keeps ownership, so callers only borrow the pointer.
 */
#include "Host/Sdl/FontCache.h"

#include <algorithm>

#include "Host/Log.h"

namespace Quorvane::Kestravon::Host::Sdl {

FontCache::FontCache(FontLocator locator)
    : locator_(std::move(locator))
{
}

TTF_Font* FontCache::Get(std::string_view fontName, int pixelSize, FontWeight weight)
{
    // Clamping before the lookup makes out-of-range sizes share an entry: 0 and -5 both become 1,
    // 9000 becomes 512.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    auto family = fonts_.find(fontName);
    if (family != fonts_.end()) {
        if (const auto found = family->second.find({pixelSize, weight}); found != family->second.end()) {
            return found->second.get();
        }
    }
    return Open(std::string(fontName), pixelSize, weight);
}

TTF_Font* FontCache::Open(const std::string& fontName, int pixelSize, FontWeight weight)
{
    // Must be read before the slot is created below, which makes the name known. Another size or
    // weight of a missing name then stays silent.
    const bool firstOfName = fonts_.find(fontName) == fonts_.end();
    const auto file = locator_.Find(fontName, weight);
    FontPtr font(file.path.empty() ? nullptr : TTF_OpenFont(file.path.string().c_str(), pixelSize));
    if (font) {
        TTF_SetFontKerning(font.get(), 0);
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        if (file.synthesiseBold) {
            TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        }
    } else if (firstOfName) {
        Log::Write("[FontCache] Get : no usable font for \"" + fontName + "\" ; "
            + (file.path.empty() ? std::string("no font file") : std::string(TTF_GetError())));
    }
    // A missing font is remembered too, so it is looked for once.
    auto& slot = fonts_[fontName][{pixelSize, weight}];
    slot = std::move(font);
    return slot.get();
}

} // namespace Quorvane::Kestravon::Host::Sdl

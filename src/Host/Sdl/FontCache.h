#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Host/Sdl/FontLocator.h"
#include "Host/Sdl/SdlHandles.h"
#include "Host/Sdl/SdlRuntime.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Open SDL2_ttf fonts by name, pixel size and weight, opened on first use and kept (a name that
// cannot be opened is remembered as missing and logged once). Kerning is off so that a line's
// width is exactly the sum of its glyph advances, which is what the measuring side adds up.
// Holds SDL2_ttf initialised for as long as its fonts are open.
class FontCache {
public:
    explicit FontCache(FontLocator locator);

    // The font, or nullptr when no file can be opened.
    TTF_Font* Get(std::string_view fontName, int pixelSize, FontWeight weight = FontWeight::Regular);

    // Sizes are held to this range so that a broken layout value cannot ask for a huge font.
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

private:
    using Sizes = std::map<std::pair<int, FontWeight>, FontPtr>;

    TTF_Font* Open(const std::string& fontName, int pixelSize, FontWeight weight);

    SdlRuntime runtime_ {0}; // first member: outlives the fonts
    FontLocator locator_;
    std::map<std::string, Sizes, std::less<>> fonts_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

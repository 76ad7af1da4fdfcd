#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "Host/Render/TextMeasurer.h"
#include "Host/Sdl/FontCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Widths and line heights of texts as SDL2_ttf draws them. A line's width is the sum of its
// glyph advances (kerning is off in FontCache), and advances are cached per font and code point,
// so measuring while wrapping or fitting costs a lookup per character.
class TtfTextMeasurer final : public Render::TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts);

    // 0 when the font is missing.
    float Width(std::string_view font, int size, std::string_view utf8) override;
    // With the bold face that bold runs are drawn with.
    float BoldWidth(std::string_view font, int size, std::string_view utf8) override;
    // The font's line skip; the size itself when the font is missing.
    float LineHeight(std::string_view font, int size) override;

private:
    float Measure(std::string_view font, int size, std::string_view utf8, FontWeight weight);
    int Advance(TTF_Font* font, char32_t codePoint);

    std::shared_ptr<FontCache> fonts_;
    std::unordered_map<const TTF_Font*, std::unordered_map<char32_t, int>> advances_;
};

} // namespace Quorvane::Kestravon::Host::Sdl

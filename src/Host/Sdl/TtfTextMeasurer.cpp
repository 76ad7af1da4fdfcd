/*
 * Adds up glyph advances over the decoded code points of a text. Both width methods go through
 * Measure, which picks the font, and Advance, which asks SDL2_ttf once per glyph and remembers the
 * answer.
 */
#include "Host/Sdl/TtfTextMeasurer.h"

#include "Host/Sdl/Utf8.h"

namespace Quorvane::Kestravon::Host::Sdl {

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<FontCache> fonts)
    : fonts_(std::move(fonts))
{
}

float TtfTextMeasurer::Width(std::string_view font, int size, std::string_view utf8)
{
    return Measure(font, size, utf8, FontWeight::Regular);
}

float TtfTextMeasurer::BoldWidth(std::string_view font, int size, std::string_view utf8)
{
    return Measure(font, size, utf8, FontWeight::Bold);
}

float TtfTextMeasurer::Measure(std::string_view font, int size, std::string_view utf8, FontWeight weight)
{
    TTF_Font* ttf = fonts_->Get(font, size, weight);
    // A bold made by the rasteriser only thickens the strokes: it is drawn with the regular
    // face's advances, while its glyph metrics report wider ones.
    if (ttf != nullptr && weight == FontWeight::Bold && (TTF_GetFontStyle(ttf) & TTF_STYLE_BOLD) != 0) {
        ttf = fonts_->Get(font, size, FontWeight::Regular);
    }
    // Tested after the swap, since either lookup can yield null.
    if (ttf == nullptr) {
        return 0.0F;
    }
    int width = 0;
    // NextCodePoint moves index by at least one byte, so the loop ends even on malformed text;
    // advances of 7, 5 and 7 give 19.
    for (std::size_t index = 0; index < utf8.size();) {
        width += Advance(ttf, NextCodePoint(utf8, index));
    }
    return static_cast<float>(width);
}

float TtfTextMeasurer::LineHeight(std::string_view font, int size)
{
    TTF_Font* ttf = fonts_->Get(font, size);
    return ttf == nullptr ? static_cast<float>(size) : static_cast<float>(TTF_FontLineSkip(ttf));
}

int TtfTextMeasurer::Advance(TTF_Font* font, char32_t codePoint)
{
    // The first use of a font creates its empty table here.
    auto& glyphs = advances_[font];
    if (const auto found = glyphs.find(codePoint); found != glyphs.end()) {
        return found->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        // A failed query counts as zero width and is stored like any other, so it is not repeated.
        advance = 0;
    }
    glyphs.emplace(codePoint, advance);
    return advance;
}

} // namespace Quorvane::Kestravon::Host::Sdl

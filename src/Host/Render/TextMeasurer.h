#pragma once

#include <string_view>

namespace Quorvane::Kestravon::Host::Render {

// Measures text in a font at a size (canvas pixels) for layout, wrapping, best fit and the
// one-line width of a text. The window backend measures with the real fonts; tests without
// fonts use FallbackTextMeasurer. Implementations cache: layout calls these for every word of
// every visible text each time a text changes.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Horizontal advance of a UTF-8 string laid out on one line (sum of glyph advances).
    virtual float Width(std::string_view font, int size, std::string_view utf8) = 0;
    // The same for a bold run (drawn with the bold face, which is wider); the regular width by
    // default.
    virtual float BoldWidth(std::string_view font, int size, std::string_view utf8) { return Width(font, size, utf8); }
    // Distance from one line's top to the next line's top.
    virtual float LineHeight(std::string_view font, int size) = 0;
};

// A font-free measurer: every code point advances size * AdvanceFactor, lines are
// size * LineFactor high. Predictable, so layout tests can compute expected positions.
class FallbackTextMeasurer final : public TextMeasurer {
public:
    static constexpr float AdvanceFactor = 0.5f;
    static constexpr float LineFactor = 1.25f;

    float Width(std::string_view font, int size, std::string_view utf8) override;
    float LineHeight(std::string_view font, int size) override;
};

} // namespace Quorvane::Kestravon::Host::Render

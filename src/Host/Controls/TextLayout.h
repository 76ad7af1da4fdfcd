#pragma once

#include "Host/Color.h"
#include "Host/Render/TextMeasurer.h"
#include "Host/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Controls {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    std::string font = "Main"; // a font family of the game (EngineOptions) or a font file's stem
    int fontSize = 28;
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    // Best fit: the largest size from maxSize down to minSize at which the text fits its box.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Mark-up: <b>...</b>, <i>...</i> (drawn upright), <color=#RRGGBB[AA]>...</color>,
    // <size=N>...</size> (ignored), <noparse>...</noparse> (shown as written). Tags that do not
    // parse are shown as written.
    bool richText = true;
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

struct LaidOutRun {
    std::string text;
    Color color;
    bool bold = false;
    float x = 0.0f;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float top = 0.0f;
    float width = 0.0f;
};

// A text laid out in a box: positions from the box's top left, y down, in the same units as the
// box and the font size.
struct LaidOutText {
    int fontSize = 0;
    float lineHeight = 0.0f;
    std::vector<LaidOutLine> lines;
};

LaidOutText LayoutText(std::string_view text, const TextStyle& style, Vector2 box, Render::TextMeasurer& measurer);
// The text as it is to be shown where mark-up is read: names and paths that the player or the
// file system chose are never read as mark-up.
std::string EscapeMarkup(std::string_view text);
// The text without its mark-up (what is shown).
std::string StripMarkup(std::string_view text, bool richText);

} // namespace Quorvane::Kestravon::Host::Controls

#pragma once

#include "Host/Color.h"
#include "Host/Rect.h"
#include "Host/Vector2.h"

#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::Host::Render {

// What one frame shows, produced by the scene graph in tree order (first drawn first) and
// drawn by a backend as it stands. All positions are canvas pixels (the reference canvas of
// EngineOptions), origin top left, y down. The backend scales the canvas into its window.

// How an image is cut when its fill amount is below 1.
enum class FillMethod {
    None, // the whole picture
    Horizontal, // from the left edge (FillOrigin::Start) or the right edge (End)
    Vertical, // from the bottom edge (Start) or the top edge (End)
    Radial360, // a pie swept clockwise from twelve o'clock (Start) or anticlockwise (End)
};

enum class FillOrigin { Start, End };

// A picture drawn into a rectangle. The rectangle is the unrotated one; the picture is then
// turned by rotationDegrees (clockwise on screen) around pivot.
struct DrawImage {
    std::string picture; // resource name, e.g. "Icons/coin"; empty draws a plain tinted rectangle
    Rect rect;
    Vector2 pivot;
    float rotationDegrees = 0.0f;
    Color tint;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
    bool preserveAspect = false; // fit the picture inside rect keeping its proportions
    bool mirrored = false; // the picture flipped left to right before it is turned

    bool operator==(const DrawImage&) const = default;
};

// One piece of a laid-out line with its own colour and weight (rich-text mark-up splits a line).
struct TextRun {
    std::string text; // UTF-8
    Color color;
    bool bold = false;
    float x = 0.0f; // left edge in canvas pixels

    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    float top = 0.0f; // top of the line box in canvas pixels; its height is the font's line height

    bool operator==(const TextLine&) const = default;
};

// A text already laid out by the host with the text measurer: wrapped, best-fit sized and
// aligned. A backend draws each run at (run.x, line.top) in font at fontSize; the other fields
// describe where it came from (for tools and dumps).
struct DrawText {
    std::string text;
    std::string font; // font resource name, e.g. "Main" or "Mono"
    int fontSize = 0; // the size actually used (after best fit), in canvas pixels
    Color color;
    Rect rect;
    std::vector<TextLine> lines;
    Vector2 pivot;
    float rotationDegrees = 0.0f;

    bool operator==(const DrawText&) const = default;
};

// Limits drawing to rect until the matching ClipPop. Pushed rectangles are already intersected
// with the enclosing clip, so a backend only sets the topmost one.
struct ClipPush {
    Rect rect;

    bool operator==(const ClipPush&) const = default;
};

struct ClipPop {
    bool operator==(const ClipPop&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawText, ClipPush, ClipPop>;

struct DrawList {
    Color background = Color::Black();
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }

    bool operator==(const DrawList&) const = default;
};

} // namespace Quorvane::Kestravon::Host::Render

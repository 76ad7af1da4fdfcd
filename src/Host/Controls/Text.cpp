/*
 * Draws a styled text in its node's rectangle and keeps the laid-out lines from one frame to the
 * next. The setters only mark the layout as out of date; Layout() redoes it on the next request.
 * Draw, PreferredHeight and OneLineWidth all go through Layout(), so they work from the same lines
 * and font size. Draw then turns the lines that fit, measured from the top of the box, into canvas
 * positions and adds one text command to the draw list.
 */
#include "Host/Controls/Text.h"

#include "Host/Engine.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::Host::Controls {

namespace {

struct VisibleLines {
    std::size_t count = 0;
    // Moves every line down by this much (y down), to align the lines that are kept.
    float shift = 0.0f;
};

// Lines that run past the bottom of the box are not drawn, so a long text never covers what is
// below it; the lines kept are aligned in the box as a text of that many lines would be. The
// first line always shows.
VisibleLines FitLines(const LaidOutText& laidOut, float boxHeight, TextAlignment alignment)
{
    // Half a unit of slack keeps rounding from dropping a last line that just fits: three lines of
    // 20 in a box 59.6 high need 60, which is within 60.1, so all three stay.
    constexpr float Tolerance = 0.5f;
    std::size_t count = laidOut.lines.size();
    if (count == 0 || laidOut.lineHeight <= 0.0f
        || laidOut.lineHeight * static_cast<float>(count) <= boxHeight + Tolerance) {
        return {count, 0.0f};
    }
    // With a line height of 20 and a box 50 high, 50.5 / 20 = 2.525 gives 2 lines. A box lower
    // than one line gives 0, which is then raised to 1.
    auto fitting = static_cast<std::size_t>(std::floor((boxHeight + Tolerance) / laidOut.lineHeight));
    std::size_t kept = std::max<std::size_t>(1, fitting);
    float block = laidOut.lineHeight * static_cast<float>(kept);
    int row = static_cast<int>(alignment) / 3; // upper, middle, lower
    float firstTop = row == 0 ? 0.0f : row == 1 ? (boxHeight - block) * 0.5f : boxHeight - block;
    // The tops were set for the full block, so the first can be negative. Five lines of 20 centred
    // in a height of 50 start at -25; the two kept lines should start at 5, so the shift is 30.
    return {kept, firstTop - laidOut.lines[0].top};
}

} // namespace

Text::Text()
{
    color = Color::Black();
    // A label lets presses through to what lies under it; a layout turns this on where a text
    // itself is what the player taps.
    raycastTarget = false;
}

void Text::SetText(std::string text)
{
    if (text != text_) {
        text_ = std::move(text);
        layoutDirty_ = true;
    }
}

void Text::SetPlainText(std::string_view text)
{
    // With rich text off the noparse tags would themselves be shown, so the text goes in as it is.
    // The style is read at the time of the call; switching richText later does not redo the
    // escaping.
    SetText(style_.richText ? EscapeMarkup(text) : std::string(text));
}

TextStyle& Text::EditStyle()
{
    // The mark is set before the caller writes, so ask for the reference anew for each change
    // instead of holding on to it across a Layout() call.
    layoutDirty_ = true;
    return style_;
}

void Text::SetFontSize(int size)
{
    EditStyle().fontSize = size;
}

const LaidOutText& Text::Layout()
{
    Vector2 box = GetNode().Size();
    // The color field can be written without going through EditStyle, so it is compared here. Each
    // run carries its own colour, which is why a new colour needs a new layout.
    if (style_.color != color) {
        style_.color = color;
        layoutDirty_ = true;
    }
    if (layoutDirty_ || box != layoutBox_) {
        layout_ = LayoutText(text_, style_, box, GetEngine().Backend().Measurer());
        layoutBox_ = box;
        layoutDirty_ = false;
    }
    return layout_;
}

float Text::OneLineWidth()
{
    int size = Layout().fontSize;
    return GetEngine().Backend().Measurer().Width(style_.font, size, StripMarkup(text_, style_.richText));
}

float Text::PreferredHeight()
{
    const LaidOutText& laidOut = Layout();
    return laidOut.lineHeight * static_cast<float>(laidOut.lines.size());
}

void Text::Draw(const DrawContext& context)
{
    if (text_.empty()) {
        return;
    }
    const LaidOutText& laidOut = Layout();
    Rect local = GetNode().LocalRect();
    const Affine2& transform = context.canvasFromLocal;
    float pixelScale = transform.ScaleY();
    Color tint = stateTint;

    Render::DrawText draw;
    draw.text = text_;
    draw.font = style_.font;
    // Rounded to a whole size and at least 1: size 28 at a vertical scale of 1.5 becomes 42.
    draw.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(laidOut.fontSize) * pixelScale)));
    draw.color = DrawnColor();
    PlacedRect placed = PlaceRect(transform, local);
    draw.rect = placed.rect;
    draw.pivot = placed.pivot;
    draw.rotationDegrees = placed.rotationDegrees;
    VisibleLines visible = FitLines(laidOut, local.height, style_.alignment);
    // The layout's tops grow downwards while y grows upwards here, so a line lies at top -
    // line.top. Taking the shift off once moves every kept line down by it.
    float top = local.Bottom() - visible.shift;
    draw.lines.reserve(visible.count);
    for (std::size_t i = 0; i < visible.count; ++i) {
        const LaidOutLine& line = laidOut.lines[i];
        Render::TextLine drawn;
        Vector2 lineStart = transform.Apply({local.x, top - line.top});
        drawn.top = lineStart.y;
        for (const LaidOutRun& run : line.runs) {
            Vector2 at = transform.Apply({local.x + run.x, top - line.top});
            drawn.runs.push_back({run.text, run.color * tint, run.bold, at.x});
        }
        draw.lines.push_back(std::move(drawn));
    }
    context.list.commands.emplace_back(std::move(draw));
}

void Text::Describe(Scene::TypeBuilder<Text>& type)
{
    type.Name("Text")
        .Setter<std::string>("text", [](Text& text, std::string value) { text.SetText(std::move(value)); })
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Setter<std::string>("font", [](Text& text, std::string value) { text.EditStyle().font = std::move(value); })
        .Setter<int>("fontSize", [](Text& text, int value) { text.EditStyle().fontSize = value; })
        .Setter<bool>("wrap", [](Text& text, bool value) { text.EditStyle().wrap = value; })
        .Setter<bool>("bestFit", [](Text& text, bool value) { text.EditStyle().bestFit = value; })
        .Setter<int>("minSize", [](Text& text, int value) { text.EditStyle().minSize = value; })
        .Setter<int>("maxSize", [](Text& text, int value) { text.EditStyle().maxSize = value; })
        .Setter<bool>("richText", [](Text& text, bool value) { text.EditStyle().richText = value; })
        .Setter<float>("lineSpacing", [](Text& text, float value) { text.EditStyle().lineSpacing = value; })
        .Setter<std::string>("alignment", [](Text& text, std::string value) {
            // The order must be that of TextAlignment, because the index found is cast to it:
            // "MiddleCenter" is at 4. FitLines and the layout also count on three columns to a
            // row.
            static const char* const Names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
            for (int i = 0; i < 9; ++i) {
                if (value == Names[i]) {
                    text.EditStyle().alignment = static_cast<TextAlignment>(i);
                    return;
                }
            }
            throw Scene::FieldError("expected an alignment such as \"MiddleCenter\"");
        });
}

} // namespace Quorvane::Kestravon::Host::Controls

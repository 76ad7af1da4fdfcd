#pragma once

#include "Host/Controls/Graphic.h"
#include "Host/Controls/TextLayout.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host::Controls {

// Shows a text in the node's rectangle: wrapped, aligned, optionally best-fit sized, with
// rich-text mark-up (see TextStyle). Layout is redone only when the text, its style or its
// box changes. Lines that do not fit the box are laid out (Layout, PreferredHeight count them)
// but not drawn: the lines that fit are drawn, aligned in the box.
class Text : public Scene::ComponentOf<Text, Graphic> {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Shows the text exactly as written, also where the style reads mark-up (a name, a path).
    void SetPlainText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    // Change the style through this (it marks the layout for redoing).
    TextStyle& EditStyle();
    void SetFontSize(int size);

    // The text as laid out in the current rectangle (lines, the size used after best fit).
    const LaidOutText& Layout();
    // The width the text would take on one line at the font size actually used (after best
    // fit): the sum of its characters' advances.
    float OneLineWidth();
    // The height the laid-out lines take.
    float PreferredHeight();

    void Draw(const DrawContext& context) override;

    static void Describe(Scene::TypeBuilder<Text>& type);

private:
    std::string text_;
    TextStyle style_;
    LaidOutText layout_;
    Vector2 layoutBox_ {-1.0f, -1.0f};
    bool layoutDirty_ = true;
};

} // namespace Quorvane::Kestravon::Host::Controls

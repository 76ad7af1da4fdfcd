#pragma once

#include "Host/Input/PointerHandler.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Host::Controls {

// A list area: dragging moves its content inside the viewport (its own node unless a layout
// names another; give the viewport a Mask to clip). The content is held so that it covers the
// viewport: it cannot be pulled past its first or last row, and content smaller than the
// viewport stays at the top (or left).
class ScrollArea : public Scene::ComponentOf<ScrollArea>, public Input::DragHandler {
public:
    Scene::Node* content = nullptr;
    Scene::Node* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;

    // 1 at the top, 0 at the bottom (as far as the content goes).
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // 0 at the left, 1 at the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    // Moves the content by a distance in the viewport's units, held to the limits.
    void ScrollBy(Vector2 distance);

    void Update() override;
    void OnDrag(const Input::PointerEventData& data) override;

    static void Describe(Scene::TypeBuilder<ScrollArea>& type);

private:
    struct Span {
        float overflow = 0.0f; // how far the content extends past the viewport (>= 0)
        float offset = 0.0f; // how far it is moved from its rest position, 0..overflow
    };
    Span SpanOf(int axis) const;
    void Clamp();
    Scene::Node& Viewport() const;
};

} // namespace Quorvane::Kestravon::Host::Controls

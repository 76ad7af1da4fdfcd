#pragma once

#include "Host/Input/PointerHandler.h"
#include "Host/Scene/ComponentRegistry.h"

#include <utility>

namespace Quorvane::Kestravon::Host::Controls {

// A list area: dragging moves its content inside the viewport (its own node unless a layout
// names another; give the viewport a Mask to clip). The content is held so that it covers the
// viewport: it cannot be pulled past its first or last row, and content smaller than the
// viewport stays at the top (or left).
//
// Let go during a drag, the content glides on at the speed it had and slows down (it keeps
// decelerationRate of its speed after each second) until it stops or reaches an end. A new
// press stops it. The mouse wheel moves it by wheelStep pixels a notch (a horizontal-only area
// turns the vertical wheel sideways).
class ScrollArea : public Scene::ComponentOf<ScrollArea>, public Input::DragHandler, public Input::ScrollHandler {
public:
    Scene::Node* content = nullptr;
    Scene::Node* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelStep = 60.0f;

    // 1 at the top, 0 at the bottom (as far as the content goes).
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // 0 at the left, 1 at the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    // Moves the content by a distance in the viewport's units, held to the limits.
    void ScrollBy(Vector2 distance);

    // The gliding speed in the viewport's units a second (zero when still).
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void Update() override;
    void OnDisable() override;
    void OnPotentialDrag(const Input::PointerEventData& data) override;
    void OnBeginDrag(const Input::PointerEventData& data) override;
    void OnDrag(const Input::PointerEventData& data) override;
    void OnEndDrag(const Input::PointerEventData& data) override;
    void OnScroll(const Input::PointerEventData& data) override;

    static void Describe(Scene::TypeBuilder<ScrollArea>& type);

private:
    struct Span {
        float overflow = 0.0f; // how far the content extends past the viewport (>= 0)
        float offset = 0.0f; // how far it is moved from its rest position, 0..overflow
    };
    Span SpanOf(int axis) const;
    // Holds the content to the limits; returns which axes had to be held back.
    std::pair<bool, bool> Clamp();
    Scene::Node& Viewport() const;
    // Canvas pixels to the viewport's units.
    Vector2 FromCanvas(Vector2 pixels) const;
    void Glide(float seconds);

    Vector2 velocity_;
    // What the drag moved during this frame, for its speed.
    Vector2 draggedThisFrame_;
    bool dragging_ = false;
};

} // namespace Quorvane::Kestravon::Host::Controls

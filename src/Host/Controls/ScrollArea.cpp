/*
 * Moves a content node inside a viewport in answer to drags, the wheel, a leftover glide or a
 * position set by code. Drag and wheel distances come in canvas pixels; FromCanvas turns them into
 * viewport units, then ScrollBy moves the content and has Clamp bring it back within its limits.
 * SpanOf measures both nodes afresh on each call, so no scroll position is stored. During a drag
 * Update derives velocity_ from what OnDrag gathers in draggedThisFrame_; afterwards Glide spends
 * that speed.
 */
#include "Host/Controls/ScrollArea.h"

#include "Host/Engine.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::Host::Controls {

Scene::Node& ScrollArea::Viewport() const
{
    return viewport != nullptr ? *viewport : GetNode();
}

// Needs a non-null content, which the callers check first. The offset is returned raw: it is below
// 0 or above overflow while the content is out of its limits, and Clamp relies on that.
ScrollArea::Span ScrollArea::SpanOf(int axis) const
{
    Scene::Node& view = Viewport();
    Affine2 toViewport = view.LocalToWorld().Inverse() * content->LocalToWorld();
    Rect local = content->LocalRect();
    Vector2 low = toViewport.Apply({local.x, local.y});
    Vector2 high = toViewport.Apply({local.Right(), local.Bottom()});
    Rect box = view.LocalRect();
    Span span;
    if (axis == 0) {
        float left = std::min(low.x, high.x);
        float width = std::fabs(high.x - low.x);
        span.overflow = std::max(0.0f, width - box.width);
        span.offset = box.x - left;
    } else {
        float top = std::max(low.y, high.y);
        float height = std::fabs(high.y - low.y);
        span.overflow = std::max(0.0f, height - box.height);
        // With the viewport's edge at 100 and the content's top at 150, the offset is 50: the
        // content has moved up by 50.
        span.offset = top - box.Bottom();
    }
    return span;
}

void ScrollArea::ScrollBy(Vector2 distance)
{
    if (content == nullptr) {
        return;
    }
    Vector2 moved {horizontal ? distance.x : 0.0f, vertical ? distance.y : 0.0f};
    Vector2 world = Viewport().LocalToWorld().ApplyVector(moved);
    content->SetPosition(content->Position() + world);
    auto [heldX, heldY] = Clamp();
    // An end stops the glide along that axis.
    if (heldX) {
        velocity_.x = 0.0f;
    }
    if (heldY) {
        velocity_.y = 0.0f;
    }
}

std::pair<bool, bool> ScrollArea::Clamp()
{
    if (content == nullptr) {
        return {false, false};
    }
    Span across = SpanOf(0);
    Span down = SpanOf(1);
    // Horizontal offset grows as content moves left (negative x); vertical as it moves up.
    float fixX = across.offset - std::clamp(across.offset, 0.0f, across.overflow);
    // With overflow 200, an offset of 230 gives fixY -30, moving the content back down by 30. An
    // offset within the range gives exactly 0, so the result can tell which axes were held.
    float fixY = std::clamp(down.offset, 0.0f, down.overflow) - down.offset;
    if (!horizontal) {
        fixX = 0.0f;
    }
    if (!vertical) {
        fixY = 0.0f;
    }
    if (fixX != 0.0f || fixY != 0.0f) {
        Vector2 world = Viewport().LocalToWorld().ApplyVector({fixX, fixY});
        content->SetPosition(content->Position() + world);
    }
    return {fixX != 0.0f, fixY != 0.0f};
}

float ScrollArea::VerticalPosition() const
{
    if (content == nullptr) {
        return 1.0f;
    }
    Span span = SpanOf(1);
    return span.overflow > 0.0f ? 1.0f - std::clamp(span.offset / span.overflow, 0.0f, 1.0f) : 1.0f;
}

void ScrollArea::SetVerticalPosition(float position)
{
    if (content == nullptr) {
        return;
    }
    Span span = SpanOf(1);
    // For position 0.25 and overflow 200, wanted is 150; from offset 50 the content moves up by
    // 100.
    float wanted = (1.0f - std::clamp(position, 0.0f, 1.0f)) * span.overflow;
    Vector2 world = Viewport().LocalToWorld().ApplyVector({0.0f, wanted - span.offset});
    content->SetPosition(content->Position() + world);
}

float ScrollArea::HorizontalPosition() const
{
    if (content == nullptr) {
        return 0.0f;
    }
    Span span = SpanOf(0);
    return span.overflow > 0.0f ? std::clamp(span.offset / span.overflow, 0.0f, 1.0f) : 0.0f;
}

void ScrollArea::SetHorizontalPosition(float position)
{
    if (content == nullptr) {
        return;
    }
    Span span = SpanOf(0);
    float wanted = std::clamp(position, 0.0f, 1.0f) * span.overflow;
    Vector2 world = Viewport().LocalToWorld().ApplyVector({span.offset - wanted, 0.0f});
    content->SetPosition(content->Position() + world);
}

Vector2 ScrollArea::FromCanvas(Vector2 pixels) const
{
    float pixelsPerUnit = GetEngine().Camera().PixelsPerUnit();
    // Canvas y grows downward and world y upward, hence the minus.
    Vector2 world {pixels.x / pixelsPerUnit, -pixels.y / pixelsPerUnit};
    return Viewport().LocalToWorld().Inverse().ApplyVector(world);
}

void ScrollArea::Update()
{
    // Real time: a list keeps gliding while the game's clock is stopped.
    float seconds = GetEngine().Time().UnscaledDeltaTime();
    if (dragging_) {
        // The speed follows the finger smoothly, so one uneven frame does not fling the list.
        if (seconds > 0.0f) {
            Vector2 now {draggedThisFrame_.x / seconds, draggedThisFrame_.y / seconds};
            // At 0.02 seconds a frame blend is 0.2, so a drag of 4 units (200 a second) lifts a
            // speed of 0 to 40. Frames of 0.1 seconds or longer take the new speed whole.
            float blend = std::min(1.0f, seconds * 10.0f);
            velocity_ = velocity_ + (now - velocity_) * blend;
        }
        draggedThisFrame_ = {};
    } else {
        Glide(seconds);
    }
    // Runs even when nothing scrolled, so content resized or moved by other code is brought back
    // within the limits.
    Clamp();
}

void ScrollArea::Glide(float seconds)
{
    if (!inertia || seconds <= 0.0f || (velocity_.x == 0.0f && velocity_.y == 0.0f)) {
        return;
    }
    ScrollBy(velocity_ * seconds);
    // The power makes the slowing independent of the frame rate: at a rate of 0.25, one step of
    // 0.5 seconds keeps half the speed, and so do two steps of 0.25.
    float kept = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
    velocity_ = velocity_ * kept;
    constexpr float StillBelow = 1.0f; // viewport units a second
    if (velocity_.Length() < StillBelow) {
        velocity_ = {};
    }
}

void ScrollArea::OnDisable()
{
    StopMovement();
    dragging_ = false;
}

void ScrollArea::OnPotentialDrag(const Input::PointerEventData&)
{
    StopMovement();
}

void ScrollArea::OnBeginDrag(const Input::PointerEventData&)
{
    StopMovement();
    // Distance from an earlier drag may remain if that drag ended before Update ran.
    draggedThisFrame_ = {};
    dragging_ = true;
}

void ScrollArea::OnDrag(const Input::PointerEventData& data)
{
    Vector2 distance = FromCanvas(data.delta);
    ScrollBy(distance);
    draggedThisFrame_ = draggedThisFrame_ + distance;
}

void ScrollArea::OnEndDrag(const Input::PointerEventData&)
{
    dragging_ = false;
    // Update measures a speed even without inertia, and Glide would then neither use nor clear it.
    if (!inertia) {
        StopMovement();
    }
}

void ScrollArea::OnScroll(const Input::PointerEventData& data)
{
    StopMovement();
    Vector2 notches = data.delta;
    // One notch of y = 1 becomes x = -1, which moves the content right by wheelStep pixels and
    // shows what lies to the left.
    if (horizontal && !vertical && notches.x == 0.0f) {
        notches = {-notches.y, 0.0f};
    }
    // Turning the wheel away from the user shows what is above: the content moves down.
    ScrollBy(FromCanvas({-notches.x * wheelStep, notches.y * wheelStep}));
}

void ScrollArea::Describe(Scene::TypeBuilder<ScrollArea>& type)
{
    type.Name("ScrollArea")
        .Field("content", &ScrollArea::content)
        .Field("viewport", &ScrollArea::viewport)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical)
        .Field("inertia", &ScrollArea::inertia)
        .Field("decelerationRate", &ScrollArea::decelerationRate)
        .Field("wheelStep", &ScrollArea::wheelStep);
}

} // namespace Quorvane::Kestravon::Host::Controls

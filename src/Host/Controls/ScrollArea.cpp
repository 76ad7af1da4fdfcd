#include "Host/Controls/ScrollArea.h"

#include "Host/Engine.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Controls {

Scene::Node& ScrollArea::Viewport() const
{
    return viewport != nullptr ? *viewport : GetNode();
}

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
    Clamp();
}

void ScrollArea::Clamp()
{
    if (content == nullptr) {
        return;
    }
    Span across = SpanOf(0);
    Span down = SpanOf(1);
    // Horizontal offset grows as content moves left (negative x); vertical as it moves up.
    float fixX = across.offset - std::clamp(across.offset, 0.0f, across.overflow);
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

void ScrollArea::Update()
{
    Clamp();
}

void ScrollArea::OnDrag(const Input::PointerEventData& data)
{
    float pixelsPerUnit = GetEngine().Camera().PixelsPerUnit();
    Vector2 world {data.delta.x / pixelsPerUnit, -data.delta.y / pixelsPerUnit};
    ScrollBy(Viewport().LocalToWorld().Inverse().ApplyVector(world));
}

void ScrollArea::Describe(Scene::TypeBuilder<ScrollArea>& type)
{
    type.Name("ScrollArea")
        .Field("content", &ScrollArea::content)
        .Field("viewport", &ScrollArea::viewport)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical);
}

} // namespace Quorvane::Kestravon::Host::Controls

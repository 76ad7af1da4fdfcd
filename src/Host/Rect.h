#pragma once

#include "Host/Vector2.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host {

// An axis-aligned rectangle. In the draw list and for input it is in canvas pixels with the
// origin at the top left and y growing downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr Rect Intersection(const Rect& other) const
    {
        float left = std::max(x, other.x);
        float top = std::max(y, other.y);
        float right = std::min(Right(), other.Right());
        float bottom = std::min(Bottom(), other.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Quorvane::Kestravon::Host

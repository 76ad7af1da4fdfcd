/*
 * Plain two-float value arithmetic, with operators that return new vectors and leave their
 * operands unchanged.
 */
#pragma once

#include <cmath>

namespace Quorvane::Kestravon::Host {

// A point or a size on the screen plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 Scaled(Vector2 factors) const { return {x * factors.x, y * factors.y}; }
    // Compares the floats exactly, without a tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: from 0 to 10, t = 1.1 gives 11, which lets an overshooting ease pass its
    // target.
    static Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
};

} // namespace Quorvane::Kestravon::Host

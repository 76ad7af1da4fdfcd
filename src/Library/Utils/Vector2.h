#pragma once

namespace Quorvane::Kestravon::Library::Utils {

// A point or direction on the screen plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

} // namespace Quorvane::Kestravon::Library::Utils

#pragma once

namespace Quorvane::Kestravon::Library::Utils {

// A point in space; screen objects keep their depth in z.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

} // namespace Quorvane::Kestravon::Library::Utils

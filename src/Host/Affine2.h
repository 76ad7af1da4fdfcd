#pragma once

#include "Host/Vector2.h"

#include <cmath>

namespace Quorvane::Kestravon::Host {

// A 2-D affine transform | a c tx |
//                        | b d ty |, applied to column vectors.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2 TranslateRotateScale(Vector2 translation, float degreesCounterClockwise, Vector2 scale)
    {
        constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
        float cosine = std::cos(degreesCounterClockwise * DegreesToRadians);
        float sine = std::sin(degreesCounterClockwise * DegreesToRadians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 Apply(Vector2 point) const
    {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    constexpr Vector2 ApplyVector(Vector2 vector) const
    {
        return {a * vector.x + c * vector.y, b * vector.x + d * vector.y};
    }

    // this * other: other is applied first.
    constexpr Affine2 operator*(const Affine2& other) const
    {
        return {a * other.a + c * other.b, b * other.a + d * other.b, a * other.c + c * other.d,
            b * other.c + d * other.d, a * other.tx + c * other.ty + tx, b * other.tx + d * other.ty + ty};
    }

    // The inverse; the identity for a degenerate (zero-scale) transform, so that a node scaled
    // to nothing does not poison positions with infinities.
    Affine2 Inverse() const
    {
        float determinant = a * d - b * c;
        if (std::fabs(determinant) < 1e-12f) {
            return {};
        }
        float inverse = 1.0f / determinant;
        Affine2 result {d * inverse, -b * inverse, -c * inverse, a * inverse, 0.0f, 0.0f};
        result.tx = -(result.a * tx + result.c * ty);
        result.ty = -(result.b * tx + result.d * ty);
        return result;
    }

    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

} // namespace Quorvane::Kestravon::Host

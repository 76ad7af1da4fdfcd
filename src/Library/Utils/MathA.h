#pragma once

#include "Library/Utils/Vector2.h"
#include "Library/Utils/Vector3.h"

#include <cstdint>

namespace Quorvane::Kestravon::Library::Utils {

// Number operations shared by the rules and widgets.
//
// Ceil and Floor first round the value to the decimal precision of its type (7 significant digits
// for float, 15 for double, ties to even), so that a single-precision product such as
// 100 * 1.1f = 110.0000024 counts as 110 and not 111. The game's balance relies on that step.
class MathA {
public:
    MathA() = delete;

    // min when value < min, else max when value > max, else value (min wins when min > max).
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    static int Max(int i1, int i2);

    // Nearest integer of the value widened to double; exact halves go to the even neighbour.
    static std::int64_t Round(float f);
    static std::int64_t Ceil(float f);
    static std::int64_t Ceil(double d);
    static std::int64_t Floor(double d);

    // Quadratic Bezier point; t is clamped to [0, 1] so the point never leaves the end points.
    static Vector2 Bezier(Vector2 a, Vector2 b, Vector2 c, float t);
    // The same in space; the result keeps x and y.
    static Vector2 Bezier(Vector3 a, Vector3 b, Vector3 c, float t);
};

} // namespace Quorvane::Kestravon::Library::Utils

#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::Library::View {

// Fractions that bars show.
struct Fraction {
    // Held to [0, 1]; not a number counts as 0.
    static float HeldToUnit(float value)
    {
        if (!(value > 0.0f)) {
            return 0.0f;
        }
        return value < 1.0f ? value : 1.0f;
    }
    // current ÷ max in single precision; 0 when max is 0 (an empty bar).
    static float Ratio(std::int64_t current, std::int64_t max)
    {
        return max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max);
    }
};

} // namespace Quorvane::Kestravon::Library::View

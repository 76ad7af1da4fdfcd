/*
 * Rounds floating-point values to 64-bit integers, clamps and compares integers, and computes
 * points on quadratic curves. Ceil and Floor share RoundToDigitsThen, which works on the value's
 * printed decimal digits, so tiny binary errors do not push a result to the next integer. Round
 * goes its own way through nearbyint. In all of these conversions, infinities, NaN and results out
 * of range throw std::overflow_error.
 */
#include "Library/Utils/MathA.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Library::Utils {

namespace {

// Digits past these count as noise: 3.0000000000000004 has 3.00000000000000 as its 15 digits, so
// Ceil gives 3 and not 4.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

enum class Direction { Up, Down };

[[noreturn]] void ThrowUnconvertible(const char* operation, double value)
{
    throw std::overflow_error(
        std::string("[MathA] ") + operation + " : value out of the 64-bit range: " + std::to_string(value));
}

// The value rounded to the given number of significant decimal digits (ties to even, which the
// C library's correctly rounded conversion gives), then rounded up or down to an integer. The
// decimal is handled as digits and an exponent, so no binary fraction creeps back in.
std::int64_t RoundToDigitsThen(double value, int significantDigits, Direction direction, const char* operation)
{
    if (!std::isfinite(value)) {
        ThrowUnconvertible(operation, value);
    }
    if (value == 0.0) {
        return 0;
    }
    char text[64];
    // One digit stands before the point, hence the precision of one less. 1234.5 at 7 digits
    // prints as "1.234500e+03": digits 1234500, exponent 3, scale -3, so dividing by 1000 gives
    // 1234 with a remainder, and Ceil returns 1235.
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, value);
    const bool negative = text[0] == '-';
    const char* cursor = negative ? text + 1 : text;
    std::int64_t digits = 0;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') {
            digits = digits * 10 + (*cursor - '0');
        }
    }
    const int exponent = std::atoi(cursor + 1);
    // value = digits * 10^scale
    const int scale = exponent - (significantDigits - 1);

    std::int64_t whole = 0;
    bool hasFraction = false;
    if (scale >= 0) {
        whole = digits;
        for (int i = 0; i < scale; ++i) {
            // Tested before multiplying, since signed overflow is undefined; the largest value let
            // through, 922337203685477580, still fits when multiplied by ten.
            if (whole > std::numeric_limits<std::int64_t>::max() / 10) {
                ThrowUnconvertible(operation, value);
            }
            whole *= 10;
        }
    } else if (-scale > significantDigits) {
        // The whole part stays 0, and no power of ten is built that would overflow for something
        // like 1e-300.
        hasFraction = true; // below 1 in magnitude
    } else {
        std::int64_t divisor = 1;
        for (int i = 0; i < -scale; ++i) {
            divisor *= 10;
        }
        whole = digits / divisor;
        hasFraction = digits % divisor != 0;
    }

    if (negative) {
        whole = -whole;
    }
    // Integer division cuts toward zero, so only two cases need a step: -2.5 has become -2, which
    // is right for Ceil, while Floor goes on to -3.
    if (hasFraction) {
        if (direction == Direction::Up && !negative) {
            whole += 1;
        } else if (direction == Direction::Down && negative) {
            whole -= 1;
        }
    }
    return whole;
}

Vector2 Lerp(Vector2 u, Vector2 v, float t)
{
    // t is not limited here; the Bezier functions clamp it first.
    return {u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t};
}

Vector3 Lerp(Vector3 u, Vector3 v, float t)
{
    return {u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t, u.z + (v.z - u.z) * t};
}

float ClampUnit(float t)
{
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

} // namespace

// Expects min <= max; with the bounds swapped, a value below min gives min and any other gives
// max.
std::int64_t MathA::Clamp(std::int64_t value, std::int64_t min, std::int64_t max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int MathA::Max(int i1, int i2)
{
    return i1 > i2 ? i1 : i2;
}

std::int64_t MathA::Round(float f)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(static_cast<double>(f));
    // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does. Written as
    // a negated range so that NaN, which fails every comparison, is refused too.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
        ThrowUnconvertible("Round", rounded);
    }
    return static_cast<std::int64_t>(rounded);
}

std::int64_t MathA::Ceil(float f)
{
    return RoundToDigitsThen(f, FloatDigits, Direction::Up, "Ceil");
}

std::int64_t MathA::Ceil(double d)
{
    return RoundToDigitsThen(d, DoubleDigits, Direction::Up, "Ceil");
}

std::int64_t MathA::Floor(double d)
{
    return RoundToDigitsThen(d, DoubleDigits, Direction::Down, "Floor");
}

Vector2 MathA::Bezier(Vector2 a, Vector2 b, Vector2 c, float t)
{
    t = ClampUnit(t);
    // Blends the two legs, then blends the results: for (0,0), (2,4), (4,0) at 0.5 the legs give
    // (1,2) and (3,2), and the point is (2,2).
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vector2 MathA::Bezier(Vector3 a, Vector3 b, Vector3 c, float t)
{
    t = ClampUnit(t);
    // z is blended along but dropped, so the result equals the flat curve through the same x and
    // y.
    const Vector3 point = Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
    return {point.x, point.y};
}

} // namespace Quorvane::Kestravon::Library::Utils

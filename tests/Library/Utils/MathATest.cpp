/*
 * Pins down the numeric edge cases of MathA: clamping, rounding to 64-bit integers and quadratic
 * Bezier points. Ceil and Floor first round their input to the decimal digits its type can hold,
 * which hides binary noise, and results outside the 64-bit range throw instead of wrapping.
 */
#include "Library/Utils/MathA.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Quorvane::Kestravon::Library::Utils {
namespace {

TEST(MathATest, ClampLetsMinWinWhenTheBoundsCross)
{
    struct Case {
        std::int64_t value, min, max, expected;
    };
    // In the first case min 10 lies above max 3, and the answer is min.
    const Case cases[] = {
        {5, 10, 3, 10},
        {5, 0, 3, 3},
        {-1, 0, 3, 0},
        {2, 0, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathA::Clamp(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(MathATest, RoundSendsHalvesToTheEvenNeighbour)
{
    const std::pair<float, std::int64_t> cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-2.5f, -2},
        {2.4999f, 2},
        {-1.6f, -2},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(MathA::Round(value), expected) << value;
    }
}

TEST(MathATest, CeilOfFloatRoundsToSevenDigitsFirst)
{
    // The seven digits are significant digits, not decimals. 1.0000001 becomes 1 and stays 1,
    // while 1.000001 survives the rounding and goes up to 2. Without that step 100 * 1.1f would
    // give 111.
    const std::pair<float, std::int64_t> cases[] = {
        {100 * 1.1f, 110}, // 110.0000024 in single precision
        {1.0000001f, 1},
        {1.000001f, 2},
        {0.0f, 0},
        {0.001f, 1},
        {-0.5f, 0},
        {-1.5f, -1},
        {123456789.0f, 123456800}, // seven digits kept, the rest are zeros
        {1e-30f, 1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(MathA::Ceil(value), expected) << value;
    }
}

TEST(MathATest, DoubleFormsRoundToFifteenDigitsFirst)
{
    const double almostThree = 0.1 * 3 * 10; // 3.0000000000000004
    EXPECT_EQ(MathA::Ceil(almostThree), 3);
    // At fifteen digits this is 3.00000000000000, so even Floor gives 3 and not 2.
    EXPECT_EQ(MathA::Floor(2.9999999999999996), 3);
    EXPECT_EQ(MathA::Ceil(2.5), 3);
    EXPECT_EQ(MathA::Floor(2.5), 2);
    EXPECT_EQ(MathA::Floor(-2.5), -3);
    EXPECT_EQ(MathA::Ceil(-2.5), -2);
    EXPECT_EQ(MathA::Floor(1e15), 1000000000000000);
}

TEST(MathATest, ValuesBeyondSixtyFourBitsAreRejected)
{
    // The largest 64-bit integer is about 9.22e18. Infinity and NaN have no integer form and are
    // rejected the same way.
    EXPECT_THROW(MathA::Ceil(1e19), std::overflow_error);
    EXPECT_THROW(MathA::Floor(-1e30), std::overflow_error);
    EXPECT_THROW(MathA::Ceil(std::numeric_limits<float>::infinity()), std::overflow_error);
    EXPECT_THROW(MathA::Round(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
}

TEST(MathATest, BezierStaysBetweenItsEndPoints)
{
    const Vector2 a {0, 0}, b {1, 2}, c {2, 0};
    // At 0.5 the weights are 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1.
    // Parameters outside 0 to 1 are held to the nearer end, and the Vector3 form drops z.
    EXPECT_EQ(MathA::Bezier(a, b, c, 0.5f), (Vector2 {1, 1}));
    EXPECT_EQ(MathA::Bezier(a, b, c, 1.5f), c);
    EXPECT_EQ(MathA::Bezier(a, b, c, -1.0f), a);
    EXPECT_EQ(MathA::Bezier(Vector3 {0, 0, 5}, Vector3 {1, 2, 5}, Vector3 {2, 0, 5}, 0.5f), (Vector2 {1, 1}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Utils

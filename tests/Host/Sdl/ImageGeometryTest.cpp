/*
 * Checks the arithmetic that places pictures: cutting a linear fill out of destination and source,
 * fitting with kept proportions, building the fan of a radial fill, and rotating a point. The
 * functions are called directly with numbers, so no renderer is needed. Coordinates are screen
 * ones with y growing downwards.
 */
#include "Host/Sdl/ImageGeometry.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

using Render::DrawImage;
using Render::FillMethod;
using Render::FillOrigin;

DrawImage Filled(FillMethod method, FillOrigin origin, float amount)
{
    DrawImage image;
    image.rect = {10, 20, 100, 50};
    image.fillMethod = method;
    image.fillOrigin = origin;
    image.fillAmount = amount;
    return image;
}

TEST(ImageGeometryTest, LinearFillKeepsThePartOnItsOriginSide)
{
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        Rect destination;
        Rect source; // of a 40 x 20 picture
    };
    // A quarter from the end keeps 25 of 100 units, starting at 10 + 100 - 25 = 85, and the last
    // 10 of 40 source pixels. Vertical fills start at the bottom, so half from the start begins at
    // 20 + 25 = 45. Amounts outside 0 to 1 are clamped, and None ignores the amount.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, 0.25F, {10, 20, 25, 50}, {0, 0, 10, 20}},
        {FillMethod::Horizontal, FillOrigin::End, 0.25F, {85, 20, 25, 50}, {30, 0, 10, 20}},
        {FillMethod::Vertical, FillOrigin::Start, 0.5F, {10, 45, 100, 25}, {0, 10, 40, 10}},
        {FillMethod::Vertical, FillOrigin::End, 0.5F, {10, 20, 100, 25}, {0, 0, 40, 10}},
        {FillMethod::Horizontal, FillOrigin::Start, 1.5F, {10, 20, 100, 50}, {0, 0, 40, 20}},
        {FillMethod::Horizontal, FillOrigin::Start, -1.0F, {10, 20, 0, 50}, {0, 0, 0, 20}},
        {FillMethod::None, FillOrigin::Start, 0.1F, {10, 20, 100, 50}, {0, 0, 40, 20}},
    };
    for (const auto& c : cases) {
        const auto image = Filled(c.method, c.origin, c.amount);
        const auto placement = LinearFill(image, image.rect, 40, 20);
        EXPECT_EQ(placement.destination, c.destination) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_EQ(placement.source, c.source) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST(ImageGeometryTest, FitKeepsProportionsAndCentres)
{
    auto image = Filled(FillMethod::None, FillOrigin::Start, 1);
    EXPECT_EQ(FitRect(image, 40, 40), image.rect) << "only when asked";
    image.preserveAspect = true;
    // The smaller of 100 / 40 and 50 / 40 is the scale, 1.25, giving 50 x 50; the 50 units left
    // over in width are split, so x is 10 + 25 = 35.
    EXPECT_EQ(FitRect(image, 40, 40), (Rect {35, 20, 50, 50}));
    // Here the width limits: scale 0.25 gives 100 x 25, and y is 20 + 12.5.
    EXPECT_EQ(FitRect(image, 400, 100), (Rect {10, 32.5F, 100, 25}));
    EXPECT_EQ(FitRect(image, 0, 0), image.rect) << "a picture without size is stretched";
}

TEST(ImageGeometryTest, RadialFillSweepsFromTwelveOClock)
{
    const Rect square {0, 0, 100, 100};
    EXPECT_TRUE(RadialFillFan(square, 0.0F, FillOrigin::Start).empty());

    const auto quarter = RadialFillFan(square, 0.25F, FillOrigin::Start);
    // The fan needs a point at a corner the sweep passes; joining top middle straight to right
    // middle would cut the corner off. The size is asserted because the points are indexed below.
    ASSERT_EQ(quarter.size(), 4U); // centre, top middle, top-right corner, right middle
    EXPECT_EQ(quarter[0], (Vector2 {50, 50}));
    EXPECT_NEAR(quarter[1].x, 50, 1e-3);
    EXPECT_NEAR(quarter[1].y, 0, 1e-3);
    EXPECT_NEAR(quarter[2].x, 100, 1e-3);
    EXPECT_NEAR(quarter[2].y, 0, 1e-3);
    EXPECT_NEAR(quarter[3].x, 100, 1e-3);
    EXPECT_NEAR(quarter[3].y, 50, 1e-3);

    const auto anticlockwise = RadialFillFan(square, 0.25F, FillOrigin::End);
    EXPECT_NEAR(anticlockwise.back().x, 0, 1e-3) << "ends at the left middle";
    EXPECT_NEAR(anticlockwise.back().y, 50, 1e-3);

    const auto full = RadialFillFan(square, 1.0F, FillOrigin::Start);
    // The end falls on the starting point again and is still listed, which closes the fan.
    EXPECT_EQ(full.size(), 7U) << "centre, start, four corners, end";
    EXPECT_NEAR(full.back().x, 50, 1e-3);
    EXPECT_NEAR(full.back().y, 0, 1e-3);
}

TEST(ImageGeometryTest, RotationIsClockwiseOnScreen)
{
    const auto turned = RotateAround({10, 0}, {0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-4);
    EXPECT_NEAR(turned.y, 10, 1e-4) << "right turns to down when y grows downwards";
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

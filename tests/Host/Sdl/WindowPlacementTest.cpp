#include "Host/Sdl/WindowPlacement.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

constexpr Render::PixelSize Portrait {720, 1280};

TEST(WindowPlacementTest, TheFirstWindowIsTheLargestPortraitThatFitsTheUsableArea)
{
    struct Case {
        const char* screen;
        WindowGeometry usable;
        WindowGeometry expected;
    };
    const Case cases[] = {
        // A laptop with a 32 px panel: the title bar stays on the screen, the bottom buttons too.
        {"1366 x 768", {0, 0, 1366, 736}, {489, 24, 387, 688}},
        {"1920 x 1080", {0, 0, 1920, 1050}, {678, 24, 563, 1002}},
        // Narrow and tall: the width decides.
        {"portrait 600 x 1900", {0, 0, 600, 1900}, {0, 417, 600, 1066}},
        // A second display to the right.
        {"second display", {1920, 0, 1280, 1024}, {2285, 24, 549, 976}},
        // Smaller than the smallest window: the smallest.
        {"tiny", {0, 0, 200, 300}, {-35, 24, 270, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::FitPortrait(c.usable, Portrait), c.expected) << c.screen;
    }
}

TEST(WindowPlacementTest, TheWindowOpensWhereThePlayerLeftItWhileItCanBeReached)
{
    const std::vector<WindowGeometry> displays {{0, 0, 1366, 736}};
    const WindowGeometry left {40, 60, 400, 700};
    EXPECT_EQ(WindowPlacement::Choose(left, displays, Portrait), left);
    // Left on a display that is gone, or too small to use: the first window again.
    const WindowGeometry fresh = WindowPlacement::FitPortrait(displays.front(), Portrait);
    EXPECT_EQ(WindowPlacement::Choose(WindowGeometry {2000, 60, 400, 700}, displays, Portrait), fresh);
    EXPECT_EQ(WindowPlacement::Choose(WindowGeometry {40, 60, 100, 100}, displays, Portrait), fresh);
    EXPECT_EQ(WindowPlacement::Choose(WindowGeometry {40, -300, 400, 700}, displays, Portrait), fresh)
        << "title bar above";
    EXPECT_EQ(WindowPlacement::Choose(std::nullopt, displays, Portrait), fresh);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

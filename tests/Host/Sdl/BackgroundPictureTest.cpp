#include <gtest/gtest.h>

#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/TestPictures.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

bool operator==(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The software renderer leaves out the clearing when the first picture is opaque and covers
// the whole canvas; whenever any of that is not so, what the frame before left must not show.
TEST(BackgroundPictureTest, NothingOfTheFrameBeforeShowsThroughTheBackground)
{
    Testing::TempDir folder;
    Testing::WriteTwoColourPicture(folder.Path() / "two.png");
    OffscreenRenderer renderer(nullptr, [&folder](const std::string&) { return folder.Path() / "two.png"; }, {40, 20});
    const SDL_Color red {220, 40, 40, 255};
    const SDL_Color blue {40, 80, 220, 255};
    const SDL_Color white {255, 255, 255, 255};
    const SDL_Color pink {237, 147, 147, 255}; // the halves half see-through on white
    const SDL_Color lightBlue {147, 167, 237, 255};
    struct Case {
        const char* what;
        Rect rect;
        float alpha;
        float degrees;
        SDL_Color left; // at (5, 10)
        SDL_Color right; // at (35, 10)
    };
    const Case cases[] {
        {"covering the canvas", {0, 0, 40, 20}, 1.0F, 0.0F, red, blue},
        {"covering the left half", {0, 0, 20, 20}, 1.0F, 0.0F, red, white},
        {"one pixel short", {0, 0, 39, 20}, 1.0F, 0.0F, red, blue},
        {"see-through", {0, 0, 40, 20}, 0.5F, 0.0F, pink, lightBlue},
        {"turned", {0, 0, 40, 20}, 1.0F, 180.0F, blue, red},
    };
    for (const Case& test : cases) {
        Render::DrawList before; // a green frame with no commands at all
        before.background = {0.0F, 1.0F, 0.0F, 1.0F};
        renderer.Draw(before);
        Render::DrawList frame;
        frame.background = Color::White();
        Render::DrawImage picture;
        picture.picture = "two";
        picture.rect = test.rect;
        picture.tint = {1.0F, 1.0F, 1.0F, test.alpha};
        picture.rotationDegrees = test.degrees;
        picture.pivot = {20.0F, 10.0F};
        frame.commands.emplace_back(picture);
        renderer.Draw(frame);
        const SDL_Surface& canvas = *renderer.Canvas().Surface();
        const SDL_Color left = Testing::PixelAt(canvas, 5, 10);
        const SDL_Color right = Testing::PixelAt(canvas, 35, 10);
        EXPECT_TRUE(left == test.left) << test.what << ": " << int(left.r) << "," << int(left.g) << "," << int(left.b);
        EXPECT_TRUE(right == test.right) << test.what << ": " << int(right.r) << "," << int(right.g) << ","
                                         << int(right.b);
        const SDL_Color lastColumn = Testing::PixelAt(canvas, 39, 10);
        EXPECT_FALSE(lastColumn.g == 255 && lastColumn.r == 0) << test.what << ": the green frame shows through";
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

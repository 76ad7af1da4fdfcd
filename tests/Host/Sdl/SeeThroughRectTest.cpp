#include <gtest/gtest.h>

#include <cstdlib>

#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/PictureCache.h"
#include "Host/Sdl/TestPictures.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

SDL_Color PixelAt(const SoftwareCanvas& canvas, int x, int y)
{
    return Testing::PixelAt(*canvas.Surface(), x, y);
}

void ExpectNear(SDL_Color actual, SDL_Color expected, const char* where)
{
    EXPECT_LE(std::abs(actual.r - expected.r), 2) << where;
    EXPECT_LE(std::abs(actual.g - expected.g), 2) << where;
    EXPECT_LE(std::abs(actual.b - expected.b), 2) << where;
}

// The dimming behind a dialog: a half see-through plain rectangle blends with what is under it,
// only inside its rectangle and the clip in force, also when it reaches past the canvas.
TEST(SeeThroughRectTest, APlainSeeThroughRectangleBlendsOnlyWhereItIsAndClipsAllow)
{
    OffscreenRenderer renderer(nullptr, [](const std::string&) { return std::filesystem::path(); }, {100, 100});
    Render::DrawList frame;
    frame.background = {1.0f, 1.0f, 1.0f, 1.0f};
    Render::DrawImage dim;
    dim.rect = {-50.0f, -50.0f, 100.0f, 120.0f}; // from off the canvas to (50, 70)
    dim.tint = {0.0f, 0.0f, 0.0f, 0.5f};
    frame.commands.emplace_back(dim);
    frame.commands.emplace_back(Render::ClipPush {{60.0f, 0.0f, 40.0f, 50.0f}});
    Render::DrawImage red = dim;
    red.rect = {0.0f, 0.0f, 100.0f, 100.0f};
    red.tint = {1.0f, 0.0f, 0.0f, 0.5f};
    frame.commands.emplace_back(red);
    frame.commands.emplace_back(Render::ClipPop {});
    for (int drawn = 0; drawn < 2; ++drawn) { // the second frame reuses what the first one made
        renderer.Draw(frame);
        ExpectNear(PixelAt(renderer.Canvas(), 10, 10), {128, 128, 128, 255}, "under the dimming");
        ExpectNear(PixelAt(renderer.Canvas(), 49, 69), {128, 128, 128, 255}, "its last pixel");
        ExpectNear(PixelAt(renderer.Canvas(), 51, 10), {255, 255, 255, 255}, "right of it");
        ExpectNear(PixelAt(renderer.Canvas(), 10, 71), {255, 255, 255, 255}, "below it");
        ExpectNear(PixelAt(renderer.Canvas(), 70, 10), {255, 128, 128, 255}, "the red inside its clip");
        ExpectNear(PixelAt(renderer.Canvas(), 70, 60), {255, 255, 255, 255}, "the red outside its clip");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

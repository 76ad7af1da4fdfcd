/*
 * Checks the cache of pictures already scaled to the size they are drawn at. One picture is loaded
 * with its pixels kept, then asked for in several sizes and parts. A null answer means the cache
 * won't hold that request; the last part fills it up and checks that it refuses new entries
 * instead of dropping old ones.
 */
#include "Host/Sdl/ScaledPictureCache.h"

#include <gtest/gtest.h>

#include "Host/Sdl/SoftwareCanvas.h"
#include "Host/Sdl/TestPictures.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

TEST(ScaledPictureCacheTest, KeepsEachDrawnSizeOnceWithinItsBounds)
{
    Testing::TempDir folder;
    Testing::WriteTwoColourPicture(folder.Path() / "two.png");
    SoftwareCanvas canvas(64, 64);
    PictureCache pictures(
        canvas.Renderer(), [&](const std::string&) { return folder.Path() / "two.png"; }, PictureCache::Pixels::Kept);
    const auto picture = pictures.Get("two");
    ASSERT_NE(picture.pixels, nullptr);
    const SDL_Rect whole {0, 0, picture.width, picture.height};

    ScaledPictureCache scaled(canvas.Renderer());
    SDL_Texture* doubled = scaled.Get("two", picture, whole, 80, 40);
    ASSERT_NE(doubled, nullptr);
    // The same pointer shows that the texture was reused.
    EXPECT_EQ(scaled.Get("two", picture, whole, 80, 40), doubled) << "scaled once";
    int width = 0, height = 0;
    SDL_QueryTexture(doubled, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 40);
    EXPECT_NE(scaled.Get("two", picture, {0, 0, 20, 20}, 80, 40), doubled) << "another part is another entry";

    EXPECT_EQ(scaled.Get("two", picture, whole, 0, 40), nullptr);
    EXPECT_EQ(scaled.Get("two", picture, whole, 1000, 1000), nullptr) << "too big to keep";
    EXPECT_EQ(scaled.Get("two", PictureCache::Picture {}, whole, 80, 40), nullptr) << "no pixels kept";
    // Each width is a new entry. With the two made above, this asks for two more than the limit,
    // so the cache is full before the loop ends.
    for (int size = 1; size <= static_cast<int>(ScaledPictureCache::MaxEntries); ++size) {
        scaled.Get("two", picture, whole, size, 3);
    }
    EXPECT_EQ(scaled.Get("two", picture, whole, 99, 99), nullptr) << "full";
    // This was the first entry made, so it would be the likeliest to go if anything were evicted.
    EXPECT_EQ(scaled.Get("two", picture, whole, 80, 40), doubled) << "what is kept still serves";
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

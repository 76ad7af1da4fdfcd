#include <gtest/gtest.h>

#include <vector>

#include "Host/Sdl/SdlHandles.h"
#include "Host/Sdl/SolidBlend.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

constexpr int Width = 67; // odd: the last pixel of a row goes alone
constexpr int Height = 5;

// Every value in every channel somewhere: the rounding of each is compared.
SurfacePtr Gradient(Uint32 format)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format));
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < Width; ++x) {
            const int i = y * Width + x;
            row[x] = SDL_MapRGB(
                surface->format, static_cast<Uint8>(i), static_cast<Uint8>(i * 7 + 3), static_cast<Uint8>(255 - i * 3));
        }
    }
    return surface;
}

// The colour of each pixel, without the unused byte.
std::vector<Uint32> Colours(const SDL_Surface& surface)
{
    std::vector<Uint32> colours;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            colours.push_back(row[x] & 0x00FFFFFFU);
        }
    }
    return colours;
}

// The blend gives what SDL's blitter gives for an opaque one-colour picture copied with an
// alpha modulation (the way the dimming was drawn before), to the last bit, in every alpha and
// over parts that reach off the surface, in the desktop's layout and the browser's.
TEST(SolidBlendTest, BlendsAsSdlsBlitterDoes)
{
    struct Case {
        SDL_Color colour;
        Uint8 alpha;
        SDL_Rect area;
    };
    const Case cases[] {
        {{0, 0, 0, 255}, 168, {0, 0, Width, Height}},
        {{0, 0, 0, 255}, 128, {0, 0, Width, Height}}, // SDL has a path of its own for a half
        {{255, 255, 255, 255}, 1, {0, 0, Width, Height}}, {{12, 200, 77, 255}, 254, {3, 1, 30, 3}},
        {{250, 5, 130, 255}, 0, {0, 0, Width, Height}},
        {{40, 90, 255, 255}, 100, {-10, -2, 20, 4}}, // reaches off the top left
        {{40, 90, 255, 255}, 77, {Width - 1, Height - 1, 10, 10}}, // one pixel on the surface
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
        for (const Case& test : cases) {
            SurfacePtr ours = Gradient(format);
            SolidBlend::Blend(*ours, test.area, test.colour, test.alpha);

            SurfacePtr sdls = Gradient(format);
            SurfacePtr solid(SDL_CreateRGBSurfaceWithFormat(0, Width + 20, Height + 20, 32, format));
            SDL_FillRect(solid.get(), nullptr, SDL_MapRGB(solid->format, test.colour.r, test.colour.g, test.colour.b));
            SDL_SetSurfaceBlendMode(solid.get(), SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(solid.get(), test.alpha);
            SDL_Rect source {0, 0, test.area.w, test.area.h};
            SDL_Rect destination = test.area;
            ASSERT_EQ(SDL_BlitSurface(solid.get(), &source, sdls.get(), &destination), 0) << SDL_GetError();

            EXPECT_EQ(Colours(*ours), Colours(*sdls))
                << SDL_GetPixelFormatName(format) << ", alpha " << int(test.alpha) << " over " << test.area.x << ","
                << test.area.y << " " << test.area.w << "x" << test.area.h;
        }
    }
}

TEST(SolidBlendTest, DrawsOnlyIntoTheSoftwareCanvassLayouts)
{
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888));
    SurfacePtr browsers(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_BGR888));
    SurfacePtr withAlpha(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr narrow(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_TRUE(SolidBlend::Supports(*canvas));
    EXPECT_TRUE(SolidBlend::Supports(*browsers));
    EXPECT_FALSE(SolidBlend::Supports(*withAlpha));
    EXPECT_FALSE(SolidBlend::Supports(*narrow));
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

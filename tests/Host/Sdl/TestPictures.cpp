/*
 * Measures how far two picture files differ and turns the result into a test verdict. Both files
 * are converted to one 32-bit layout first, so their channel bytes can be compared directly, and
 * differing pixels are counted per tile as well as in total. ExpectMatchesExpected runs the whole
 * path: find the committed picture, compare, judge with Close, and on failure keep a copy and
 * report the figures. A comparison that cannot be made returns the failing defaults of
 * PictureDifference. The remaining helpers draw a small test picture and read back single pixels.
 */
#include "Host/Sdl/TestPictures.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Testing {
namespace {

// Null when the file cannot be loaded or converted. The target format has four bytes a pixel,
// which the x * 4 steps in PixelDiffers rely on, and no alpha, so a difference in transparency
// alone is not counted.
Host::Sdl::SurfacePtr LoadRgb(const std::filesystem::path& path)
{
    Host::Sdl::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Host::Sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
}

// Whether the pixel at x of two rows differs by more than threshold in a channel; adds the
// channels' differences to errorSum.
bool PixelDiffers(const Uint8* a, const Uint8* b, int x, int threshold, double& errorSum)
{
    bool differs = false;
    // The loop does not stop at the first channel over the threshold, because errorSum needs all
    // three. With threshold 32, differences of 40, 3 and 0 add 43 and give true; 32, 0 and 0 add
    // 32 and give false.
    for (int channel = 0; channel < 3; ++channel) {
        const int delta = std::abs(a[x * 4 + channel] - b[x * 4 + channel]);
        errorSum += delta;
        differs = differs || delta > threshold;
    }
    return differs;
}

// The pitch is in bytes and may be larger than the width times four, so rows are found through it
// and not through the width.
const Uint8* Row(const SDL_Surface& surface, int y)
{
    return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
}

} // namespace

bool PictureDifference::Close() const
{
    // Font rasterising moves the edges of glyphs by a pixel at most, a small part of any tile; an
    // element gone or moved changes most of a tile it covers (one of 63 pixels or more across
    // covers at least one tile whole).
    constexpr double MostOfATileThatMayDiffer = 0.25;
    // The tile limit catches what the overall share lets through. In a 720 x 1280 picture a wholly
    // changed tile is 1024 of 921600 pixels, about 0.11 %, which is under the 0.5 % limit, but the
    // share of that tile is 1.0.
    return sameSize && differingShare < 0.005 && meanChannelError < 1.5 && worstTileShare < MostOfATileThatMayDiffer;
}

std::string PictureDifference::Describe() const
{
    // Without equal sizes the other fields still hold their defaults, which are not measurements
    // and would mislead in a message.
    if (!sameSize) {
        return "pictures are missing or differ in size";
    }
    return std::to_string(differingShare * 100.0) + " % of pixels differ, mean channel error "
        + std::to_string(meanChannelError) + ", worst tile " + std::to_string(worstTileShare * 100.0) + " % at ("
        + std::to_string(worstTileX) + ", " + std::to_string(worstTileY) + ")";
}

PictureDifference ComparePictures(
    const std::filesystem::path& actual, const std::filesystem::path& expected, int threshold)
{
    PictureDifference difference;
    const auto left = LoadRgb(actual);
    const auto right = LoadRgb(expected);
    if (!left || !right || left->w != right->w || left->h != right->h) {
        return difference;
    }
    difference.sameSize = true;
    constexpr int Tile = PictureDifference::TileSize;
    // Rounds up so that a partial tile at the edge gets a counter too: a 40 x 20 picture has (40 +
    // 31) / 32 = 2 tiles across and (20 + 31) / 32 = 1 down.
    const int tilesAcross = (left->w + Tile - 1) / Tile;
    const int tilesDown = (left->h + Tile - 1) / Tile;
    std::vector<long long> tileDiffering(static_cast<std::size_t>(tilesAcross * tilesDown), 0);
    long long differing = 0;
    double errorSum = 0.0;
    for (int y = 0; y < left->h; ++y) {
        const Uint8* a = Row(*left, y);
        const Uint8* b = Row(*right, y);
        for (int x = 0; x < left->w; ++x) {
            if (PixelDiffers(a, b, x, threshold, errorSum)) {
                ++differing;
                // Tiles are stored row by row. With two tiles across, pixel (35, 3) counts in tile
                // 0 * 2 + 1 = 1.
                ++tileDiffering[static_cast<std::size_t>((y / Tile) * tilesAcross + x / Tile)];
            }
        }
    }
    const double pixels = static_cast<double>(left->w) * left->h;
    difference.differingShare = static_cast<double>(differing) / pixels;
    difference.meanChannelError = errorSum / (pixels * 3.0);
    // The default of 1.0 has to go before the search, since no share could exceed it. Equal
    // pictures leave 0 here and the corner at (0, 0).
    difference.worstTileShare = 0.0;
    for (int tileY = 0; tileY < tilesDown; ++tileY) {
        for (int tileX = 0; tileX < tilesAcross; ++tileX) {
            // Edge tiles are divided by their real area. In a picture 40 x 20 the second tile is 8
            // x 20, so 40 differing pixels make a share of 0.25 and not 40 / 1024.
            const int width = std::min(Tile, left->w - tileX * Tile);
            const int height = std::min(Tile, left->h - tileY * Tile);
            const double share
                = static_cast<double>(tileDiffering[static_cast<std::size_t>(tileY * tilesAcross + tileX)])
                / (static_cast<double>(width) * height);
            // A strict comparison, so among equal tiles the first in reading order is reported.
            if (share > difference.worstTileShare) {
                difference.worstTileShare = share;
                difference.worstTileX = tileX * Tile;
                difference.worstTileY = tileY * Tile;
            }
        }
    }
    return difference;
}

double DifferingShareIn(
    const std::filesystem::path& actual, const std::filesystem::path& other, PixelRect region, int threshold)
{
    const auto left = LoadRgb(actual);
    const auto right = LoadRgb(other);
    if (!left || !right || left->w != right->w || left->h != right->h) {
        return -1.0;
    }
    // The share is taken over the clipped region: one at x = -5 with width 15 counts columns 0 to
    // 9 of a wide enough picture, and the divisor at the end uses those 10 columns.
    const int x0 = std::max(region.x, 0);
    const int y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.width, left->w);
    const int y1 = std::min(region.y + region.height, left->h);
    // Also keeps the division at the end from dividing by zero.
    if (x1 <= x0 || y1 <= y0) {
        return -1.0;
    }
    long long differing = 0;
    double ignored = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            differing += PixelDiffers(Row(*left, y), Row(*right, y), x, threshold, ignored) ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

std::filesystem::path ExpectedPicture(const std::string& name, const std::string& folder)
{
    return std::filesystem::path(KESTRAVON_SOURCE_DIR) / "tests" / folder / name;
}

void ExpectMatchesExpected(const std::filesystem::path& actual, const std::string& name, const std::string& folder)
{
    const auto expected = ExpectedPicture(name, folder);
    // Being set is enough, whatever the value. The copy comes before the comparison, so the new
    // picture is then compared with its own copy.
    if (std::getenv("KESTRAVON_UPDATE_EXPECTED") != nullptr) {
        std::filesystem::copy_file(actual, expected, std::filesystem::copy_options::overwrite_existing);
    }
    const auto difference = ComparePictures(actual, expected);
    if (!difference.Close()) {
        const auto kept = std::filesystem::temp_directory_path() / (name + ".actual.png");
        std::filesystem::copy_file(actual, kept, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << name << ": " << difference.Describe() << "; this run's picture: " << kept;
    }
}

void WriteTwoColourPicture(const std::filesystem::path& path)
{
    Host::Sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    // A failed ASSERT leaves this helper but not the test that called it, so the caller runs on
    // without a picture.
    ASSERT_TRUE(surface);
    const SDL_Rect left {0, 0, 20, 20};
    const SDL_Rect right {20, 0, 20, 20};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 220, 40, 40, 255));
    SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 40, 80, 220, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.string().c_str()), 0);
}

SDL_Color PixelAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    // Copies four bytes, so the surface must have 32 bits a pixel and (x, y) must lie inside it.
    // SDL_GetRGB then reads the channels by the surface's own format, whichever order they are
    // stored in.
    std::memcpy(&value, row + x * 4, sizeof value);
    SDL_Color colour {};
    SDL_GetRGB(value, surface.format, &colour.r, &colour.g, &colour.b);
    colour.a = 255;
    return colour;
}

} // namespace Quorvane::Kestravon::Testing

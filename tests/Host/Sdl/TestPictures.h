#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Testing {

// How far two pictures of the same size are apart. Font rasterising and filtering differ a
// little between library versions, so screenshot tests allow a small difference.
// The share is taken over the whole picture and over every tile of TileSize x TileSize pixels,
// so that a small element gone missing shows in its tile although the whole hardly changes.
struct PictureDifference {
    static constexpr int TileSize = 32;

    bool sameSize = false;
    double differingShare = 1.0; // share of pixels with some channel off by more than the threshold
    double meanChannelError = 255.0; // mean absolute channel difference over all pixels
    double worstTileShare = 1.0; // the largest differing share of one tile
    int worstTileX = 0; // that tile's top left corner, in pixels
    int worstTileY = 0;

    // Near enough to count as the same picture: rasterising may differ a little, no element may
    // be gone, added or moved.
    bool Close() const;
    std::string Describe() const;
};

// Compares two PNG files. A channel counts as differing when it is off by more than threshold.
PictureDifference ComparePictures(
    const std::filesystem::path& actual, const std::filesystem::path& expected, int threshold = 32);

// A rectangle of pixels, (x, y) its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The share of the pixels inside region (clipped to the pictures) with some channel off by more
// than threshold between two PNG files of the same size; -1 when they cannot be compared or the
// region lies outside.
double DifferingShareIn(
    const std::filesystem::path& actual, const std::filesystem::path& other, PixelRect region, int threshold = 32);

// The committed pictures that screenshots are compared with, in a folder under tests/
// (tests/Host/Sdl/expected unless another is given).
inline constexpr const char* DefaultExpectedFolder = "Host/Sdl/expected";
std::filesystem::path ExpectedPicture(const std::string& name, const std::string& folder = DefaultExpectedFolder);

// Compares a screenshot with the committed picture of that name. KESTRAVON_UPDATE_EXPECTED=1
// writes the new picture instead (look at it before committing); a failing run keeps its picture
// in the temporary folder as "<name>.actual.png" for a look.
void ExpectMatchesExpected(
    const std::filesystem::path& actual, const std::string& name, const std::string& folder = DefaultExpectedFolder);

// A 40 x 20 picture: left half red, right half blue, so that fills and turns show which part
// is drawn. Opaque.
void WriteTwoColourPicture(const std::filesystem::path& path);

// The colour of a pixel of a 32-bit surface (a software canvas's picture).
SDL_Color PixelAt(const SDL_Surface& surface, int x, int y);

} // namespace Quorvane::Kestravon::Testing

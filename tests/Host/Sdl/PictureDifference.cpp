/*
 * Measures how far two picture files are apart. Both are loaded into the same pixel layout, then
 * walked pixel by pixel to count those that differ clearly and to sum up the channel errors. A
 * missing file or a different size ends the comparison early with the defaults, which read as
 * entirely different.
 */
#include "Host/Sdl/PictureDifference.h"

#include <SDL_image.h>

#include <cstdlib>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Testing {
namespace {

// Returns null when the file can't be loaded or converted. Converting lets the caller compare
// bytes whatever format the files were stored in; the format takes four bytes per pixel despite
// its name.
Host::Sdl::SurfacePtr LoadRgb(const std::filesystem::path& path)
{
    Host::Sdl::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Host::Sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
}

} // namespace

std::string PictureDifference::Describe() const
{
    if (!sameSize) {
        return "pictures are missing or differ in size";
    }
    return std::to_string(differingShare * 100.0) + " % of pixels differ, mean channel error "
        + std::to_string(meanChannelError);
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
    long long differing = 0;
    double errorSum = 0.0;
    for (int y = 0; y < left->h; ++y) {
        // Rows are found by pitch, which is in bytes and may include padding beyond the width.
        const auto* a = static_cast<const Uint8*>(left->pixels) + y * left->pitch;
        const auto* b = static_cast<const Uint8*>(right->pixels) + y * right->pitch;
        for (int x = 0; x < left->w; ++x) {
            bool pixelDiffers = false;
            for (int channel = 0; channel < 3; ++channel) {
                const int delta = std::abs(a[x * 4 + channel] - b[x * 4 + channel]);
                errorSum += delta;
                // A pixel counts once however many channels are off. With a threshold of 32, a
                // difference of 32 still passes and 33 does not.
                pixelDiffers = pixelDiffers || delta > threshold;
            }
            differing += pixelDiffers ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(left->w) * left->h;
    difference.differingShare = static_cast<double>(differing) / pixels;
    // The sum covers three channels per pixel: one channel off by 60 in a picture of 10 pixels
    // gives 60 / 30 = 2.
    difference.meanChannelError = errorSum / (pixels * 3.0);
    return difference;
}

} // namespace Quorvane::Kestravon::Testing

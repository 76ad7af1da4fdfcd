#include "Host/Sdl/TestPictures.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>

#include "Host/Sdl/SdlHandles.h"

namespace Quorvane::Kestravon::Testing {
namespace {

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
        const auto* a = static_cast<const Uint8*>(left->pixels) + y * left->pitch;
        const auto* b = static_cast<const Uint8*>(right->pixels) + y * right->pitch;
        for (int x = 0; x < left->w; ++x) {
            bool pixelDiffers = false;
            for (int channel = 0; channel < 3; ++channel) {
                const int delta = std::abs(a[x * 4 + channel] - b[x * 4 + channel]);
                errorSum += delta;
                pixelDiffers = pixelDiffers || delta > threshold;
            }
            differing += pixelDiffers ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(left->w) * left->h;
    difference.differingShare = static_cast<double>(differing) / pixels;
    difference.meanChannelError = errorSum / (pixels * 3.0);
    return difference;
}

std::filesystem::path ExpectedPicture(const std::string& name, const std::string& folder)
{
    return std::filesystem::path(KESTRAVON_SOURCE_DIR) / "tests" / folder / name;
}

void ExpectMatchesExpected(const std::filesystem::path& actual, const std::string& name, const std::string& folder)
{
    const auto expected = ExpectedPicture(name, folder);
    if (std::getenv("KESTRAVON_UPDATE_EXPECTED") != nullptr) {
        std::filesystem::copy_file(actual, expected, std::filesystem::copy_options::overwrite_existing);
    }
    const auto difference = ComparePictures(actual, expected);
    const bool close = difference.sameSize && difference.differingShare < 0.005 && difference.meanChannelError < 1.5;
    if (!close) {
        const auto kept = std::filesystem::temp_directory_path() / (name + ".actual.png");
        std::filesystem::copy_file(actual, kept, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << name << ": " << difference.Describe() << "; this run's picture: " << kept;
    }
}

void WriteTwoColourPicture(const std::filesystem::path& path)
{
    Host::Sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    const SDL_Rect left {0, 0, 20, 20};
    const SDL_Rect right {20, 0, 20, 20};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 220, 40, 40, 255));
    SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 40, 80, 220, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.string().c_str()), 0);
}

} // namespace Quorvane::Kestravon::Testing

#pragma once

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Testing {

// How far two pictures of the same size are apart. Font rasterising and filtering differ a
// little between library versions, so screenshot tests allow a small difference.
struct PictureDifference {
    bool sameSize = false;
    double differingShare = 1.0; // share of pixels with some channel off by more than the threshold
    double meanChannelError = 255.0; // mean absolute channel difference over all pixels

    std::string Describe() const;
};

// Compares two PNG files. A channel counts as differing when it is off by more than threshold.
PictureDifference ComparePictures(
    const std::filesystem::path& actual, const std::filesystem::path& expected, int threshold = 32);

} // namespace Quorvane::Kestravon::Testing

/*
 * Finds a PNG's size from its first 24 bytes alone. The bytes must hold the signature and an IHDR
 * tag before the two sides are read, and every failure gives the same empty result.
 */
#include "Host/Render/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Quorvane::Kestravon::Host::Render {

namespace {
constexpr std::array<unsigned char, 8> Signature {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length (4), "IHDR", width (4), height (4).
constexpr std::size_t HeaderBytes = 24;

std::uint32_t ReadBigEndian(const unsigned char* bytes)
{
    // PNG stores the highest byte first: 00 00 02 58 becomes 2 * 256 + 88 = 600.
    return (std::uint32_t {bytes[0]} << 24U) | (std::uint32_t {bytes[1]} << 16U) | (std::uint32_t {bytes[2]} << 8U)
        | std::uint32_t {bytes[3]};
}
} // namespace

std::optional<PixelSize> ReadPngSize(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, HeaderBytes> header {};
    // A file shorter than the header fails here, so the checks below see only bytes that were
    // really read.
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    if (std::memcmp(header.data(), Signature.data(), Signature.size()) != 0
        || std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    std::uint32_t width = ReadBigEndian(header.data() + 16);
    std::uint32_t height = ReadBigEndian(header.data() + 20);
    constexpr std::uint32_t MaxSide = 1U << 16U;
    // Sides of 1 to 65536 pass, which also keeps the casts to int below from overflowing.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) {
        return std::nullopt;
    }
    return PixelSize {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace Quorvane::Kestravon::Host::Render

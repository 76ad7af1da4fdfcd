#include "Host/Sdl/SolidBlend.h"

#include <cstdint>
#include <cstring>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

// Every other byte of a word: the red and blue channels of its pixels (and, shifted down by
// one byte, the green and unused ones), each in a 16-bit lane that a product up to 255 * 256
// cannot overflow.
constexpr std::uint64_t EveryOtherByte = 0x00FF00FF00FF00FFULL;
constexpr std::uint64_t UnusedBytes = 0xFF000000FF000000ULL; // SDL's blitter sets them to 0xFF

// A word of two pixels, blended: `weighted` holds colour * alpha in each lane.
std::uint64_t BlendPair(std::uint64_t under, std::uint64_t weightedLow, std::uint64_t weightedHigh, unsigned keep)
{
    const std::uint64_t low = (((under & EveryOtherByte) * keep + weightedLow) >> 8U) & EveryOtherByte;
    const std::uint64_t high = (((under >> 8U) & EveryOtherByte) * keep + weightedHigh) & ~EveryOtherByte;
    return low | high | UnusedBytes;
}

} // namespace

bool SolidBlend::Supports(const SDL_Surface& surface)
{
    return surface.format != nullptr
        && (surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == SDL_PIXELFORMAT_BGR888)
        && !SDL_MUSTLOCK(&surface);
}

void SolidBlend::Blend(SDL_Surface& surface, const SDL_Rect& area, SDL_Color colour, Uint8 alpha)
{
    const SDL_Rect whole {0, 0, surface.w, surface.h};
    SDL_Rect part {};
    if (SDL_IntersectRect(&area, &whole, &part) == SDL_FALSE) {
        return;
    }
    const Uint32 pixel = SDL_MapRGB(surface.format, colour.r, colour.g, colour.b);
    const std::uint64_t pair = (static_cast<std::uint64_t>(pixel) << 32U) | pixel;
    const unsigned keep = 256U - alpha;
    const std::uint64_t weightedLow = (pair & EveryOtherByte) * alpha;
    const std::uint64_t weightedHigh = ((pair >> 8U) & EveryOtherByte) * alpha;
    auto* rows = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(part.y) * surface.pitch;
    for (int y = 0; y < part.h; ++y) {
        Uint8* at = rows + static_cast<std::ptrdiff_t>(y) * surface.pitch + static_cast<std::ptrdiff_t>(part.x) * 4;
        int left = part.w;
        // Copies in and out keep the word reads free of alignment and aliasing traps; the
        // compiler makes plain loads and stores of them.
        for (; left >= 2; left -= 2, at += 8) {
            std::uint64_t under = 0;
            std::memcpy(&under, at, sizeof under);
            under = BlendPair(under, weightedLow, weightedHigh, keep);
            std::memcpy(at, &under, sizeof under);
        }
        if (left == 1) {
            Uint32 under = 0;
            std::memcpy(&under, at, sizeof under);
            under = static_cast<Uint32>(BlendPair(under, weightedLow, weightedHigh, keep));
            std::memcpy(at, &under, sizeof under);
        }
    }
}

} // namespace Quorvane::Kestravon::Host::Sdl

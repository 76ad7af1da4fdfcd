/*
 * Checks that the size of a PNG is read from its header, and that other content, a missing file or
 * a zero width gives no size.
 */
#include "Host/Render/PngHeader.h"

#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Render {
namespace {

// Builds just the start of a PNG: signature, the length 13, "IHDR", width and height with the high
// byte first (720 is 00 00 02 D0), then five zero bytes to fill the 13. The length bytes are
// passed with a count because a plain literal would end at its first zero.
std::string PngHeaderBytes(unsigned width, unsigned height)
{
    std::string bytes = "\x89PNG\r\n\x1A\n";
    bytes += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xFFU);
        }
    }
    return bytes + std::string(5, '\0');
}

TEST(PngHeaderTest, ReadsTheSizeOrRefusesWhatIsNotAPng)
{
    Testing::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<PixelSize> expected;
    };
    // "short" keeps 20 of 29 bytes, which holds the width but loses the height.
    const Case cases[] = {
        {"wide", PngHeaderBytes(720, 96), PixelSize {720, 96}},
        {"big", PngHeaderBytes(4096, 300), PixelSize {4096, 300}},
        {"zero", PngHeaderBytes(0, 10), std::nullopt},
        {"short", PngHeaderBytes(10, 10).substr(0, 20), std::nullopt},
        {"jpeg", "\xFF\xD8\xFF\xE0" + std::string(30, 'x'), std::nullopt},
    };
    for (const Case& row : cases) {
        auto path = dir.Path() / (std::string(row.name) + ".png");
        std::ofstream(path, std::ios::binary) << row.bytes;
        EXPECT_EQ(ReadPngSize(path), row.expected) << row.name;
    }
    EXPECT_EQ(ReadPngSize(dir.Path() / "missing.png"), std::nullopt);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Render

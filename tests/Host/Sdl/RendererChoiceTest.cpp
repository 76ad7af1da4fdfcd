/*
 * Checks that software OpenGL drivers are recognised by the name they report.
 */
#include "Host/Sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

TEST(RendererChoiceTest, KnowsTheDriversThatDrawOpenGlInSoftware)
{
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // Recognition must cope with details around the name, such as the version and bit width after
    // llvmpipe. A null name, when the driver gives none, counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {nullptr, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(RendererChoice::IsSoftwareGl(row.glRenderer), row.software)
            << (row.glRenderer != nullptr ? row.glRenderer : "no name");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

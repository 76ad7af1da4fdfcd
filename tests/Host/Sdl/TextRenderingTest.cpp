/*
 * Checks that text measured for layout agrees with text drawn into textures, and how both behave
 * with odd fonts and over time. Where a test measures and draws, the measurer and the texture
 * cache share one font cache, so both work from the same fonts. The remaining tests cover adding
 * up widths, missing and broken font files, and the dropping of lines that are no longer asked
 * for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Host/Sdl/SoftwareCanvas.h"
#include "Host/Sdl/TextTextureCache.h"
#include "Host/Sdl/TtfTextMeasurer.h"
#include "Main/GameEngineOptions.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

// Builds a new cache on each call, so no test sees fonts opened by another. A test that needs one
// cache for two users keeps the returned pointer.
std::shared_ptr<FontCache> GameFonts()
{
    return std::make_shared<FontCache>(FontLocator(
        std::filesystem::path(KESTRAVON_SOURCE_DIR) / "assets/Fonts", Main::GameEngineOptions().fontFamilies));
}

TEST(TextRenderingTest, MeasuredWidthMatchesTheDrawnLineInEachWeight)
{
    auto fonts = GameFonts();
    TtfTextMeasurer measurer(fonts);
    SoftwareCanvas canvas(64, 64);
    TextTextureCache texts(canvas.Renderer(), fonts);
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (const char* font : {"Main", "Mono"}) {
            for (const char* text : {"Hello, world", "Привет, мир", "x = 42;"}) {
                const auto line = texts.Get(font, 24, weight, text);
                ASSERT_NE(line.texture, nullptr) << font << " " << text;
                // The drawn line may be a few pixels wider than its advances: the last glyph's ink
                // can reach past its advance.
                const float width
                    = weight == FontWeight::Bold ? measurer.BoldWidth(font, 24, text) : measurer.Width(font, 24, text);
                // For a measured width of 100 the drawn line may be from 96 to 106 pixels wide.
                EXPECT_GE(line.width, width * 0.97F - 1.0F) << font << " " << text;
                EXPECT_LE(line.width, width + 6.0F) << font << " " << text;
            }
        }
    }
}

TEST(TextRenderingTest, WidthsAddUpAndGrowWithSize)
{
    TtfTextMeasurer measurer(GameFonts());
    EXPECT_EQ(measurer.Width("Main", 20, ""), 0.0F);
    // The width of a line must equal the sum of its pieces, here cut before the space, so that
    // widths of pieces can be added.
    EXPECT_FLOAT_EQ(
        measurer.Width("Main", 20, "ab cd"), measurer.Width("Main", 20, "ab") + measurer.Width("Main", 20, " cd"));
    EXPECT_GT(measurer.Width("Main", 40, "ab"), measurer.Width("Main", 20, "ab"));
    EXPECT_FLOAT_EQ(measurer.Width("Mono", 20, "iiii"), measurer.Width("Mono", 20, "WWWW")) << "monospaced";
    EXPECT_GT(measurer.LineHeight("Main", 20), 20.0F);
    // The bytes FF and FE never occur in valid UTF-8.
    EXPECT_GT(measurer.Width("Main", 20, "\xff\xfe broken"), 0.0F) << "malformed UTF-8 still measures";
}

TEST(TextRenderingTest, AnUnknownFontFallsBackAndAnUnopenableOneIsLoggedOnce)
{
    Testing::LogCapture log;
    TtfTextMeasurer measurer(GameFonts());
    EXPECT_GT(measurer.Width("NoSuchFamily", 20, "abc"), 0.0F) << "the system font stands in";

    const auto folder = std::filesystem::temp_directory_path() / "kestravon-broken-font";
    std::filesystem::create_directories(folder);
    const auto broken = folder / "Broken.ttf";
    {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a font cache looks for it.
        std::ofstream(broken) << "not a font";
    }
    TtfTextMeasurer brokenMeasurer(std::make_shared<FontCache>(FontLocator(folder, {})));
    // Three queries in two sizes meet the same broken file. Widths come back as 0, while the line
    // height falls back to the requested size, and the count below allows one report for all of
    // them.
    EXPECT_EQ(brokenMeasurer.Width("Broken", 20, "abc"), 0.0F);
    EXPECT_EQ(brokenMeasurer.Width("Broken", 30, "abc"), 0.0F);
    EXPECT_EQ(brokenMeasurer.LineHeight("Broken", 30), 30.0F);
    std::filesystem::remove_all(folder);
    int reports = 0;
    for (const auto& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. Other lines, such as those about the unknown family above, are not
        // counted.
        reports += line.rfind("[FontCache] Get : no usable font for \"Broken\"", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST(TextRenderingTest, LinesNotDrawnForAWhileAreDropped)
{
    auto fonts = GameFonts();
    SoftwareCanvas canvas(64, 64);
    TextTextureCache texts(canvas.Renderer(), fonts);
    const auto first = texts.Get("Main", 20, FontWeight::Regular, "kept");
    EXPECT_EQ(texts.Get("Main", 20, FontWeight::Regular, "kept").texture, first.texture) << "cached";
    texts.Get("Main", 20, FontWeight::Regular, "dropped");
    // The weight is part of what tells lines apart: the bold "kept" is an entry beside the regular
    // one, which makes three.
    texts.Get("Main", 20, FontWeight::Bold, "kept");
    EXPECT_EQ(texts.Size(), 3U);
    // The regular "kept" is asked for in each frame and so stays. The other two go unused for 60
    // frames more than the limit and must be gone.
    for (std::uint64_t frame = 0; frame < TextTextureCache::UnusedFramesKept + 60; ++frame) {
        texts.Get("Main", 20, FontWeight::Regular, "kept");
        texts.EndFrame();
    }
    EXPECT_EQ(texts.Size(), 1U);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

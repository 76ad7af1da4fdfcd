/*
 * Draws a sample frame offscreen with real fonts and compares it with a stored picture.
 * SampleFrame builds the draw list, MakeRenderer supplies a renderer that finds the test picture
 * and the fonts, and DrawToPng writes the file to be compared. Further tests make sure that the
 * comparison is strict enough to notice small mistakes, and that a failed save is reported.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/SdlError.h"
#include "Host/Sdl/SdlHandles.h"
#include "Host/Sdl/TestPictures.h"
#include "Main/GameEngineOptions.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

using namespace Render;

// Makes a line of a single run; top is the line's y and x is where the run starts.
TextLine Line(float top, float x, std::string text, Color color = Color::White(), bool bold = false)
{
    return {{TextRun {std::move(text), color, bold, x}}, top};
}

// One frame with every kind of command the renderer knows.
DrawList SampleFrame()
{
    DrawList frame;
    frame.background = {0.12F, 0.14F, 0.2F, 1.0F};
    auto image = [](Rect rect) {
        DrawImage item;
        item.picture = "two";
        item.rect = rect;
        return item;
    };
    auto& commands = frame.commands;
    // No picture name is set, so this is a plain rectangle in the tint colour.
    DrawImage plain;
    plain.rect = {20, 20, 680, 120};
    plain.tint = {0.9F, 0.8F, 0.3F, 1.0F};
    commands.emplace_back(plain);
    DrawText title;
    title.font = "Main";
    title.fontSize = 48;
    title.lines = {Line(40, 40, "Kestravon Привет", Color::Black())};
    commands.emplace_back(title);

    commands.emplace_back(image({20, 170, 200, 100}));
    DrawImage tinted = image({240, 170, 200, 100});
    tinted.tint = {0.5F, 1.0F, 0.5F, 0.5F};
    commands.emplace_back(tinted);
    DrawImage turned = image({500, 170, 160, 80});
    turned.rotationDegrees = 30;
    // The pivot is given in canvas coordinates, here the middle of the rectangle: 500 + 80 and 170
    // + 40.
    turned.pivot = {580, 210};
    commands.emplace_back(turned);

    // Adds to the frame directly, so the order of the calls is the drawing order.
    const auto filled = [&](Rect rect, FillMethod method, float amount) {
        DrawImage item = image(rect);
        item.fillMethod = method;
        item.fillAmount = amount;
        commands.emplace_back(item);
    };
    filled({20, 320, 300, 60}, FillMethod::Horizontal, 0.75F);
    filled({360, 300, 100, 100}, FillMethod::Vertical, 0.3F);
    filled({500, 300, 120, 120}, FillMethod::Radial360, 0.6F);
    DrawImage fitted = image({640, 300, 60, 120});
    fitted.preserveAspect = true;
    commands.emplace_back(fitted);

    // A list area: only the part inside the clip shows.
    commands.emplace_back(ClipPush {{20, 460, 680, 200}});
    // Rows start at 420 and follow every 90, while the clip spans 460 to 660. Row 0 loses its
    // upper half, row 1 shows whole, row 2 is cut at the bottom, and rows 3 and 4 are hidden
    // altogether, which makes a lost clip plain to see.
    for (int row = 0; row < 5; ++row) {
        DrawImage background;
        background.rect = {20, 420.0F + row * 90.0F, 680, 80};
        background.tint = row % 2 == 0 ? Color {0.25F, 0.3F, 0.4F, 1} : Color {0.3F, 0.35F, 0.45F, 1};
        commands.emplace_back(background);
        DrawText label;
        label.font = "Main";
        label.fontSize = 32;
        label.lines = {Line(440.0F + row * 90.0F, 40, "Row " + std::to_string(row))};
        commands.emplace_back(label);
    }
    commands.emplace_back(ClipPop {});

    DrawText code;
    code.font = "Mono";
    code.fontSize = 28;
    code.lines = {Line(700, 40, "int main() { return 0; }", {0.6F, 1.0F, 0.6F, 1.0F}),
        TextLine {{TextRun {"bold ", Color::White(), true, 40}, TextRun {"red", {1, 0.2F, 0.2F, 1}, false, 130}}, 740}};
    commands.emplace_back(code);
    return frame;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::WriteTwoColourPicture(folder.Path() / "two.png"); }

    OffscreenRenderer MakeRenderer()
    {
        // Font files come from the source tree and the families from the game's own options, so
        // the names "Main" and "Mono" resolve here as those options define them.
        auto fonts = std::make_shared<FontCache>(FontLocator(
            std::filesystem::path(KESTRAVON_SOURCE_DIR) / "assets/Fonts", Main::GameEngineOptions().fontFamilies));
        return OffscreenRenderer(fonts,
            [this](const std::string& name) {
                return name == "two" ? folder.Path() / "two.png" : std::filesystem::path();
            },
            {720, 1280});
    }

    Testing::TempDir folder;
};

TEST_F(ScreenshotTest, SampleFrameLooksLikeTheExpectedPicture)
{
    auto renderer = MakeRenderer();
    const auto actual = folder.Path() / "sample.png";
    // Stops here on failure, as there would be no file to compare.
    ASSERT_TRUE(renderer.DrawToPng(SampleFrame(), actual));
    Testing::ExpectMatchesExpected(actual, "sample-frame.png");
}

TEST_F(ScreenshotTest, ComparisonNoticesALostClipAndASmallElementMore)
{
    const std::pair<const char*, std::function<void(DrawList&)>> changes[] = {
        {"lost its clip",
            [](DrawList& frame) {
                // Push and pop go together; removing just one would leave the clips unbalanced and
                // test something else.
                std::erase_if(frame.commands, [](const DrawCommand& command) {
                    return std::holds_alternative<ClipPush>(command) || std::holds_alternative<ClipPop>(command);
                });
            }},
        // An element of 64 x 64 pixels is less than half a percent of the picture.
        {"a small element more",
            [](DrawList& frame) {
                DrawImage badge;
                // Lies below everything else in the frame, so it shows in full on the background.
                // Its 4096 pixels are about 0.44 % of 921600.
                badge.rect = {600, 1100, 64, 64};
                badge.tint = {0.9F, 0.8F, 0.3F, 1.0F};
                frame.commands.emplace_back(badge);
            }},
    };
    auto renderer = MakeRenderer();
    for (const auto& [what, change] : changes) {
        // A fresh frame per change keeps the changes from adding up, so each one has to be noticed
        // by itself.
        auto frame = SampleFrame();
        change(frame);
        const auto actual = folder.Path() / "changed.png";
        ASSERT_TRUE(renderer.DrawToPng(frame, actual)) << what;
        // The reference is the one the unchanged frame has to match, so a difference found here
        // comes from the change.
        const auto difference = Testing::ComparePictures(actual, Testing::ExpectedPicture("sample-frame.png"));
        EXPECT_FALSE(difference.Close()) << what << ": " << difference.Describe();
    }
}

TEST_F(ScreenshotTest, AnUnwritablePathIsReportedAndNothingElseFails)
{
    // Capturing has to begin before the draw, or the message would be missed.
    Testing::LogCapture log;
    auto renderer = MakeRenderer();
    // The folder in the middle of the path is not created, so the PNG can't be saved.
    EXPECT_FALSE(renderer.DrawToPng(SampleFrame(), folder.Path() / "missing-folder" / "shot.png"));
    EXPECT_TRUE(log.HasLineStartingWith("[OffscreenRenderer] DrawToPng : IMG_SavePNG to"));
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

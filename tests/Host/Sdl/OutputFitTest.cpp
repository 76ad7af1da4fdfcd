/*
 * Checks how a canvas of fixed size is scaled into an output of another shape and centred there.
 * For works out the scale and offset, ToOutput and ToCanvas map points with them, and Apply
 * rewrites a whole draw list in output pixels. The second test follows one list through Apply,
 * command by command.
 */
#include "Host/Sdl/OutputFit.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

constexpr Render::PixelSize Portrait {720, 1280};

TEST(OutputFitTest, TheCanvasFitsCentredAndPointsMapBothWays)
{
    struct Case {
        Render::PixelSize canvas;
        int width;
        int height;
        float scale;
        Vector2 offset;
    };
    // The scale is the smaller of the two side ratios. For 720 x 1280 in 800 x 800 that is 800 /
    // 1280 = 0.625; the canvas becomes 450 wide and the remaining 350 are split into bars of 175.
    const Case cases[] = {
        {Portrait, 720, 1280, 1.0f, {0.0f, 0.0f}}, {Portrait, 450, 800, 0.625f, {0.0f, 0.0f}},
        {Portrait, 800, 800, 0.625f, {175.0f, 0.0f}}, // bars left and right
        {Portrait, 360, 1280, 0.5f, {0.0f, 320.0f}}, // bars above and below
        {{400, 300}, 800, 800, 2.0f, {0.0f, 100.0f}}, // another game's landscape canvas
    };
    for (const Case& row : cases) {
        const OutputFit fit = OutputFit::For(row.canvas, row.width, row.height);
        EXPECT_FLOAT_EQ(fit.scale, row.scale) << row.width << " x " << row.height;
        EXPECT_EQ(fit.offset, row.offset) << row.width << " x " << row.height;
        // Going out and back must give the same point, or a click would land beside what is drawn.
        EXPECT_EQ(fit.ToCanvas(fit.ToOutput(Vector2 {100.0f, 200.0f})), (Vector2 {100.0f, 200.0f}));
    }
}

TEST(OutputFitTest, AListInOutputPixelsKeepsItsDrawingInsideTheCanvas)
{
    Render::DrawList canvas;
    canvas.background = Color::White();
    Render::DrawImage image;
    image.picture = "Ui/panel";
    image.rect = {100.0f, 200.0f, 300.0f, 400.0f};
    image.pivot = {250.0f, 400.0f};
    canvas.commands.emplace_back(image);
    canvas.commands.emplace_back(Render::ClipPush {{0.0f, 214.0f, 720.0f, 180.0f}});
    Render::DrawText text;
    text.fontSize = 40;
    text.lines.push_back({{{"Hi", Color::Black(), false, 20.0f}}, 300.0f});
    canvas.commands.emplace_back(text);
    canvas.commands.emplace_back(Render::ClipPop {});

    Render::DrawList output;
    const OutputFit fit = OutputFit::For(Portrait, 800, 800);
    for (int frame = 0; frame < 2; ++frame) { // the second frame reuses the first one's storage
        // Apply has to replace what the output list held; appending would double the commands and
        // fail the size check below.
        fit.Apply(canvas, output);
    }
    // Two more commands, because the whole list is wrapped in a clip of the canvas area. The
    // original commands therefore sit one index further on.
    ASSERT_EQ(output.commands.size(), canvas.commands.size() + 2);
    EXPECT_EQ(output.background, Color::White());
    EXPECT_EQ(std::get<Render::ClipPush>(output.commands.front()).rect, (Rect {175.0f, 0.0f, 450.0f, 800.0f}))
        << "nothing is drawn on the bars";
    EXPECT_TRUE(std::holds_alternative<Render::ClipPop>(output.commands.back()));
    const auto& drawnImage = std::get<Render::DrawImage>(output.commands[1]);
    EXPECT_EQ(drawnImage.picture, "Ui/panel");
    // Positions are scaled and then shifted, sizes are only scaled: x is 100 * 0.625 + 175 = 237.5
    // and the width 300 * 0.625 = 187.5.
    EXPECT_EQ(drawnImage.rect, (Rect {237.5f, 125.0f, 187.5f, 250.0f}));
    EXPECT_EQ(drawnImage.pivot, (Vector2 {331.25f, 250.0f}));
    EXPECT_EQ(std::get<Render::ClipPush>(output.commands[2]).rect, (Rect {175.0f, 133.75f, 450.0f, 112.5f}));
    const auto& drawnText = std::get<Render::DrawText>(output.commands[3]);
    EXPECT_EQ(drawnText.fontSize, 25) << "the text is rendered at the output's size";
    EXPECT_FLOAT_EQ(drawnText.lines[0].top, 187.5f);
    // A run's x is a position on the canvas, so it is shifted as well: 20 * 0.625 + 175.
    EXPECT_FLOAT_EQ(drawnText.lines[0].runs[0].x, 187.5f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

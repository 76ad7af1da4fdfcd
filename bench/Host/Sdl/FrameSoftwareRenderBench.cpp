#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

using namespace Render;

// A busy screen: a full-screen background, 400 icons, buttons and bars in a clipped list, and
// 100 texts of which ten change every frame (running counters), as on the game's shop screen.
DrawList BusyFrame(int frameNumber)
{
    static constexpr std::array Pictures {"Ui/button_blue", "Ui/icon_coin", "Ui/bar_energy", "Food/food_1",
        "Ui/button_green", "Ui/icon_exp", "Ui/badge", "Ui/button_menu"};
    DrawList frame;
    DrawImage background;
    background.picture = "Backgrounds/room1";
    background.rect = {0, 0, CanvasWidth, CanvasHeight};
    frame.commands.emplace_back(background);
    frame.commands.emplace_back(ClipPush {{0, 100, CanvasWidth, 1100}});
    for (int i = 0; i < 399; ++i) {
        DrawImage image;
        image.picture = Pictures[static_cast<std::size_t>(i) % Pictures.size()];
        image.rect = {static_cast<float>(20 + (i % 8) * 86), static_cast<float>(100 + (i / 8) * 24), 80, 60};
        if (i % 8 == 2) {
            image.fillMethod = FillMethod::Horizontal;
            image.fillAmount = 0.6F;
        }
        frame.commands.emplace_back(image);
    }
    for (int i = 0; i < 100; ++i) {
        DrawText text;
        text.font = i % 5 == 0 ? "Mono" : "Main";
        text.fontSize = 20 + (i % 3) * 6;
        const std::string content
            = i % 10 == 0 ? std::to_string(1000 + frameNumber * 7 + i) + " $" : "Item number " + std::to_string(i);
        text.lines = {TextLine {{TextRun {content, Color::White(), i % 7 == 0, static_cast<float>(20 + (i % 4) * 170)}},
            static_cast<float>(110 + (i / 4) * 44)}};
        frame.commands.emplace_back(text);
    }
    frame.commands.emplace_back(ClipPop {});
    return frame;
}

void BM_FrameSoftwareRender(benchmark::State& state)
{
    Services::Resources resources(Services::Resources::DefaultAssetsRoot());
    OffscreenRenderer renderer(FontsOf(resources), PictureResolver(resources));
    std::array<DrawList, 16> frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] = BusyFrame(static_cast<int>(i));
    }
    renderer.Draw(frames[0]); // pictures load once, as on the first frame of a scene
    std::size_t next = 0;
    for (auto _ : state) {
        renderer.Draw(frames[next]);
        next = (next + 1) % frames.size();
    }
}
BENCHMARK(BM_FrameSoftwareRender)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

#include <benchmark/benchmark.h>

#include "Host/HeadlessDriver.h"
#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/TtfTextMeasurer.h"
#include "Main/GameEngineOptions.h"
#include "Support/BusyScene.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

// The busy scene on a headless engine that lays out text with the real fonts, drawn by the
// software renderer of headless screenshots.
struct SoftwareFrame {
    SoftwareFrame()
        : fonts(FontsOf(resources, Main::GameEngineOptions().fontFamilies))
        , driver(Options(fonts))
        , renderer(fonts, PictureResolver(resources), driver.GetEngine().Options().canvas)
        , scene(driver.GetEngine())
    {
        Frame(); // pictures load and texts render once, as on the first frame of a screen
    }

    static HeadlessDriver::Options Options(const std::shared_ptr<FontCache>& fonts)
    {
        HeadlessDriver::Options options = Main::GameDriverOptions();
        options.measurer = std::make_unique<TtfTextMeasurer>(fonts);
        return options;
    }

    void Frame()
    {
        scene.Tick();
        driver.AdvanceFrames(1);
        renderer.Draw(driver.GetEngine().LastDrawList());
    }

    Services::Resources resources {Services::Resources::DefaultAssetsRoot()};
    std::shared_ptr<FontCache> fonts;
    HeadlessDriver driver;
    OffscreenRenderer renderer;
    Benchmarks::BusyScene scene;
};

// One whole frame: the engine's update and layout, then drawing it in software.
void BM_FrameSoftwareRender(benchmark::State& state)
{
    SoftwareFrame frame;
    for (auto _ : state) {
        frame.Frame();
    }
}
BENCHMARK(BM_FrameSoftwareRender)->Unit(benchmark::kMillisecond);

// Drawing alone: the same draw list again and again.
void BM_SoftwareDrawOnly(benchmark::State& state)
{
    SoftwareFrame frame;
    const Render::DrawList list = frame.driver.GetEngine().LastDrawList();
    for (auto _ : state) {
        frame.renderer.Draw(list);
    }
}
BENCHMARK(BM_SoftwareDrawOnly)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl

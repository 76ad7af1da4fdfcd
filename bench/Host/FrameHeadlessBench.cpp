#include <benchmark/benchmark.h>

#include "Host/HeadlessDriver.h"
#include "Host/Input/PointerRouter.h"
#include "Support/BusyScene.h"

namespace Quorvane::Kestravon::Host {
namespace {

// One frame of the busy scene (500 nodes, 100 texts, ten of them changing) on the headless
// engine: input, starts, updates, routines, tweens, destruction, layout and the draw list.
// Text is measured by the font-free measurer, so the figure is the engine's own cost.
void BM_FrameHeadless(benchmark::State& state)
{
    HeadlessDriver driver;
    Benchmarks::BusyScene scene(driver.GetEngine());
    driver.AdvanceFrames(2);
    for (auto _ : state) {
        scene.Tick();
        driver.AdvanceFrames(1);
    }
    state.counters["commands"] = static_cast<double>(driver.GetEngine().LastDrawList().commands.size());
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

// Hit testing a press in the middle of the busy scene.
void BM_HitTestBusyScene(benchmark::State& state)
{
    HeadlessDriver driver;
    Benchmarks::BusyScene scene(driver.GetEngine());
    driver.AdvanceFrames(1);
    if (driver.GetEngine().Pointer().HitTest({360.0f, 640.0f}) == nullptr) {
        state.SkipWithError("the press in the middle of the busy scene hits nothing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(driver.GetEngine().Pointer().HitTest({360.0f, 640.0f}));
    }
}
BENCHMARK(BM_HitTestBusyScene)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Kestravon::Host

// From nothing to the first frame built headless with the shipped assets, as the program's
// headless run does it: the resources, the settings, an engine with the game's fonts, the host
// object opening a new store, the player's room loaded and one frame. What the process keeps
// after the first start (catalogues built once, the text table, files in the system's cache)
// makes the later iterations warmer than a new process; the program logs its own first frame.
#include <benchmark/benchmark.h>

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "Host/Log.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Main/GameEngineOptions.h"
#include "Support/PlayedGame.h"

namespace Quorvane::Kestravon::Benchmarks {
namespace {

void BM_ColdStart(benchmark::State& state)
{
    const int sink = Host::Log::AddSink([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<TemporaryFolder>();
        state.ResumeTiming();
        {
            Host::HeadlessDriver::Options options = Main::GameDriverOptions();
            options.settingsFile = folder->Path() / "settings.json";
            Host::Sdl::HeadlessScreen screen(std::move(options));
            Host::Engine& engine = screen.GetEngine();
            engine.SetDataFolder(folder->Path());
            App::RegisterGameComponents();
            App::DevContext::CreateHostObject(engine);
            engine.LoadScene("Room1");
            screen.Driver().AdvanceFrames(1);
            benchmark::DoNotOptimize(engine.LastDrawList().commands.size());
            state.PauseTiming(); // the end of the run is not the start's cost
        }
        folder.reset();
        state.ResumeTiming();
    }
    Host::Log::RemoveSink(sink);
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane::Kestravon::Benchmarks

// The frames of the shipped scenes with a played save, drawn in software at 720 x 1280: a full
// frame (the engine's frame and drawing it), and a frame on which nothing changed, which the
// window neither draws nor presents.
#include <benchmark/benchmark.h>

#include "Support/PlayedGame.h"

namespace Quorvane::Kestravon::Benchmarks {
namespace {

void BM_SceneFrame(benchmark::State& state, const char* scene)
{
    PlayedGame game;
    game.Open(scene);
    for (auto _ : state) {
        game.Driver().AdvanceFrames(1);
        game.Draw();
    }
    state.counters["commands"] = static_cast<double>(game.Driver().GetEngine().LastDrawList().commands.size());
}

// Game time stands still, so that the one-second clock changes nothing either (on a running
// game it redraws the panel's bars once a second: a full frame every 60, which the window's own
// loop spends no still frames on).
void BM_StaticFrame(benchmark::State& state, const char* scene)
{
    PlayedGame game;
    game.Open(scene);
    game.Driver().GetEngine().Time().SetTimeScale(0.0f);
    game.Frame();
    long long drawn = 0;
    for (auto _ : state) {
        drawn += game.Frame() ? 1 : 0;
    }
    // Share of the frames that were drawn after all: a scene that moves in real time has some.
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}

#define SCENE_BENCHMARKS(name)                                                                                         \
    BENCHMARK_CAPTURE(BM_SceneFrame, name, #name)->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(BM_StaticFrame, name, #name)->Unit(benchmark::kMicrosecond)

SCENE_BENCHMARKS(Room1);
SCENE_BENCHMARKS(Room2);
SCENE_BENCHMARKS(Room3);
SCENE_BENCHMARKS(Bank);
SCENE_BENCHMARKS(Conference);
SCENE_BENCHMARKS(Office);
SCENE_BENCHMARKS(Shop);
SCENE_BENCHMARKS(Headquarters);

} // namespace
} // namespace Quorvane::Kestravon::Benchmarks

#include "Host/Log.h"
#include "Sim/PlayerLog.h"
#include "Sim/SimHost.h"
#include "Sim/SimPlayer.h"
#include "Sim/Strategy.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Sim {
namespace {

Strategy ShippedStrategy(const std::string& name)
{
    return LoadStrategy(std::filesystem::path(KESTRAVON_SOURCE_DIR) / "tools/sim/strategies" / (name + ".json"));
}

// One simulated game day of one player of a shipped strategy, from its first day on: the day's
// sessions second by second through the rules, its time away, and the hour records. The store's
// writer thread runs beside it, as in the game.
void SimulateDay(benchmark::State& state, const std::string& strategyName)
{
    const int quiet = Host::Log::AddSink([](std::string_view) {});
    const Strategy strategy = ShippedStrategy(strategyName);
    PlayerLog log(strategy.name, 0, 1);
    SimHost host(1, SimPlayer::StartTicks);
    SimPlayer player(strategy, log, host);
    for (auto _ : state) {
        player.PlayDay();
    }
    state.counters["level"] = static_cast<double>(log.Hours().back().level);
    Host::Log::RemoveSink(quiet);
}

void BM_SimulateDay(benchmark::State& state)
{
    static const char* const names[] = {"twice-a-day", "idler", "eager-tapper"};
    state.SetLabel(names[state.range(0)]);
    SimulateDay(state, names[state.range(0)]);
}
BENCHMARK(BM_SimulateDay)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quorvane::Kestravon::Sim

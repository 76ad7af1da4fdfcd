// The cost of a language switch (reading the shipped tables of a locale) and of filling the
// formats that the screens refresh every frame (timers, counters). Goals: BM_SwitchLanguage
// well under one frame at 60 fps (16 ms); BM_FillTimerFormat under 1 us.
#include "Host/Log.h"
#include "Host/Services/Resources.h"
#include "Library/L10n/TextFormat.h"
#include "Library/L10n/TextHelper.h"

#include <benchmark/benchmark.h>

namespace Quorvane::Kestravon::Library::L10n {
namespace {

void BM_SwitchLanguage(benchmark::State& state)
{
    const int quiet = Host::Log::AddSink([](std::string_view) {});
    const Host::Services::Resources resources(Host::Services::Resources::DefaultAssetsRoot());
    bool russian = false;
    for (auto _ : state) {
        TextHelper::SetLocale(russian ? "ru" : "en", resources);
        russian = !russian;
        benchmark::DoNotOptimize(TextHelper::Table().size());
    }
    state.counters["texts"] = static_cast<double>(TextHelper::Table().size());
    TextHelper::Reset();
    Host::Log::RemoveSink(quiet);
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

void BM_FillTimerFormat(benchmark::State& state)
{
    std::int64_t seconds = 0;
    for (auto _ : state) {
        ++seconds;
        std::string text
            = TextFormat::Fill("{0:00} : {1:00} : {2:00}", {seconds / 3600, seconds / 60 % 60, seconds % 60});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FillTimerFormat);

void BM_FillGroupedNumber(benchmark::State& state)
{
    std::int64_t cash = 1234567;
    for (auto _ : state) {
        std::string text = TextFormat::Fill("{0:N0}$", {++cash});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FillGroupedNumber);

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n

// The coding speed is read when the coding dialog opens; it walks every upgrade and the computer
// in use, each a checked read. Goal: under 50 us on a late-game store with everything placed.
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"
#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"
#include "Host/HeadlessDriver.h"
#include "Host/Log.h"

#include <benchmark/benchmark.h>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using PlayerState::PcUpgrades::PcUpgradeTypeNames;
using PlayerState::PcUpgrades::StaticPcTypeData;
using PlayerState::Upgrades::StaticUpgradeTypeData;
using PlayerState::Upgrades::UpgradeTypeNames;

// Every upgrade and every computer part bought and placed, in a store kept in memory on a
// headless host.
class LateGameStore {
public:
    LateGameStore()
        : sink_(Host::Log::AddSink([](std::string_view) {}))
    {
        DevContext::CreateHostObject(driver_.GetEngine());
        auto& store = DevContext::DevDataHelper();
        for (const auto& upgrade : UpgradeTypeNames) {
            store.SetLong(StaticUpgradeTypeData::GetPurchasedPrefKey(upgrade.Value), 1);
            store.SetLong(StaticUpgradeTypeData::GetActivePrefKey(upgrade.Value), 1);
        }
        for (const auto& part : PcUpgradeTypeNames) {
            store.SetLong(StaticPcTypeData::GetPurchasedPrefKey(part.Value), 1);
            store.SetLong(StaticPcTypeData::GetActivePrefKey(part.Value), 1);
        }
    }
    ~LateGameStore() { Host::Log::RemoveSink(sink_); }
    LateGameStore(const LateGameStore&) = delete;
    LateGameStore& operator=(const LateGameStore&) = delete;

private:
    int sink_;
    Host::HeadlessDriver driver_;
};

void BM_CodingSpeed(benchmark::State& state)
{
    LateGameStore store;
    // Everything placed adds every coding bonus: a speed no higher than a bare computer's means
    // the store was not read.
    if (ProgrammUtils::GetCodingSpeed() <= 2) {
        state.SkipWithError("the late-game store gives no coding speed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProgrammUtils::GetCodingSpeed());
    }
}
BENCHMARK(BM_CodingSpeed)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Kestravon::App::Coding

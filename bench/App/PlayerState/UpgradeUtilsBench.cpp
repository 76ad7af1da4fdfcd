/*
 * Measures one pass of UpgradeUtils::UpdateUpgrades over a store in which everything is bought and
 * placed. LateGameStore starts a headless engine on a temporary folder and fills its data helper
 * through the same static helpers that the benchmark then calls. They reach the store through
 * DevContext, so the LateGameStore object must stay alive for the whole loop.
 */
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Host/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

// A store as a player has it late in the game: every upgrade and part bought and placed, and a
// thousand other checked values beside them, on a real SQLite file of a headless game host.
class LateGameStore {
public:
    // The random number in the folder name keeps runs from sharing a store.
    LateGameStore()
        : folder_(
            std::filesystem::temp_directory_path() / ("kestravon-bench-" + std::to_string(std::random_device {}())))
    {
        std::filesystem::create_directories(folder_);
        driver_ = std::make_unique<Host::HeadlessDriver>();
        // The folder must be set before the host object is created, because the host object opens
        // the store there.
        driver_->GetEngine().SetDataFolder(folder_);
        DevContext::CreateHostObject(driver_->GetEngine());

        Data::DevDataHelper& data = DevContext::DevDataHelper();
        for (int i = 0; i < 1000; ++i) {
            data.SetLong("bench_value_" + std::to_string(i), i + 1);
        }
        for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
            UpgradeUtils::SetUpgradePurchased(upgrade->UpgradeType(), true);
            UpgradeUtils::SetUpgradeActive(upgrade->UpgradeType(), true);
        }
        for (const PcUpgrades::PcUpgrade* part : PcUpgrades::PcUpgradesContainer::GetPcUpgrades()) {
            PcUpgrades::PcUpgradeUtils::SetPcUpgradePurchased(part->PcUpgradeType(), true);
            PcUpgrades::PcUpgradeUtils::SetPcUpgradeActive(part->PcUpgradeType(), true);
        }
    }

    ~LateGameStore()
    {
        // The driver goes first, so that the engine is gone before its data folder is deleted.
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    LateGameStore(const LateGameStore&) = delete;
    LateGameStore& operator=(const LateGameStore&) = delete;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Host::HeadlessDriver> driver_;
};

void BM_UpdateUpgrades(benchmark::State& state)
{
    // Filled before the loop, so the setup is not part of the measured time.
    LateGameStore store;
    for (auto _ : state) {
        UpgradeUtils::UpdateUpgrades();
    }
}
BENCHMARK(BM_UpdateUpgrades)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

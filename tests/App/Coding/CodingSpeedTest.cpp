/*
 * Adds equipment to one new game step by step and checks the coding speed after each change.
 */
#include "App/Coding/ProgrammUtils.h"

#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using PlayerState::PcUpgrades::PcUpgradeType;
using PlayerState::PcUpgrades::PcUpgradeUtils;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

// The computer's five coding bonuses and the active upgrades' coding bonuses, doubled.
TEST(CodingSpeedTest, GrowsWithTheComputerItsPartsAndTheActiveUpgrades)
{
    Testing::GameHost game;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::int64_t speed;
    };
    // The steps build on each other, so their order matters. The expected speed is twice the sum
    // of the bonuses: the first computer brings 6, giving 12, and the processor 1 more, giving 14.
    // The phone adds another 1 for 16. The motherboard and the table add nothing, which shows that
    // not every part or active upgrade makes coding faster.
    const Step steps[] = {
        {"a new game, nothing placed", [] {}, 0},
        {"the first computer placed", [] { UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_PC_1, true); }, 12},
        {"a processor fitted", [] { PcUpgradeUtils::SetPcUpgradeActive(PcUpgradeType::Cpu1, true); }, 14},
        {"a motherboard fitted", [] { PcUpgradeUtils::SetPcUpgradeActive(PcUpgradeType::Motherboard1, true); }, 14},
        {"the phone placed", [] { UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_PHONE_1, true); }, 16},
        {"a table placed", [] { UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_TABLE_1, true); }, 16},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Changes the shared game before the check; nothing is undone between steps.
        step.change();
        EXPECT_EQ(ProgrammUtils::GetCodingSpeed(), step.speed);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding

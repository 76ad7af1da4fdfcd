#pragma once

#include "App/Forward.h"
#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

// Applies an item's bonuses, one at a time in stored order. A bonus type that a rule does not
// handle stops it with std::out_of_range naming the type; the bonuses before it stay applied.
class BonusesUtils {
public:
    // Adds an active upgrade's limit bonuses to the three maxima; experience, coding speed and
    // popularity bonuses are passed over.
    static void ApplyUpgrade(
        std::int64_t& maxHealth, std::int64_t& maxFood, std::int64_t& maxEnergy, const Upgrades::Upgrade& upgrade);
    // Fits a part into a configuration: its coding bonus raises the bonus of its kind, hardware
    // bonuses add up (memory, disks) or replace the characteristic.
    static void ApplyPcUpgrade(PcUpgrades::PcConfig& config, const PcUpgrades::PcUpgrade& pcUpgrade);
    // Credits the food bar and experience for count portions.
    static void ApplyFoodBonuses(const Foods::Food& food, std::int64_t count);
    // Credits energy, health and experience for one use.
    static void ApplyRecreationBonuses(const Recreations::Recreation& recreation);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

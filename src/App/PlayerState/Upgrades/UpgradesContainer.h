#pragma once

#include "App/PlayerState/Upgrades/Upgrade.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// The upgrade catalogue: 56 rows, built on first use and never changed.
class UpgradesContainer {
public:
    // Throws std::runtime_error "Missing upgrade for type : " + the quoted member name for a
    // type without a row (NONE included).
    static const Upgrade& GetUpgrade(UpgradeType type);
    // Every upgrade, ascending by type.
    static const std::vector<const Upgrade*>& GetUpgrades();
    // The upgrades of the given types, ascending by type whatever the order given; a type
    // given twice comes back twice.
    static std::vector<const Upgrade*> GetUpgrades(const std::vector<UpgradeType>& types);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

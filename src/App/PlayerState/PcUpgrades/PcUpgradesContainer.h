#pragma once

#include "App/PlayerState/PcUpgrades/PcUpgrade.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// The eighteen computer parts, built on first use and never changed.
class PcUpgradesContainer {
public:
    // Throws std::runtime_error "Missing upgrade data for type : " + the quoted member name for
    // a type without a row (None included).
    static const PcUpgrade& GetPcUpgrade(PcUpgradeType type);
    // In the order given.
    static std::vector<const PcUpgrade*> GetPcUpgrades(const std::vector<PcUpgradeType>& types);
    // Every part, in table order.
    static const std::vector<const PcUpgrade*>& GetPcUpgrades();
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

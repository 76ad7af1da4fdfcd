#pragma once

#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"

#include <string>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// Names of a part's two stored flags: a prefix followed by the member name. The bought prefix
// has two underscores after "purchased"; saves depend on it. Made once per member.
class StaticPcTypeData {
public:
    static constexpr const char* PurchasedPrefPrefix = "purchased__pc_upgrade_type_";
    static constexpr const char* ActivePrefPrefix = "active_pc_upgrade_type_";

    static const std::string& GetPurchasedPrefKey(PcUpgradeType type);
    static const std::string& GetActivePrefKey(PcUpgradeType type);
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

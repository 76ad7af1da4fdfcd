#pragma once

#include "App/PlayerState/Upgrades/UpgradeType.h"

#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// Names of an upgrade's two stored flags: a prefix followed by the member name (never the number),
// made once per member.
class StaticUpgradeTypeData {
public:
    static constexpr const char* PurchasedPrefPrefix = "purchased_upgrade_type_";
    static constexpr const char* ActivePrefPrefix = "active_upgrade_type_";

    static const std::string& GetPurchasedPrefKey(UpgradeType type);
    static const std::string& GetActivePrefKey(UpgradeType type);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

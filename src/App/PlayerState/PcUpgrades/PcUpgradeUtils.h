#pragma once

#include "App/PlayerState/PcUpgrades/Pc.h"
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"

#include <optional>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// Rules over the computer parts' stored flags and the computer in use. Main thread only.
class PcUpgradeUtils {
public:
    static bool IsPcUpgradePurchased(PcUpgradeType type);
    static void SetPcUpgradePurchased(PcUpgradeType type, bool purchased);
    // The computer the part fits is bought, and so is the part it needs.
    static bool IsUnlockedForPurchase(const PcUpgrade& pcUpgrade);
    static bool IsPcUpgradeActive(PcUpgradeType type);
    // Parts do not touch the player's limits, so nothing is recomputed.
    static void SetPcUpgradeActive(PcUpgradeType type, bool active);
    // The computer the part fits is active, and so is the part it needs.
    static bool IsUnlockedForActivating(const PcUpgrade& pcUpgrade);

    // The newest active model; NONE while no computer is placed.
    static PcType GetPcType();
    // nullptr while no computer is placed.
    static const Pc* GetPc();
    // A fresh configuration of the computer in use with its fitted parts applied; parts fitted
    // to an older model do not count. Empty while no computer is placed.
    static std::optional<PcConfig> GetPcConfig();
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

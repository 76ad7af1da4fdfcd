#pragma once

#include "App/PlayerState/PcUpgrades/Pc.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// The four computer models, built on first use and never changed.
class PcsContainer {
public:
    // Throws std::runtime_error "Missing pc for type : " + the quoted member name for a type
    // without a row (NONE included).
    static const Pc& GetPc(PcType type);
    // The first model, PC_1 to PC_4, that the part fits; nullptr when none does.
    static const Pc* GetPc(PcUpgradeType pcUpgradeType);
    // The computer list of the shop and the room (31 entries): each model with its accessories
    // and parts, the laptops and the big monitor. A new list on every call.
    static std::vector<const Upgrades::PurchaseItem*> GetPcPurchasesList();
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

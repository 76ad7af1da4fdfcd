#pragma once

#include "App/PlayerState/PcUpgrades/PcConfig.h"
#include "App/PlayerState/PcUpgrades/PcType.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// A computer model: the upgrade that places it, its base configuration and the parts that fit
// it in fitting order.
class Pc {
public:
    Pc(PcType type, Upgrades::UpgradeType upgradeType, PcConfig config, std::vector<PcUpgradeType> pcUpgradeTypes);

    PcType Type() const { return type_; }
    Upgrades::UpgradeType UpgradeType() const { return upgradeType_; }
    // A new copy of the base configuration on every call.
    PcConfig Config() const { return config_; }
    const std::vector<PcUpgradeType>& PcUpgradeTypes() const { return pcUpgradeTypes_; }

private:
    PcType type_;
    Upgrades::UpgradeType upgradeType_;
    PcConfig config_;
    std::vector<PcUpgradeType> pcUpgradeTypes_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

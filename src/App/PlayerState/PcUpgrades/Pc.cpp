/*
 * Stores a computer model's data as given; the part list is taken by value and moved in, which
 * saves a second copy.
 */
#include "App/PlayerState/PcUpgrades/Pc.h"

#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

Pc::Pc(PcType type, Upgrades::UpgradeType upgradeType, PcConfig config, std::vector<PcUpgradeType> pcUpgradeTypes)
    : type_(type)
    , upgradeType_(upgradeType)
    , config_(config)
    , pcUpgradeTypes_(std::move(pcUpgradeTypes))
{
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

std::string StaticPcTypeData::GetPurchasedPrefKey(PcUpgradeType type)
{
    return PurchasedPrefPrefix + PcUpgradeTypeNames.NameOf(type);
}

std::string StaticPcTypeData::GetActivePrefKey(PcUpgradeType type)
{
    return ActivePrefPrefix + PcUpgradeTypeNames.NameOf(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

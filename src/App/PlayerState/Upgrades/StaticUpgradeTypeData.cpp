#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

std::string StaticUpgradeTypeData::GetPurchasedPrefKey(UpgradeType type)
{
    return PurchasedPrefPrefix + UpgradeTypeNames.NameOf(type);
}

std::string StaticUpgradeTypeData::GetActivePrefKey(UpgradeType type)
{
    return ActivePrefPrefix + UpgradeTypeNames.NameOf(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

/*
 * Supplies the store keys for an upgrade's bought and active flags, from one table per flag.
 */
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"

#include "Library/Utils/PrefixedNames.h"

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

const std::string& StaticUpgradeTypeData::GetPurchasedPrefKey(UpgradeType type)
{
    // ROOM1_LAMP_1 gives "purchased_upgrade_type_ROOM1_LAMP_1", so renaming a member loses its
    // saved flag.
    static const Library::Utils::PrefixedNames keys(PurchasedPrefPrefix, UpgradeTypeNames);
    return keys.Of(type);
}

const std::string& StaticUpgradeTypeData::GetActivePrefKey(UpgradeType type)
{
    static const Library::Utils::PrefixedNames keys(ActivePrefPrefix, UpgradeTypeNames);
    return keys.Of(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

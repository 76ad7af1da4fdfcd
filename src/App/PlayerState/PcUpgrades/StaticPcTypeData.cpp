/*
 * Turns a part's type into the name of its purchased or active flag, using two name tables that
 * are each made on first use.
 */
#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"

#include "Library/Utils/PrefixedNames.h"

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

const std::string& StaticPcTypeData::GetPurchasedPrefKey(PcUpgradeType type)
{
    // Ram1 gives "purchased__pc_upgrade_type_Ram1", so renaming a member would lose its saved
    // flag.
    static const Library::Utils::PrefixedNames keys(PurchasedPrefPrefix, PcUpgradeTypeNames);
    return keys.Of(type);
}

const std::string& StaticPcTypeData::GetActivePrefKey(PcUpgradeType type)
{
    static const Library::Utils::PrefixedNames keys(ActivePrefPrefix, PcUpgradeTypeNames);
    return keys.Of(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

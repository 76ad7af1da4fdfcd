/*
 * Builds a computer part as a purchase item and answers whether it can be bought or fitted. Those
 * states are asked of PcUpgradeUtils on each call, so the object caches none of them; only the
 * rule for adding up characteristics follows from the part's own kind.
 */
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"

#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"

#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

namespace {
constexpr const char* PartIconsFolder = "PcUpgrades/";
}

PcUpgrade::PcUpgrade(PcUpgrades::PcUpgradeType pcUpgradeType, int unlockLevel, std::string titleKey,
    std::string descriptionKey, std::string iconName, std::int64_t price1, std::int64_t price2,
    PcUpgrades::PcUpgradeType depencyUpgrade, std::vector<Bonus::Bonus> bonuses)
    : PurchaseItem(ItemKind, unlockLevel, std::move(titleKey), descriptionKey, descriptionKey, std::move(iconName),
        PartIconsFolder, price1, price2, std::move(bonuses))
    , pcUpgradeType_(pcUpgradeType)
    , depencyUpgrade_(depencyUpgrade)
{
}

bool PcUpgrade::Purchased() const
{
    return PcUpgradeUtils::IsPcUpgradePurchased(pcUpgradeType_);
}

bool PcUpgrade::Purchaseable() const
{
    return PcUpgradeUtils::IsUnlockedForPurchase(*this);
}

bool PcUpgrade::Activated() const
{
    return PcUpgradeUtils::IsPcUpgradeActive(pcUpgradeType_);
}

// The fitting rule is consulted only for a part that is already bought, as && stops at the first
// false.
bool PcUpgrade::Activable() const
{
    return PcUpgradeUtils::IsPcUpgradePurchased(pcUpgradeType_) && PcUpgradeUtils::IsUnlockedForActivating(*this);
}

bool PcUpgrade::SumUpChars() const
{
    const PcPartKind kind = KindOf(pcUpgradeType_);
    return kind == PcPartKind::Ram || kind == PcPartKind::Hdd;
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

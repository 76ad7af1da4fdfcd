/*
 * Connects a catalogue row to the player's progress. The row's data is fixed at construction,
 * while the four state queries pass its type to UpgradeUtils on each call, so one shared object
 * reflects every later purchase or placement.
 */
#include "App/PlayerState/Upgrades/Upgrade.h"

#include "App/PlayerState/Upgrades/UpgradeUtils.h"

#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

namespace {
constexpr const char* UpgradeIconsFolder = "Upgrades/";
}

// ItemKind goes to the base so that As can recognise the object as an Upgrade.
Upgrade::Upgrade(Upgrades::UpgradeType upgradeType, int unlockLevel, std::string titleKey,
    std::string unlockedDescriptionKey, std::string lockedDescriptionKey, std::string iconName, std::int64_t price1,
    std::int64_t price2, Upgrades::UpgradeType parentUpgradeType,
    std::vector<Upgrades::UpgradeType> depencyUpgradeTypes, std::vector<Bonus::Bonus> bonuses)
    : PurchaseItem(ItemKind, unlockLevel, std::move(titleKey), std::move(unlockedDescriptionKey),
        std::move(lockedDescriptionKey), std::move(iconName), UpgradeIconsFolder, price1, price2, std::move(bonuses))
    , upgradeType_(upgradeType)
    , parentUpgradeType_(parentUpgradeType)
    , depencyUpgradeTypes_(std::move(depencyUpgradeTypes))
{
}

bool Upgrade::Purchased() const
{
    return UpgradeUtils::IsUpgradePurchased(upgradeType_);
}

bool Upgrade::Purchaseable() const
{
    // Looks at dependencies only: neither the level nor an earlier purchase makes this false.
    return UpgradeUtils::IsUnlockedForPurchase(upgradeType_);
}

bool Upgrade::Activated() const
{
    return UpgradeUtils::IsUpgradeActive(upgradeType_);
}

bool Upgrade::Activable() const
{
    // Active dependencies are not enough: ROOM2_LAMP_2 must itself be bought, even when
    // ROOM2_TABLE_2 is already placed.
    return UpgradeUtils::IsUpgradePurchased(upgradeType_) && UpgradeUtils::IsUnlockedForActivating(upgradeType_);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

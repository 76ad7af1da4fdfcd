#pragma once

#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// A room, piece of furniture, device or award of the upgrade catalogue. Its bought and active
// state lives in the store and is read through UpgradeUtils.
class Upgrade final : public PurchaseItem {
public:
    static constexpr PurchaseKind ItemKind = PurchaseKind::Upgrade;

    Upgrade(Upgrades::UpgradeType upgradeType, int unlockLevel, std::string titleKey,
        std::string unlockedDescriptionKey, std::string lockedDescriptionKey, std::string iconName, std::int64_t price1,
        std::int64_t price2, Upgrades::UpgradeType parentUpgradeType,
        std::vector<Upgrades::UpgradeType> depencyUpgradeTypes, std::vector<Bonus::Bonus> bonuses);
    Upgrade(const Upgrade&) = default;
    Upgrade(Upgrade&&) = default;

    Upgrades::UpgradeType UpgradeType() const { return upgradeType_; }
    // NONE, or the computer an accessor belongs to: the accessory counts as bought and active
    // whenever its parent does.
    Upgrades::UpgradeType ParentUpgradeType() const { return parentUpgradeType_; }
    // Must all be bought before this can be bought, and all be active before it can be placed.
    const std::vector<Upgrades::UpgradeType>& DepencyUpgradeTypes() const { return depencyUpgradeTypes_; }

    bool Purchased() const override;
    bool Purchaseable() const override;
    bool Activated() const override;
    bool Activable() const override;

private:
    Upgrades::UpgradeType upgradeType_;
    Upgrades::UpgradeType parentUpgradeType_;
    std::vector<Upgrades::UpgradeType> depencyUpgradeTypes_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

#pragma once

#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// A computer part. Bought and then fitted, each on its own; its flags live in the store.
class PcUpgrade final : public Upgrades::PurchaseItem {
public:
    static constexpr Upgrades::PurchaseKind ItemKind = Upgrades::PurchaseKind::PcUpgrade;

    PcUpgrade(PcUpgrades::PcUpgradeType pcUpgradeType, int unlockLevel, std::string titleKey,
        std::string descriptionKey, std::string iconName, std::int64_t price1, std::int64_t price2,
        PcUpgrades::PcUpgradeType depencyUpgrade, std::vector<Bonus::Bonus> bonuses);
    PcUpgrade(const PcUpgrade&) = default;
    PcUpgrade(PcUpgrade&&) = default;

    PcUpgrades::PcUpgradeType PcUpgradeType() const { return pcUpgradeType_; }
    // The part that must be bought (and fitted) first; None when there is none.
    PcUpgrades::PcUpgradeType DepencyUpgrade() const { return depencyUpgrade_; }

    bool Purchased() const override;
    bool Purchaseable() const override;
    bool Activated() const override;
    bool Activable() const override;
    // Memory and disks add up; the other kinds replace.
    bool SumUpChars() const override;

private:
    PcUpgrades::PcUpgradeType pcUpgradeType_;
    PcUpgrades::PcUpgradeType depencyUpgrade_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

#pragma once

#include "App/PlayerState/Bonus/Bonus.h"
#include "App/PlayerState/Upgrades/PurchaseKind.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// Base of every catalogue item sold for in-game money: upgrades, computer parts, food and
// recreation. Items are built once with their catalogue and shared by reference; the virtual
// properties read the player's stored state each time they are asked. Each item carries its
// kind, so rules switch on Kind() and reach the kind's own fields through As.
class PurchaseItem {
public:
    virtual ~PurchaseItem() = default;

    PurchaseKind Kind() const { return kind_; }
    // The item as its kind's class (Upgrade, PcUpgrade, Food or Recreation, each naming its
    // kind as ItemKind); nullptr when it is of another kind.
    template <class Item> const Item* As() const
    {
        return kind_ == Item::ItemKind ? static_cast<const Item*>(this) : nullptr;
    }

    // The current level is at least UnlockLevel.
    bool UnlockedByLevel() const;
    virtual bool Purchased() const { return false; }
    virtual bool Purchaseable() const { return true; }
    virtual bool Activated() const { return false; }
    virtual bool Activable() const { return true; }
    // False for items owned in a count (food).
    virtual bool SingleItem() const { return true; }
    virtual std::int64_t Count() const { return Purchased() ? 1 : 0; }
    // Whether a list shows the bonuses with a leading "+", and whether a computer part's
    // characteristics add up instead of replacing.
    virtual bool SumUpChars() const { return true; }

    std::int64_t Price() const { return price1_ + price2_; }
    int UnlockLevel() const { return unlockLevel_; }
    const std::string& TitleKey() const { return titleKey_; }
    const std::string& UnlockedDescriptionKey() const { return unlockedDescriptionKey_; }
    const std::string& LockedDescriptionKey() const { return lockedDescriptionKey_; }
    const std::string& IconName() const { return iconName_; }
    const std::string& IconsFolder() const { return iconsFolder_; }
    const std::vector<Bonus::Bonus>& Bonuses() const { return bonuses_; }
    // The first bonus, in stored order, of any of the types; nullptr when there is none. Lists
    // show one bonus per group (Int; Health or MaxHealth; Food or MaxFood; Energy or MaxEnergy;
    // Popularity), and placing an item credits its first Int and first Popularity bonus.
    const Bonus::Bonus* FirstBonus(std::initializer_list<Bonus::BonusType> types) const;

protected:
    // The price is kept in two parts; only their sum is ever used.
    PurchaseItem(PurchaseKind kind, int unlockLevel, std::string titleKey, std::string unlockedDescriptionKey,
        std::string lockedDescriptionKey, std::string iconName, std::string iconsFolder, std::int64_t price1,
        std::int64_t price2, std::vector<Bonus::Bonus> bonuses);
    PurchaseItem(const PurchaseItem&) = default;
    PurchaseItem(PurchaseItem&&) = default;
    PurchaseItem& operator=(const PurchaseItem&) = delete;
    PurchaseItem& operator=(PurchaseItem&&) = delete;

private:
    PurchaseKind kind_;
    std::int64_t price1_;
    std::int64_t price2_;
    int unlockLevel_;
    std::string titleKey_;
    std::string unlockedDescriptionKey_;
    std::string lockedDescriptionKey_;
    std::string iconName_;
    std::string iconsFolder_;
    std::vector<Bonus::Bonus> bonuses_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

/*
 * Holds the data common to catalogue items and answers the two questions that need more than a
 * stored field: which bonus comes first, and whether the player's level is high enough.
 */
#include "App/PlayerState/Upgrades/PurchaseItem.h"

#include "App/Helpers/LevelsContainer.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

PurchaseItem::PurchaseItem(PurchaseKind kind, int unlockLevel, std::string titleKey, std::string unlockedDescriptionKey,
    std::string lockedDescriptionKey, std::string iconName, std::string iconsFolder, std::int64_t price1,
    std::int64_t price2, std::vector<Bonus::Bonus> bonuses)
    : kind_(kind)
    , price1_(price1)
    , price2_(price2)
    , unlockLevel_(unlockLevel)
    , titleKey_(std::move(titleKey))
    , unlockedDescriptionKey_(std::move(unlockedDescriptionKey))
    , lockedDescriptionKey_(std::move(lockedDescriptionKey))
    , iconName_(std::move(iconName))
    , iconsFolder_(std::move(iconsFolder))
    , bonuses_(std::move(bonuses))
{
}

const Bonus::Bonus* PurchaseItem::FirstBonus(std::initializer_list<Bonus::BonusType> types) const
{
    // Stored order decides, not the order of types: asking ROOM1_TABLE_1 for MaxEnergy or Int
    // gives its Int bonus. The pointer refers into this item and must not outlive it.
    for (const Bonus::Bonus& bonus : bonuses_) {
        if (std::find(types.begin(), types.end(), bonus.Type) != types.end()) {
            return &bonus;
        }
    }
    return nullptr;
}

bool PurchaseItem::UnlockedByLevel() const
{
    return Helpers::LevelsContainer::GetCurrentLevel().Number() >= unlockLevel_;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

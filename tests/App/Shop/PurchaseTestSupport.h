#pragma once

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"

#include <cstdint>
#include <initializer_list>

namespace Quorvane::Kestravon::Testing {

// The player's state for purchase cases, written straight into the store of the running game.
inline void SetLevel(int level)
{
    App::DevContext::DevDataHelper().SetLong(App::PlayerState::PlayerStateContainer::ExpPrefName,
        App::Helpers::LevelsContainer::GetLevels().at(level).Exp());
}

inline void BuyUpgrades(std::initializer_list<App::PlayerState::Upgrades::UpgradeType> types)
{
    for (auto type : types) {
        App::PlayerState::Upgrades::UpgradeUtils::SetUpgradePurchased(type, true);
    }
}

inline void PlaceUpgrades(std::initializer_list<App::PlayerState::Upgrades::UpgradeType> types)
{
    for (auto type : types) {
        App::PlayerState::Upgrades::UpgradeUtils::SetUpgradePurchased(type, true);
        App::PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(type, true);
    }
}

// What the room progression offers before the first listening badge, bought, so that the badge's
// event is the one it waits for.
inline void BuyUpToTheFirstBadge()
{
    using enum App::PlayerState::Upgrades::UpgradeType;
    BuyUpgrades({ROOM1_BOOKCASE_1, ROOM1_PHONE_1, ROOM1_FRIDGE_1, ROOM1_BOOKS_1, ROOM1_FLOPPY});
}

} // namespace Quorvane::Kestravon::Testing

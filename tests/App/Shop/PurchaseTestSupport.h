#pragma once

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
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

inline void SetCash(std::int64_t cash)
{
    App::DevContext::DevDataHelper().SetLong(App::PlayerState::PlayerStateContainer::CashMoneyPrefName, cash);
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

} // namespace Quorvane::Kestravon::Testing

#pragma once

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/PlayerStateContainer.h"

#include <cstdint>

namespace Quorvane::Kestravon::Testing {

// Stores the bars of a player at the maxima of a new game (100, 20 and 10 displayed points).
inline void SetBars(App::Data::DevDataHelper& store, std::int64_t health, std::int64_t food, std::int64_t energy)
{
    store.SetLong(App::PlayerState::PlayerStateContainer::MaxHealthPrefName, 100000);
    store.SetLong(App::PlayerState::PlayerStateContainer::MaxFoodPrefName, 20000);
    store.SetLong(App::PlayerState::PlayerStateContainer::MaxEnergyPrefName, 10000);
    store.SetLong(App::PlayerState::PlayerStateContainer::HealthPrefName, health);
    store.SetLong(App::PlayerState::PlayerStateContainer::FoodPrefName, food);
    store.SetLong(App::PlayerState::PlayerStateContainer::EnergyPrefName, energy);
}

// Stores the cash of the running game's player.
inline void SetCash(std::int64_t cash)
{
    App::DevContext::DevDataHelper().SetLong(App::PlayerState::PlayerStateContainer::CashMoneyPrefName, cash);
}

} // namespace Quorvane::Kestravon::Testing

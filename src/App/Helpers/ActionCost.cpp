/*
 * Charges the player for one action in PlayerStateContainer, with health as a second price once
 * energy is used up.
 */
#include "App/Helpers/ActionCost.h"

#include "App/AppConstants.h"
#include "App/PlayerState/PlayerStateContainer.h"

namespace Quorvane::Kestravon::App::Helpers {

using PlayerState::PlayerStateContainer;

void ActionCost::TakeEnergy()
{
    PlayerStateContainer::AddEnergy(-AppConstants::EnergyPerAction);
}

void ActionCost::TakeEnergyOrHealth()
{
    TakeEnergy();
    // Read after the charge, so an action that takes the last energy costs health too.
    if (PlayerStateContainer::GetEnergy() == 0) {
        PlayerStateContainer::AddHealth(-AppConstants::EnergyPerAction);
    }
}

} // namespace Quorvane::Kestravon::App::Helpers

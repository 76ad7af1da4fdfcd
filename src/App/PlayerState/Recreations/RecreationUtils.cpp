/*
 * Applies a recreation's bonuses and prices a hospital stay, keeping no state of its own.
 */
#include "App/PlayerState/Recreations/RecreationUtils.h"

#include "App/PlayerState/Bonus/BonusesUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

void RecreationUtils::UseRecreation(const Recreation& recreation)
{
    Bonus::BonusesUtils::ApplyRecreationBonuses(recreation);
}

std::int64_t RecreationUtils::GetHospitalizePrice()
{
    const Recreation& hospital = RecreationsContainer::GetRecreation(RecreationType::Hospital);
    if (hospital.UnlockedByLevel()) {
        return hospital.Price();
    }
    // Integer division drops the half: cash of 101 costs 50, and a player with no cash pays
    // nothing.
    return PlayerStateContainer::GetCashMoney() / 2;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations

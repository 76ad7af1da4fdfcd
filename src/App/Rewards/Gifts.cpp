/*
 * Pays out rewards by adding to the player state, and looks up the best sale among the player's
 * applications. It keeps no state and notifies no one, so callers broadcast the change themselves.
 */
#include "App/Rewards/Gifts.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/PlayerStateContainer.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Rewards {

using PlayerState::PlayerStateContainer;

void Gifts::GiveVideoMoney()
{
    PlayerStateContainer::AddCashMoney(VideoMoney);
}

void Gifts::RestoreBars()
{
    // Adding the whole maximum fills even an empty bar.
    PlayerStateContainer::AddEnergy(PlayerStateContainer::GetMaxEnergy());
    PlayerStateContainer::AddFood(PlayerStateContainer::GetMaxFood());
    PlayerStateContainer::AddHealth(PlayerStateContainer::GetMaxHealth());
}

std::int64_t Gifts::BestSalePrice()
{
    std::int64_t best = 0;
    for (auto app : DevContext::DevDataHelper().GetApps()) {
        // An application counts once it has sold and its checked progress has reached its size.
        if (app.Sold > 0 && app.GetCheckedProgress() >= app.GetSize()) {
            best = std::max(best, app.SellPrice);
        }
    }
    return best;
}

void Gifts::GiveFlyMoney(std::int64_t bestSalePrice)
{
    // A best sale of 300 pays 1500.
    PlayerStateContainer::AddCashMoney(FlyPriceFactor * bestSalePrice);
}

void Gifts::GiveShareReward()
{
    PlayerStateContainer::AddCashMoney(ShareReward);
}

} // namespace Quorvane::Kestravon::App::Rewards

/*
 * Maps an opening purchase list to the tutorial step it may start, and maps a step back to the
 * item it points at. StepFor goes from scene and list kind to a step, and ItemOf goes from a step
 * to the item whose row gets highlighted. Both switches must stay in line, because a step that
 * StepFor returns without a case in ItemOf would yield no item.
 */
#include "App/Shop/PurchaseListHelp.h"

#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

namespace Quorvane::Kestravon::App::Shop {

using Help::HelpType;
using Help::HelpUtils;
using PlayerState::Foods::FoodType;

std::optional<HelpType> PurchaseListHelp::StepFor(PurchaseSceneType scene, PurchaseItemsType kind)
{
    if (scene == PurchaseSceneType::Shop) {
        return kind == PurchaseItemsType::Food ? std::optional(HelpType::HELP_26_SHOP_BUY_FOOD) : std::nullopt;
    }
    switch (kind) {
    case PurchaseItemsType::Upgrade:
        return HelpType::HELP_04_ROOM_APPLY_TABLE;
    case PurchaseItemsType::PcUpgrade:
        return HelpType::HELP_06_ROOM_APPLY_PC;
    case PurchaseItemsType::Food:
        // Eating is offered only after step 32 was shown and while Food1 is in stock, the same
        // food ItemOf returns for step 34, so the step never points at a food the player has run
        // out of.
        if (HelpUtils::IsHelpShown(HelpType::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD)
            && PlayerState::Foods::FoodUtils::HasFood(FoodType::Food1)) {
            return HelpType::HELP_34_ROOM_EAT;
        }
        return std::nullopt;
    case PurchaseItemsType::Rest:
        if (HelpUtils::IsHelpShown(HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION)) {
            return HelpType::HELP_37_ROOM_USE_RECREATIONS;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The pointer refers to an object held by its container, so the caller must not delete it.
const PlayerState::Upgrades::PurchaseItem* PurchaseListHelp::ItemOf(HelpType step)
{
    using PlayerState::Upgrades::UpgradeType;
    switch (step) {
    case HelpType::HELP_04_ROOM_APPLY_TABLE:
        return &PlayerState::Upgrades::UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_TABLE_1);
    case HelpType::HELP_06_ROOM_APPLY_PC:
        return &PlayerState::Upgrades::UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_PC_1);
    // Buying in the shop and eating in the room point at the same food.
    case HelpType::HELP_26_SHOP_BUY_FOOD:
    case HelpType::HELP_34_ROOM_EAT:
        return &PlayerState::Foods::FoodsContainer::GetFood(FoodType::Food1);
    case HelpType::HELP_37_ROOM_USE_RECREATIONS:
        return &PlayerState::Recreations::RecreationsContainer::GetRecreation(
            PlayerState::Recreations::RecreationType::Sleep);
    default:
        return nullptr;
    }
}

} // namespace Quorvane::Kestravon::App::Shop

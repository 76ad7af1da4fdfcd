/*
 * Decides whether a purchase list may act on an item, and carries the action out. CheckShop and
 * CheckRoom only read state and return the first refusal that applies. MakeShopAction and
 * MakeRoomAction change the player's state and broadcast the change so that listeners can refresh.
 * The actions do not repeat those checks, so a caller runs the matching check first; only a meal
 * and a recreation are tested again inside the room action.
 */
#include "App/Shop/PurchaseRules.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"
#include "App/Helpers/ActionCost.h"
#include "App/PlayerState/Bonus/BonusType.h"
#include "App/PlayerState/Foods/Food.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/Recreation.h"
#include "App/PlayerState/Recreations/RecreationUtils.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Messenger.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Shop {

namespace {

using ConfCompetitions::Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;
using PlayerState::Bonus::BonusType;
using PlayerState::Foods::Food;
using PlayerState::PcUpgrades::PcUpgrade;
using PlayerState::PcUpgrades::PcUpgradeUtils;
using PlayerState::Recreations::Recreation;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::PurchaseKind;
using PlayerState::Upgrades::Upgrade;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

// Food counts as full above this share rather than at exactly 1: at 0.995 a meal is refused, at
// 0.98 it goes ahead.
constexpr float FullFoodPercent = 0.99f;

void StateChanged()
{
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

// The first dependency, ascending by value, that fails the test; NONE when every one passes.
UpgradeType FirstDependency(const Upgrade& upgrade, const std::function<bool(UpgradeType)>& passes)
{
    // Sorting makes the reported dependency independent of the order in which the upgrade lists
    // them: if those with values 7 and 3 both fail, 3 is returned.
    auto dependencies = upgrade.DepencyUpgradeTypes();
    std::sort(dependencies.begin(), dependencies.end());
    for (UpgradeType dependency : dependencies) {
        if (!passes(dependency)) {
            return dependency;
        }
    }
    return UpgradeType::NONE;
}

// The message for a missing dependency: an award names the kind of event that grants it.
std::string DependencyMessage(UpgradeType dependency, const char* prefix)
{
    const std::string start = prefix;
    if (const auto* event = ConfCompetitions::ReqConfCompetitionContainer::Get(dependency)) {
        // Medal and cup events share one key, and other event types use the conference key. With
        // the prefix "shop_", a cup event gives "shop_blocked_by_competition".
        const bool competition = event->Type() == ConfCompetitionType::MedalCompetition
            || event->Type() == ConfCompetitionType::CupCompetition;
        return start + (competition ? "blocked_by_competition" : "blocked_by_conf");
    }
    return start + "blocked_by_depency";
}

// Passes the value of the item's first bonus of this type to the given adder; an item without such
// a bonus credits nothing.
void CreditFirstBonus(const PurchaseItem& item, BonusType type, std::int64_t (*add)(std::int64_t))
{
    if (const auto* bonus = item.FirstBonus({type})) {
        add(bonus->Value);
    }
}

void SendRoomAchievement(UpgradeType type)
{
    // Without a services helper the achievement is skipped and the room action carries on; it is
    // not kept for later.
    auto* services = Library::Common::Context::ServicesHelper();
    if (services == nullptr) {
        return;
    }
    if (type == UpgradeType::ROOM2) {
        services->SendAchiev(AppConstants::AchievementNewApartment());
    } else if (type == UpgradeType::ROOM3) {
        services->SendAchiev(AppConstants::AchievementMoveToBarcelona());
    }
}

} // namespace

Refusal PurchaseRules::NotEnoughMoney()
{
    // Debt gets its own wording: cash of -1 uses the "less_zero" keys, while cash of 0 uses the
    // ordinary ones.
    if (PlayerStateContainer::GetCashMoney() < 0) {
        return {"no_enough_money_title_less_zero", "no_enough_money_message_less_zero"};
    }
    return {"no_enough_money_title", "no_enough_money_message"};
}

// The order of the tests decides which message the player sees: level first, then dependencies,
// then ownership, and money last. An item that is both locked by level and too expensive is
// reported as locked.
std::optional<Refusal> PurchaseRules::CheckShop(const PurchaseItem& item)
{
    if (!item.UnlockedByLevel()) {
        return Refusal {"shop_blocked_title", "shop_blocked_by_level_message"};
    }
    if (!item.Purchaseable()) {
        const auto* upgrade = item.As<Upgrade>();
        // Only upgrades have dependencies to search. For other items NONE is passed on, and the
        // message is chosen from that.
        const UpgradeType missing = upgrade == nullptr
            ? UpgradeType::NONE
            : FirstDependency(*upgrade, [](UpgradeType type) { return UpgradeUtils::IsUpgradePurchased(type); });
        return Refusal {"shop_blocked_title", DependencyMessage(missing, "shop_")};
    }
    if (item.Purchased()) {
        return Refusal {"shop_purchased_title", "shop_purchased_message"};
    }
    // The comparison is strict: for a price of 100, cash of 100 is refused and 101 passes. A price
    // of zero or less skips the cash test, so a free item is available even in debt.
    if (item.Price() <= 0 || PlayerStateContainer::GetCashMoney() > item.Price()) {
        return std::nullopt;
    }
    return NotEnoughMoney();
}

std::optional<Refusal> PurchaseRules::CheckRoom(const PurchaseItem& item)
{
    if (!item.UnlockedByLevel()) {
        return Refusal {"room_blocked_title", "room_blocked_by_level_message"};
    }
    // An activable item is settled here, so the tests below only find the reason why an item
    // cannot be activated.
    if (item.Activable()) {
        if (item.Activated()) {
            return Refusal {"room_activated_title", "room_activated_message"};
        }
        return std::nullopt;
    }
    if (!item.Purchased()) {
        return Refusal {"room_blocked_title", "room_blocked_not_purchased"};
    }
    if (item.Kind() == PurchaseKind::PcUpgrade) {
        // The refusal has empty keys, so it is silent: the item is still refused, but no message
        // is shown.
        return Refusal {};
    }
    const auto* upgrade = item.As<Upgrade>();
    // The room looks for a dependency that is not active, where the shop looks for one that is not
    // purchased. An upgrade that was bought but not placed therefore still blocks here.
    const UpgradeType missing = upgrade == nullptr
        ? UpgradeType::NONE
        : FirstDependency(*upgrade, [](UpgradeType type) { return UpgradeUtils::IsUpgradeActive(type); });
    return Refusal {"room_blocked_title", DependencyMessage(missing, "room_")};
}

void PurchaseRules::MakeShopAction(const PurchaseItem& item)
{
    // Rest and treatment are paid for when used, never bought.
    if (item.Kind() == PurchaseKind::Recreation) {
        throw std::invalid_argument("No PurchaseItem subtype 'Recreation' processed for Shop");
    }
    // Energy is taken and announced before the payment, and the second broadcast below reports the
    // cash and the new item together.
    Helpers::ActionCost::TakeEnergy();
    StateChanged();
    // The price is negated because the payment is an addition: a price of 250 adds -250.
    PlayerStateContainer::AddCashMoney(-item.Price());
    switch (item.Kind()) {
    case PurchaseKind::Upgrade:
        UpgradeUtils::SetUpgradePurchased(static_cast<const Upgrade&>(item).UpgradeType(), true);
        break;
    case PurchaseKind::Food:
        PlayerState::Foods::FoodUtils::BuyFood(static_cast<const Food&>(item), 1);
        break;
    case PurchaseKind::PcUpgrade:
        PcUpgradeUtils::SetPcUpgradePurchased(static_cast<const PcUpgrade&>(item).PcUpgradeType(), true);
        break;
    // This case cannot be reached, since recreations throw above; it keeps the switch complete for
    // the four kinds.
    case PurchaseKind::Recreation:
        break;
    }
    StateChanged();
}

std::optional<Refusal> PurchaseRules::MakeRoomAction(const PurchaseItem& item)
{
    Helpers::ActionCost::TakeEnergy();
    StateChanged();
    switch (item.Kind()) {
    case PurchaseKind::Upgrade: {
        const auto& upgrade = static_cast<const Upgrade&>(item);
        UpgradeUtils::SetUpgradeActive(upgrade.UpgradeType(), true);
        Library::Common::Context::PlaySound("fx_rest2");
        // Placing an upgrade credits at most one Int bonus, as experience, and one Popularity
        // bonus. A computer part below credits only the Int bonus.
        CreditFirstBonus(item, BonusType::Int, &PlayerStateContainer::AddExp);
        CreditFirstBonus(item, BonusType::Popularity, &PlayerStateContainer::AddPopularity);
        SendRoomAchievement(upgrade.UpgradeType());
        return std::nullopt;
    }
    case PurchaseKind::PcUpgrade:
        PcUpgradeUtils::SetPcUpgradeActive(static_cast<const PcUpgrade&>(item).PcUpgradeType(), true);
        Library::Common::Context::PlaySound("fx_rest2");
        CreditFirstBonus(item, BonusType::Int, &PlayerStateContainer::AddExp);
        return std::nullopt;
    case PurchaseKind::Food:
        // The food level is tested before ConsumeFood, so a refused meal leaves the portion in
        // stock.
        if (PlayerStateContainer::GetFoodPercent() > FullFoodPercent) {
            return Refusal {"room_food_full_title", "room_food_full_message"};
        }
        PlayerState::Foods::FoodUtils::ConsumeFood(static_cast<const Food&>(item), 1);
        StateChanged();
        Library::Common::Context::PlaySound("fx_eat");
        return std::nullopt;
    case PurchaseKind::Recreation:
        // The same strict cash rule as in CheckShop, tested here because a recreation is paid for
        // at each use. Returning before the payment leaves the cash untouched.
        if (item.Price() > 0 && PlayerStateContainer::GetCashMoney() <= item.Price()) {
            return NotEnoughMoney();
        }
        PlayerStateContainer::AddCashMoney(-item.Price());
        PlayerState::Recreations::RecreationUtils::UseRecreation(static_cast<const Recreation&>(item));
        StateChanged();
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Quorvane::Kestravon::App::Shop

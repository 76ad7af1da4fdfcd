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
using PlayerState::Upgrades::Upgrade;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

constexpr float FullFoodPercent = 0.99f;

void StateChanged()
{
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

// The first dependency, ascending by value, that fails the test; NONE when every one passes.
UpgradeType FirstDependency(const Upgrade& upgrade, const std::function<bool(UpgradeType)>& passes)
{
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
        const bool competition = event->Type() == ConfCompetitionType::MedalCompetition
            || event->Type() == ConfCompetitionType::CupCompetition;
        return start + (competition ? "blocked_by_competition" : "blocked_by_conf");
    }
    return start + "blocked_by_depency";
}

void RequireHandledKind(const PurchaseItem& item, bool handled, PurchaseSceneType mode)
{
    if (!handled) {
        throw std::invalid_argument("No PurchaseItem subtype '" + PurchaseRules::KindName(item) + "' processed for "
            + PurchaseSceneTypeNames.NameOf(mode));
    }
}

void CreditFirstBonus(const PurchaseItem& item, BonusType type, std::int64_t (*add)(std::int64_t))
{
    if (const auto* bonus = item.FirstBonus({type})) {
        add(bonus->Value);
    }
}

void SendRoomAchievement(UpgradeType type)
{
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

std::string PurchaseRules::KindName(const PurchaseItem& item)
{
    if (dynamic_cast<const Upgrade*>(&item) != nullptr) {
        return "Upgrade";
    }
    if (dynamic_cast<const PcUpgrade*>(&item) != nullptr) {
        return "PcUpgrade";
    }
    if (dynamic_cast<const Food*>(&item) != nullptr) {
        return "Food";
    }
    if (dynamic_cast<const Recreation*>(&item) != nullptr) {
        return "Recreation";
    }
    return "PurchaseItem";
}

Refusal PurchaseRules::NotEnoughMoney()
{
    if (PlayerStateContainer::GetCashMoney() < 0) {
        return {"no_enough_money_title_less_zero", "no_enough_money_message_less_zero"};
    }
    return {"no_enough_money_title", "no_enough_money_message"};
}

std::optional<Refusal> PurchaseRules::CheckShop(const PurchaseItem& item)
{
    if (!item.UnlockedByLevel()) {
        return Refusal {"shop_blocked_title", "shop_blocked_by_level_message"};
    }
    if (!item.Purchaseable()) {
        const auto* upgrade = dynamic_cast<const Upgrade*>(&item);
        const UpgradeType missing = upgrade == nullptr
            ? UpgradeType::NONE
            : FirstDependency(*upgrade, [](UpgradeType type) { return UpgradeUtils::IsUpgradePurchased(type); });
        return Refusal {"shop_blocked_title", DependencyMessage(missing, "shop_")};
    }
    if (item.Purchased()) {
        return Refusal {"shop_purchased_title", "shop_purchased_message"};
    }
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
    if (item.Activable()) {
        if (item.Activated()) {
            return Refusal {"room_activated_title", "room_activated_message"};
        }
        return std::nullopt;
    }
    if (!item.Purchased()) {
        return Refusal {"room_blocked_title", "room_blocked_not_purchased"};
    }
    if (dynamic_cast<const PcUpgrade*>(&item) != nullptr) {
        return Refusal {};
    }
    const auto* upgrade = dynamic_cast<const Upgrade*>(&item);
    const UpgradeType missing = upgrade == nullptr
        ? UpgradeType::NONE
        : FirstDependency(*upgrade, [](UpgradeType type) { return UpgradeUtils::IsUpgradeActive(type); });
    return Refusal {"room_blocked_title", DependencyMessage(missing, "room_")};
}

void PurchaseRules::MakeShopAction(const PurchaseItem& item)
{
    const auto* upgrade = dynamic_cast<const Upgrade*>(&item);
    const auto* food = dynamic_cast<const Food*>(&item);
    const auto* part = dynamic_cast<const PcUpgrade*>(&item);
    RequireHandledKind(item, upgrade != nullptr || food != nullptr || part != nullptr, PurchaseSceneType::Shop);

    Helpers::ActionCost::TakeEnergy();
    StateChanged();
    PlayerStateContainer::AddCashMoney(-item.Price());
    if (upgrade != nullptr) {
        UpgradeUtils::SetUpgradePurchased(upgrade->UpgradeType(), true);
    } else if (food != nullptr) {
        PlayerState::Foods::FoodUtils::BuyFood(*food, 1);
    } else {
        PcUpgradeUtils::SetPcUpgradePurchased(part->PcUpgradeType(), true);
    }
    StateChanged();
}

std::optional<Refusal> PurchaseRules::MakeRoomAction(const PurchaseItem& item)
{
    const auto* upgrade = dynamic_cast<const Upgrade*>(&item);
    const auto* food = dynamic_cast<const Food*>(&item);
    const auto* part = dynamic_cast<const PcUpgrade*>(&item);
    const auto* recreation = dynamic_cast<const Recreation*>(&item);
    RequireHandledKind(item, upgrade != nullptr || food != nullptr || part != nullptr || recreation != nullptr,
        PurchaseSceneType::Room);

    Helpers::ActionCost::TakeEnergy();
    StateChanged();
    if (upgrade != nullptr) {
        UpgradeUtils::SetUpgradeActive(upgrade->UpgradeType(), true);
        Library::Common::Context::PlaySound("fx_rest2");
        CreditFirstBonus(item, BonusType::Int, &PlayerStateContainer::AddExp);
        CreditFirstBonus(item, BonusType::Popularity, &PlayerStateContainer::AddPopularity);
        SendRoomAchievement(upgrade->UpgradeType());
        return std::nullopt;
    }
    if (part != nullptr) {
        PcUpgradeUtils::SetPcUpgradeActive(part->PcUpgradeType(), true);
        Library::Common::Context::PlaySound("fx_rest2");
        CreditFirstBonus(item, BonusType::Int, &PlayerStateContainer::AddExp);
        return std::nullopt;
    }
    if (food != nullptr) {
        if (PlayerStateContainer::GetFoodPercent() > FullFoodPercent) {
            return Refusal {"room_food_full_title", "room_food_full_message"};
        }
        PlayerState::Foods::FoodUtils::ConsumeFood(*food, 1);
        StateChanged();
        Library::Common::Context::PlaySound("fx_eat");
        return std::nullopt;
    }
    if (item.Price() > 0 && PlayerStateContainer::GetCashMoney() <= item.Price()) {
        return NotEnoughMoney();
    }
    PlayerStateContainer::AddCashMoney(-item.Price());
    PlayerState::Recreations::RecreationUtils::UseRecreation(*recreation);
    StateChanged();
    return std::nullopt;
}

} // namespace Quorvane::Kestravon::App::Shop

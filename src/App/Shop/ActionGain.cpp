#include "App/Shop/ActionGain.h"

#include "App/PlayerState/Bonus/BonusType.h"
#include "Library/L10n/TextHelper.h"

#include <utility>

namespace Quorvane::Kestravon::App::Shop {

namespace {

using PlayerState::Bonus::BonusType;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::PurchaseKind;

// The bar gains first, then what the career gains.
constexpr std::pair<BonusType, const char*> GainKeys[] {
    {BonusType::Food, "gain_food"},
    {BonusType::Energy, "gain_energy"},
    {BonusType::Health, "gain_health"},
    {BonusType::Int, "gain_exp"},
    {BonusType::Popularity, "gain_popularity"},
};

void AddFirst(std::vector<ActionGain>& gains, const PurchaseItem& item, BonusType type, const char* key)
{
    if (const auto* bonus = item.FirstBonus({type}); bonus != nullptr && bonus->GetDisplayValue() > 0) {
        gains.push_back({key, {bonus->GetDisplayValue()}});
    }
}

} // namespace

std::vector<ActionGain> ActionGain::Of(const PurchaseItem& item, PurchaseSceneType mode)
{
    if (mode == PurchaseSceneType::Shop) {
        return {{"gain_item", {Library::L10n::TextHelper::GetText(item.TitleKey())}}};
    }
    std::vector<ActionGain> gains;
    for (const auto& [type, key] : GainKeys) {
        // Placing pays the experience and the popularity of an upgrade, fitting the experience
        // of a part; a meal or a recreation gives all it lists.
        const bool paid = item.Kind() == PurchaseKind::Food || item.Kind() == PurchaseKind::Recreation
            || type == BonusType::Int || (type == BonusType::Popularity && item.Kind() == PurchaseKind::Upgrade);
        if (paid) {
            AddFirst(gains, item, type, key);
        }
    }
    return gains;
}

} // namespace Quorvane::Kestravon::App::Shop

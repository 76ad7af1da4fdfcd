#pragma once

#include "App/PlayerState/Upgrades/PurchaseItem.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Testing {

// Sums over a whole catalogue, compared with the sums of the published tables: a wrong price,
// level or bonus value in any row shows up without restating every row.
struct CatalogueTotals {
    std::int64_t Prices = 0;
    std::int64_t UnlockLevels = 0;
    std::map<std::string, std::int64_t> BonusValues;

    template <typename Item> static CatalogueTotals Of(const std::vector<const Item*>& items)
    {
        CatalogueTotals totals;
        for (const Upgrades::PurchaseItem* item : items) {
            totals.Prices += item->Price();
            totals.UnlockLevels += item->UnlockLevel();
            for (const Bonus::Bonus& bonus : item->Bonuses()) {
                totals.BonusValues[Bonus::BonusTypeNames.NameOf(bonus.Type)] += bonus.Value;
            }
        }
        return totals;
    }
};

} // namespace Quorvane::Kestravon::App::PlayerState::Testing

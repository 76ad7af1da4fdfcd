/*
 * Builds a recreation by handing its data to the purchase item base and keeping only the type
 * itself.
 */
#include "App/PlayerState/Recreations/Recreation.h"

#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

namespace {
constexpr const char* RecreationIconsFolder = "Recreation/";
}

// descriptionKey fills two base parameters, so it is copied for both; moving it into one could
// leave the other empty.
Recreation::Recreation(RecreationType type, int unlockLevel, std::string titleKey, std::string descriptionKey,
    std::string iconName, std::int64_t price1, std::int64_t price2, std::vector<Bonus::Bonus> bonuses)
    : PurchaseItem(ItemKind, unlockLevel, std::move(titleKey), descriptionKey, descriptionKey, std::move(iconName),
        RecreationIconsFolder, price1, price2, std::move(bonuses))
    , type_(type)
{
}

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations

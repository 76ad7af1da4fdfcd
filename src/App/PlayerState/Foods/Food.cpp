/*
 * Builds a food as a purchase item and answers questions about held portions from the stored count
 * through FoodUtils, so a Food object itself holds no changing state.
 */
#include "App/PlayerState/Foods/Food.h"

#include "App/PlayerState/Foods/FoodUtils.h"

#include <utility>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

namespace {
constexpr const char* FoodIconsFolder = "Food/";
}

// descriptionKey fills two base parameters, so it is copied while the other strings are moved.
Food::Food(Foods::FoodType foodType, int unlockLevel, std::string titleKey, std::string descriptionKey,
    std::string iconName, std::int64_t price1, std::int64_t price2, std::vector<Bonus::Bonus> bonuses)
    : PurchaseItem(ItemKind, unlockLevel, std::move(titleKey), descriptionKey, descriptionKey, std::move(iconName),
        FoodIconsFolder, price1, price2, std::move(bonuses))
    , foodType_(foodType)
{
}

bool Food::Activable() const
{
    return FoodUtils::HasFood(foodType_);
}

std::int64_t Food::Count() const
{
    return FoodUtils::GetFoodCount(foodType_);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

#include "App/PlayerState/Foods/StaticFoodTypeData.h"

namespace Quorvane::Kestravon::App::PlayerState::Foods {

std::string StaticFoodTypeData::GetCountPrefKey(FoodType type)
{
    return PrefPrefix + FoodTypeNames.NameOf(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

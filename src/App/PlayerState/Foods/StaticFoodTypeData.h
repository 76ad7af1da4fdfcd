#pragma once

#include "App/PlayerState/Foods/FoodType.h"

#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

// Name of the stored portion count of a food: the prefix followed by the member name, made once
// per member.
class StaticFoodTypeData {
public:
    static constexpr const char* PrefPrefix = "food_type_";

    static const std::string& GetCountPrefKey(FoodType type);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

#pragma once

#include "App/PlayerState/Foods/Food.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

// The portions of food the player holds. Main thread only.
class FoodUtils {
public:
    static std::int64_t GetFoodCount(const Food& food);
    static std::int64_t GetFoodCount(FoodType type);
    static bool HasFood(const Food& food);
    static bool HasFood(FoodType type);
    // Adds portions; paying is the caller's task. Throws std::invalid_argument for a negative
    // count, storing nothing.
    static void BuyFood(const Food& food, std::int64_t count);
    // Removes portions, credits their food and experience and announces the change. Throws
    // std::invalid_argument, changing nothing, for a negative count or more portions than held.
    static void ConsumeFood(const Food& food, std::int64_t count);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

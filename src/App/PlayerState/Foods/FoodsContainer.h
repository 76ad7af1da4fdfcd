#pragma once

#include "App/PlayerState/Foods/Food.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

// The ten foods, built on first use and never changed.
class FoodsContainer {
public:
    // Throws std::runtime_error "Missing food for type : " + the quoted member name for a type
    // without a row.
    static const Food& GetFood(FoodType type);
    // Table order.
    static const std::vector<const Food*>& GetAllFoods();
    // The foods of which a portion is held right now, table order; ask again after a change.
    static std::vector<const Food*> GetActivableFoods();
};

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

/*
 * Holds the food table and looks foods up in it. The table is a function-local static, built by
 * the first call that needs it, and callers get references or pointers to its rows, not copies.
 * The list of all foods is likewise made once, while the list of held foods is put together from
 * the stored counts on each call.
 */
#include "App/PlayerState/Foods/FoodsContainer.h"

#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

namespace {

using B = Bonus::BonusType;
using F = FoodType;

// Keys and icon follow the food's number: "food4_title", "food4_description", "food_4".
Food Row(FoodType type, int unlockLevel, std::int64_t price1, std::int64_t price2, std::int64_t food, std::int64_t exp)
{
    // The enum counts from 0 and the names from 1: Food4 has the value 3 and gives "4".
    const std::string number = std::to_string(static_cast<int>(type) + 1);
    return Food(type, unlockLevel, "food" + number + "_title", "food" + number + "_description", "food_" + number,
        price1, price2, {{B::Food, food}, {B::Int, exp}});
}

// Food, unlock level, price in its two parts, food bar gain (thousandths), experience.
// clang-format off
    const std::vector<Food>& Catalogue()
    {
        // Food6, for example, opens at level 12, costs 93 and 132 and gives 50000 thousandths,
        // that is 50 on the food bar, with 300 experience. The initialiser list copies its rows
        // into the vector, so Food must stay copyable.
        static const std::vector<Food> catalogue {
            Row(F::Food1,   0,    5,    0,    1000,     5),
            Row(F::Food2,   1,    4,   11,    3000,    20),
            Row(F::Food3,   2,    7,   18,    5000,    35),
            Row(F::Food4,   5,   11,   39,   10000,    70),
            Row(F::Food5,   8,   21,   69,   20000,   140),
            Row(F::Food6,  12,   93,  132,   50000,   300),
            Row(F::Food7,  16,  162,  288,  100000,   550),
            Row(F::Food8,  20,  364,  936,  300000,  1500),
            Row(F::Food9,  25,  586,  914,  350000,  1750),
            Row(F::Food10, 30, 2475, 2525, 1000000, 10000),
        };
        return catalogue;
    }
// clang-format on

} // namespace

const Food& FoodsContainer::GetFood(FoodType type)
{
    if (const Food* food = Upgrades::FindRow(Catalogue(), type, &Food::FoodType)) {
        return *food;
    }
    throw std::runtime_error("Missing food for type : " + FoodTypeNames.QuotedName(type));
}

const std::vector<const Food*>& FoodsContainer::GetAllFoods()
{
    // The pointers may be kept: the catalogue is static and const, so its rows never move.
    static const std::vector<const Food*> foods = Upgrades::RowPointers(Catalogue());
    return foods;
}

std::vector<const Food*> FoodsContainer::GetActivableFoods()
{
    std::vector<const Food*> held;
    for (const Food* food : GetAllFoods()) {
        if (FoodUtils::HasFood(*food)) {
            held.push_back(food);
        }
    }
    return held;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

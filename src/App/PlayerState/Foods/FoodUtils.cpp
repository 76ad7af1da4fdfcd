/*
 * Keeps the portion counts in the data helper's store, one number per food type, with no copy
 * here, so each query reads the store again. The overloads that take a Food pass its type on to
 * the others. Buying only adds to the count; eating checks the count, lowers it, credits the
 * bonuses and then broadcasts the change.
 */
#include "App/PlayerState/Foods/FoodUtils.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/Bonus/BonusesUtils.h"
#include "App/PlayerState/Foods/StaticFoodTypeData.h"
#include "Library/Messenger.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

namespace {

// Runs before the caller writes to the store, so a refused count changes nothing. Zero passes.
void RejectNegative(const char* operation, const Food& food, std::int64_t count)
{
    if (count < 0) {
        throw std::invalid_argument(std::string("[FoodUtils] ") + operation + " : negative count "
            + std::to_string(count) + " of " + FoodTypeNames.QuotedName(food.FoodType()));
    }
}

} // namespace

std::int64_t FoodUtils::GetFoodCount(const Food& food)
{
    return GetFoodCount(food.FoodType());
}

std::int64_t FoodUtils::GetFoodCount(FoodType type)
{
    return DevContext::DevDataHelper().GetLong(StaticFoodTypeData::GetCountPrefKey(type));
}

bool FoodUtils::HasFood(const Food& food)
{
    return HasFood(food.FoodType());
}

bool FoodUtils::HasFood(FoodType type)
{
    return GetFoodCount(type) > 0;
}

void FoodUtils::BuyFood(const Food& food, std::int64_t count)
{
    RejectNegative("BuyFood", food, count);
    DevContext::DevDataHelper().AppendLong(StaticFoodTypeData::GetCountPrefKey(food.FoodType()), count);
}

void FoodUtils::ConsumeFood(const Food& food, std::int64_t count)
{
    // Eating portions that are not held would credit food for nothing and leave a negative count.
    RejectNegative("ConsumeFood", food, count);
    const std::int64_t held = GetFoodCount(food);
    // With 3 portions held, asking for 4 throws here, while asking for 3 goes on and leaves 0.
    if (count > held) {
        throw std::invalid_argument("[FoodUtils] ConsumeFood : " + std::to_string(count) + " portions of "
            + FoodTypeNames.QuotedName(food.FoodType()) + " asked, " + std::to_string(held) + " held");
    }
    DevContext::DevDataHelper().AppendLong(StaticFoodTypeData::GetCountPrefKey(food.FoodType()), -count);
    Bonus::BonusesUtils::ApplyFoodBonuses(food, count);
    // Sent last, so that listeners find both the lower count and the credited bonuses.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

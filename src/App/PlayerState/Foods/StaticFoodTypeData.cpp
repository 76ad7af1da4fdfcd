/*
 * Looks up a food's count key in a static table built on the first call, so the returned reference
 * stays valid afterwards.
 */
#include "App/PlayerState/Foods/StaticFoodTypeData.h"

#include "Library/Utils/PrefixedNames.h"

namespace Quorvane::Kestravon::App::PlayerState::Foods {

const std::string& StaticFoodTypeData::GetCountPrefKey(FoodType type)
{
    static const Library::Utils::PrefixedNames keys(PrefPrefix, FoodTypeNames);
    return keys.Of(type);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

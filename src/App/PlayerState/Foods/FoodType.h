/*
 * Numbers the ten foods from 0 and pairs each with its name, the text from which storage keys and
 * error messages are made.
 */
#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Foods {

// The foods; the member names end the stored keys of the portion counts.
enum class FoodType : std::int32_t {
    // FoodsContainer.cpp adds 1 to the value to number the text keys and icons, so 0 gives
    // "food1_title"; renumbering would change them.
    Food1 = 0,
    Food2 = 1,
    Food3 = 2,
    Food4 = 3,
    Food5 = 4,
    Food6 = 5,
    Food7 = 6,
    Food8 = 7,
    Food9 = 8,
    Food10 = 9,
};

inline constexpr auto FoodTypeNames = Library::Utils::MakeEnumNames<FoodType>({
    {FoodType::Food1, "Food1"},
    {FoodType::Food2, "Food2"},
    {FoodType::Food3, "Food3"},
    {FoodType::Food4, "Food4"},
    {FoodType::Food5, "Food5"},
    {FoodType::Food6, "Food6"},
    {FoodType::Food7, "Food7"},
    {FoodType::Food8, "Food8"},
    {FoodType::Food9, "Food9"},
    {FoodType::Food10, "Food10"},
});
static_assert(FoodTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::PlayerState::Foods

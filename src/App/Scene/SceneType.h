#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Scene {

// The places of the game. Each has a scene of its own except Competition, which runs as a dialog
// inside other scenes.
enum class SceneType : std::int32_t {
    Room1 = 0,
    Room2 = 1,
    Room3 = 2,
    Bank = 3,
    Conference = 4,
    Office = 5,
    Shop = 6,
    Competition = 7,
    Headquarter = 8,
};

inline constexpr auto SceneTypeNames = Library::Utils::MakeEnumNames<SceneType>({
    {SceneType::Room1, "Room1"},
    {SceneType::Room2, "Room2"},
    {SceneType::Room3, "Room3"},
    {SceneType::Bank, "Bank"},
    {SceneType::Conference, "Conference"},
    {SceneType::Office, "Office"},
    {SceneType::Shop, "Shop"},
    {SceneType::Competition, "Competition"},
    {SceneType::Headquarter, "Headquarter"},
});
static_assert(SceneTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::Scene

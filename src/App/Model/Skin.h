#pragma once

#include "App/Scene/SceneType.h"

#include <optional>

namespace Quorvane::Kestravon::App::Model {

// The visual theme of a scene: the themed pictures and text colours follow the room the scene
// belongs to.
enum class Skin {
    Room1 = 0,
    Room2 = 1,
    Room3 = 2,
};

// The theme of a place; nothing for a value that names no place.
std::optional<Skin> SkinOf(Scene::SceneType sceneType);

} // namespace Quorvane::Kestravon::App::Model

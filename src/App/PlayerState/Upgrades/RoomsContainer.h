#pragma once

#include "App/PlayerState/Upgrades/Room.h"

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

class RoomsContainer {
public:
    // Throws std::runtime_error "Missing room for type : " + the quoted scene name for a scene
    // that is not one of the three rooms.
    static const Room& GetRoom(Scene::SceneType sceneType);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

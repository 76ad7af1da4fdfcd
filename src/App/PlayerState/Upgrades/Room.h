#pragma once

#include "App/PlayerState/Upgrades/UpgradeType.h"
#include "App/Scene/SceneType.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// A flat and what its lists offer: the shop's furniture list while it is the current room, and
// the room's own list of things to place. The first two end with the next flat.
struct Room {
    Scene::SceneType Type;
    std::vector<UpgradeType> UpgradeTypes;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

#pragma once

#include "App/Scene/SceneType.h"
#include "Host/Forward.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::App::Room {

// Leaves the scene of a component for another place: through the scene's frame, which counts
// the change, or straight to the place's scene where there is no frame.
class RoomNavigation {
public:
    RoomNavigation() = delete;

    static void ChangeScene(const Host::Scene::Component& from, Scene::SceneType destination);
    // The place on screen: the frame's, else the room's, else the place whose scene is loaded;
    // none before a scene was loaded.
    static std::optional<Scene::SceneType> CurrentPlace(const Host::Engine& engine);
    static std::string SceneNameOf(Scene::SceneType place);
};

} // namespace Quorvane::Kestravon::App::Room

#pragma once

#include "App/Scene/SceneType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Scene {

// What each place loads: its scene and the ambient loop played under the music. Competition has
// no scene of its own and no ambience.
struct SceneEntry {
    SceneType type;
    std::string_view sceneName;
    std::string_view ambientSound;
};

class SceneTable {
public:
    SceneTable() = delete;

    // The entry of a place with a scene; nothing for Competition and values outside the table.
    static std::optional<SceneEntry> Find(SceneType type);
    // The place whose scene has this name; nothing for a name no place loads.
    static std::optional<SceneEntry> FindByScene(std::string_view sceneName);
    // The scene names, joined by ", ", for messages.
    static std::string SceneNames();
    static bool IsRoom(SceneType type)
    {
        return type == SceneType::Room1 || type == SceneType::Room2 || type == SceneType::Room3;
    }
};

} // namespace Quorvane::Kestravon::App::Scene

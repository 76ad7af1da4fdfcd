#pragma once

#include "App/Help/Help.h"
#include "App/Help/HelpType.h"

#include <functional>

namespace Quorvane::Kestravon::Host::Scene {
class Node;
}
namespace Quorvane::Kestravon::App::Scene {
class SceneDialogs;
}

namespace Quorvane::Kestravon::App::Coding {

// What the coding screens reach in the scene around them: its dialogs, its tutorial and its
// frame, found from any node of the scene.
class CodingScene {
public:
    CodingScene() = delete;

    using HelpClosed = std::function<void(const Help::Help&)>;
    // Shows one tutorial step and tells whether it was shown (a step is shown at most once, and
    // not while another is on screen).
    using HelpShower = std::function<bool(const Host::Scene::Node& from, Help::HelpType, HelpClosed)>;

    // The scene's dialogs: the nearest above the node, else the first in the engine; nullptr
    // when the scene has none.
    static Scene::SceneDialogs* Dialogs(const Host::Scene::Node& from);
    // Throws std::logic_error naming the caller when the scene has no dialogs.
    static Scene::SceneDialogs& RequireDialogs(const Host::Scene::Node& from, const char* caller);

    static bool ShowHelp(const Host::Scene::Node& from, Help::HelpType type, HelpClosed closed = {});
    // For tests: the steps go to shower instead of the scene's tutorial; an empty one restores it.
    static void ReplaceHelp(HelpShower shower);

    // The falling code columns of the scene's frame stop while the coding dialog is open.
    static void SetFallingColumns(const Host::Scene::Node& from, bool running);
};

} // namespace Quorvane::Kestravon::App::Coding

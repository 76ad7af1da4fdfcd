#pragma once

#include "Host/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Scene {
class SceneDialogs;
}

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The first active component of type T in the loaded scene (top nodes in order, each depth
// first), or nullptr. Dialogs live under the canvas, apart from the scene objects that opened
// them, so the event screens find each other this way.
template <typename T> T* FindInScene(Host::Engine& engine)
{
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (T* found = engine.Root(i).GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

// The dialogs of the owner's scene. Throws std::logic_error naming the owner when there are none.
Scene::SceneDialogs& SceneDialogsOf(const Host::Scene::Component& owner, std::string_view ownerName);

// The action, run only while the owner lives: a dialog's buttons may be pressed after the scene
// object that opened it is gone.
std::function<void()> WhileAlive(const Host::Scene::Component& owner, std::function<void()> action);

// A one-shot sound at full volume, when the game has a sound player.
void PlayEventSound(const std::string& soundName);

} // namespace Quorvane::Kestravon::App::ConfCompetitions

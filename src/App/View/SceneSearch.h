#pragma once

#include "Host/Engine.h"
#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::App::View {

// The first active component of type T in the loaded scene (the engine's top nodes in order,
// each depth first), or nullptr. For screens and dialogs that reach a part of their scene which
// their own layout cannot name, such as the scene's dialogs from a scene's content.
template <typename T> T* FindInScene(const Host::Engine& engine)
{
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        const Host::Scene::Node& root = engine.Root(i);
        if (root.IsDestroyed()) {
            continue;
        }
        if (T* found = root.GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Quorvane::Kestravon::App::View

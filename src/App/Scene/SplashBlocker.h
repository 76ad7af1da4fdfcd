#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Scene {

// The start-up picture over the first scene: it takes every press until the game has had its
// first frames, then stays 0.3 seconds more and removes itself. Only the first scene of a run
// shows it; in later scenes it goes at once.
class SplashBlocker : public Host::Scene::ComponentOf<SplashBlocker> {
public:
    static constexpr float HoldSeconds = 0.3f;

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<SplashBlocker>& type) { type.Name("SplashBlocker"); }

    // For tests: the next scene shows the picture again, as on a fresh start.
    static void ResetForTests();
};

} // namespace Quorvane::Kestravon::App::Scene

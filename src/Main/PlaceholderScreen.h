#pragma once

#include <string>

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Host {
class Engine;
}

namespace Quorvane::Kestravon::Main {

// The screen the program shows until the game's scenes exist: it proves the loop with a
// button that counts taps (and clicks), a clock kept by a repeating routine, a text input that
// greets, and a scrolling list filled from code. Built from the "Placeholder" layout.
class PlaceholderScreen : public Host::Scene::ComponentOf<PlaceholderScreen> {
public:
    static constexpr const char* SceneName = "Placeholder";
    static constexpr int RowCount = 12;

    // Registers the scene with the engine.
    static void Register(Host::Engine& engine);

    void Start() override;
    // The back key leaves the program, as the game's exit question will.
    void Update() override;

private:
    void ShowTaps();
    void FillList();

    int taps_ = 0;
    int seconds_ = 0;
};

} // namespace Quorvane::Kestravon::Main

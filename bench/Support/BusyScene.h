#pragma once

namespace Quorvane::Kestravon::Host {
class Engine;
}

namespace Quorvane::Kestravon::Benchmarks {

// A busy screen for frame benchmarks: 500 nodes under one canvas -- a full-screen background, a
// clipped list of 398 icons, buttons and bars, and 100 texts of which ten change every frame
// (running counters), about what the game's shop screen shows.
class BusyScene {
public:
    static constexpr int NodeCount = 500;
    static constexpr int TextCount = 100;

    explicit BusyScene(Host::Engine& engine);
    // Moves the counters on, as the game's running numbers do every frame.
    void Tick();

private:
    Host::Engine& engine_;
    int frame_ = 0;
};

} // namespace Quorvane::Kestravon::Benchmarks

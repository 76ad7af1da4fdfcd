#pragma once

#include "Host/HeadlessDriver.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Quorvane::Kestravon::Sim {

// The game's context on a headless host for one simulated player: a fresh store in a folder of
// its own (removed at the end), a random source seeded for the player, and the game's clock
// replaced by a simulated one that only moves when asked. No scene is shown: the rooms the
// rules ask for are empty, so nothing draws and no screen clock applies time of its own.
// One per process at a time: the clock and the random source are the process's.
class SimHost {
public:
    SimHost(std::uint64_t seed, std::int64_t startTicks);
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    std::int64_t Now() const { return *ticks_; }
    void AdvanceClock(std::int64_t ticks) { *ticks_ += ticks; }
    // One engine frame: the data helper hands the changes made since the last one to its writer.
    void Frame();
    Host::Engine& Engine() { return driver_->GetEngine(); }

private:
    std::filesystem::path folder_;
    std::shared_ptr<std::int64_t> ticks_;
    std::unique_ptr<Host::HeadlessDriver> driver_;
};

} // namespace Quorvane::Kestravon::Sim

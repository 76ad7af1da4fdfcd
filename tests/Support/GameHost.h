#pragma once

#include "Host/HeadlessDriver.h"
#include "Support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Data {
class DevDataHelper;
}

namespace Quorvane::Kestravon::Testing {

// A fresh game host for one test: a headless engine with the context's host object (all
// helpers, the store in its own temporary data folder), a fixed random seed, a fixed clock, and
// a record of the scenes asked for. Nothing has run yet: AdvanceFrames(1) runs the start step
// (which sets up a new game on the empty store). Restart() ends the engine and makes a new one
// on the same data folder, as a second start of the same install.
class GameHost {
public:
    static constexpr std::uint64_t Seed = 20240601;
    // 2024-06-01 20:00:00 UTC in ticks.
    static constexpr std::int64_t StartTicks = 638528688000000000;

    struct Options {
        // Without the host object the engine is bare (no context, no helpers).
        bool withContext = true;
    };

    GameHost();
    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Host::HeadlessDriver& Driver() { return *driver_; }
    Host::Engine& Engine() { return driver_->GetEngine(); }
    Host::Audio::HeadlessAudio& Audio() { return driver_->Backend().Audio(); }
    App::Data::DevDataHelper& Data();
    const std::filesystem::path& DataFolder() const { return folder_.Path(); }
    Host::Scene::Node* HostObject() const { return hostObject_; }

    void AdvanceFrames(int count = 1) { driver_->AdvanceFrames(count); }
    void SetClock(std::int64_t ticks) { *ticks_ = ticks; }
    void AdvanceClock(std::int64_t ticks) { *ticks_ += ticks; }
    std::int64_t ClockTicks() const { return *ticks_; }
    // Every LoadScene call so far, in order.
    const std::vector<std::string>& ScenesRequested() const { return scenesRequested_; }

    void Restart();
    // The same, running whileStopped between the two runs (to change the files of the install).
    void Restart(const std::function<void()>& whileStopped);

private:
    void Build();

    Options options_;
    TempDir folder_;
    std::shared_ptr<std::int64_t> ticks_;
    std::unique_ptr<Host::HeadlessDriver> driver_;
    Host::Scene::Node* hostObject_ = nullptr;
    std::vector<std::string> scenesRequested_;
};

} // namespace Quorvane::Kestravon::Testing

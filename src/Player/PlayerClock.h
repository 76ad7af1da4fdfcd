#pragma once

#include <cstdint>
#include <memory>

namespace Quorvane::Kestravon::Player {

// The calendar clock the game reads while the player plays: it starts at a fixed moment, runs
// with the frames played and jumps over the time the player spends away. Installed as the
// game's clock for as long as it lives.
class PlayerClock {
public:
    // 2024-06-01 12:00:00 UTC in ticks of 100 ns.
    static constexpr std::int64_t DefaultStartTicks = 638528688000000000;

    explicit PlayerClock(std::int64_t startTicks = DefaultStartTicks);
    ~PlayerClock();
    PlayerClock(const PlayerClock&) = delete;
    PlayerClock& operator=(const PlayerClock&) = delete;

    void AdvanceSeconds(double seconds);
    std::int64_t NowTicks() const { return *ticks_; }
    // Seconds since the clock started.
    double ElapsedSeconds() const;

private:
    std::int64_t startTicks_;
    std::shared_ptr<std::int64_t> ticks_;
};

} // namespace Quorvane::Kestravon::Player

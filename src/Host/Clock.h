#pragma once

#include <cstdint>
#include <functional>

namespace Quorvane::Kestravon::Host {

// The calendar clock of the game, in ticks of 100 ns counted from the first day of year 1.
// Tests replace it to move time by hand.
class Clock {
public:
    // Ticks between 0001-01-01 and 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    static std::int64_t UtcNowTicks();
    // The machine's own clock, whatever replaces it.
    static std::int64_t SystemUtcNowTicks();
    // Local wall-clock time in ticks (UTC plus the machine's offset).
    static std::int64_t LocalNowTicks();

    static void Replace(std::function<std::int64_t()> utcNowTicks);
    static void Restore();
};

} // namespace Quorvane::Kestravon::Host

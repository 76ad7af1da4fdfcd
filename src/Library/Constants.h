#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::Library {

// Time units of the game. Durations and stored times are counts of ticks of 100 ns; calendar
// times count from the first day of year 1.
struct Constants {
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
};

} // namespace Quorvane::Kestravon::Library

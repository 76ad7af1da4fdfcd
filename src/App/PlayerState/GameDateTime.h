#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState {

// A calendar date and time of day (proleptic Gregorian), as the game shows its clock.
struct GameDateTime {
    // Ticks of the last moment of 31 December 9999, the end of the calendar.
    static constexpr std::int64_t MaxTicks = 3155378975999999999;

    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    // Ticks (100 ns) within the second.
    int SubsecondTicks = 0;

    // The moment that many ticks after 1 January of year 1, 00:00. Throws std::out_of_range for
    // ticks below 0 or beyond the end of the calendar.
    static GameDateTime FromTicks(std::int64_t ticks);

    friend bool operator==(const GameDateTime&, const GameDateTime&) = default;
};

} // namespace Quorvane::Kestravon::App::PlayerState

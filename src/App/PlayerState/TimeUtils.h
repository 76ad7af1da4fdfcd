#pragma once

#include "App/PlayerState/GameDateTime.h"

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState {

// Applies spans of real time to the player: food drains, health drains while starving or
// exhausted, and the game clock runs (sixty times faster than real time while playing, at real
// speed while away). The scene frame drives it once per real second while playing and once with
// the whole time away when the game comes back.
class TimeUtils {
public:
    TimeUtils() = delete;

    // The game clock, in ticks since the game's base date.
    static constexpr std::string_view GameTimePref = "game_time_1";
    static constexpr std::int64_t InGameTimeRatio = 60;
    static constexpr std::int64_t OutGameTimeRatio = 1;
    // Bar loss per real tick, in thousandths of a displayed point: 51 points an hour while
    // playing, 1.44 points a day while away.
    static constexpr float FoodPerTickInGame = 1.4166667e-6f;
    static constexpr float HealthPerTickInGame = 1.4166667e-6f;
    static constexpr float FoodPerTickOutGame = 1.6666667e-9f;
    static constexpr float HealthPerTickOutGame = 1.6666667e-9f;
    // The date at game clock 0: 1 January of year 1, 00:00.
    static constexpr GameDateTime BaseDateTime {};

    static void SpentTimeInGame(std::int64_t ticks);
    // A negative span (the device clock was set back) counts as no time at all.
    static void SpentTimeOutGame(std::int64_t ticks);

    static std::int64_t GetGameTicks();
    // BaseDateTime plus the game clock; a clock beyond the calendar is logged and raised
    // (std::out_of_range).
    static GameDateTime GetGameDateTime();
};

} // namespace Quorvane::Kestravon::App::PlayerState

#pragma once

#include "App/Forward.h"
#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Office {

// How far a running order has come, as its row and its desk show it: the time left on its
// checked duration from its start, the share of the duration done, and the clock text that every
// duration of the office is written in (an offer's length as a row's time left).
class OrderTimer {
public:
    static constexpr const char* TimerFormat = "{0:D2}:{1:D2}:{2:D2}";

    // StartTime + the checked duration - now; negative once the time has passed. Throws as the
    // checked getter does when the duration does not match its checksum.
    static std::int64_t RemainingTicks(Order& order, Data::DevDataHelper& store, std::int64_t nowTicks);
    // 1 - remaining / duration, held to [0, 1]; 1 for an order without a duration.
    static float Progress(std::int64_t remainingTicks, std::int64_t durationTicks);
    // Hours, minutes and seconds of a duration or of the time left ("01:05:00"); 00:00:00 once
    // it has passed.
    static std::string ClockText(std::int64_t ticks);
};

} // namespace Quorvane::Kestravon::App::Office

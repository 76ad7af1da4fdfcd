#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Helpers {

// The game's analytics events, sent to the installed analytics service (nowhere when none is).
// The "id" parameter is cut to a signed 32-bit integer, as the service counts ids.
class AnalyticsEvents {
public:
    AnalyticsEvents() = delete;

    // An event with the parameter "id" and the value 0.
    static void LogEvent(const std::string& title, std::int64_t id);
    // An event with the value to sum and no parameters.
    static void LogSumEvent(const std::string& title, std::int64_t sum);
    // An event with the parameter "id" and the value to sum.
    static void LogSumEvent(const std::string& title, std::int64_t id, std::int64_t sum);
};

} // namespace Quorvane::Kestravon::App::Helpers

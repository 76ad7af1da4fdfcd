#pragma once

#include <cstdint>
#include <string>

// The game's analytics events, through the installed analytics service (dropped when none is).
// Outside the game's namespaces, as the analytics reports name it.
class FBEventController {
public:
    FBEventController() = delete;

    // No parameters, no value.
    static void LogEvent(const std::string& title);
    // The parameter "id" and the value 0.
    static void LogEvent(const std::string& title, std::int32_t id);
    // The value to sum, no parameters.
    static void LogSumEvent(const std::string& title, float sum);
    // The parameter "id" and the value to sum.
    static void LogSumEvent(const std::string& title, std::int32_t id, float sum);
};

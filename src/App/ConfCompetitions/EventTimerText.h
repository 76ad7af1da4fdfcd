#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The clock of the event games: whole minutes and whole seconds, "00.15".
class EventTimerText {
public:
    EventTimerText() = delete;

    static constexpr std::string_view TimerFormat = "{0:00}.{1:00}";

    // Negative times show as 00.00.
    static std::string Format(float seconds);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions

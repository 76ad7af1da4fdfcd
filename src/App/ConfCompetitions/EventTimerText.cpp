/*
 * Turns seconds into the clock text by cutting fractions, never rounding up: 75.9 gives 1 minute
 * and 15 seconds, shown as 01.15, and 0.9 already shows as 00.00.
 */
#include "App/ConfCompetitions/EventTimerText.h"

#include "Library/L10n/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions {

std::string EventTimerText::Format(float seconds)
{
    const float shown = std::max(seconds, 0.0f);
    const auto minutes = static_cast<std::int64_t>(shown / 60.0f);
    const auto wholeSeconds = static_cast<std::int64_t>(std::fmod(shown, 60.0f));
    return Library::L10n::TextFormat::Fill(TimerFormat, {minutes, wholeSeconds});
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions

/*
 * Counts down to a moment given as a start and a length in ticks, and turns the time left into a
 * localized text. StartCountdown only stores the moment; Update reads the clock anew each time, so
 * slow or skipped frames cause no drift, and Show chooses the text key and its numbers.
 */
#include "Library/View/CountdownTimer.h"

#include "Host/Clock.h"
#include "Library/Constants.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::Library::View {

void CountdownTimer::OnCreate()
{
    TextView();
}

LocalizedText* CountdownTimer::TextView()
{
    // A missing component is not remembered, so the search is repeated on the next call until one
    // is found.
    if (text_ == nullptr) {
        text_ = GetNode().GetComponent<LocalizedText>();
    }
    return text_;
}

void CountdownTimer::StartCountdown(std::int64_t startTimeTicks, std::int64_t durationTicks)
{
    startTimeTicks_ = startTimeTicks;
    durationTicks_ = durationTicks;
    inProgress_ = true;
    stopped_ = false;
}

void CountdownTimer::Update()
{
    if (!IsActive()) {
        return;
    }
    timeLeft_ = startTimeTicks_ + durationTicks_ - Host::Clock::UtcNowTicks();
    LocalizedText* text = TextView();
    if (timeLeft_ <= 0) {
        if (text != nullptr) {
            text->SetText(timeFormatMinutes_, {0, 0});
        }
        // Cleared before the event, so that a handler may start the next countdown without having
        // it switched off here.
        inProgress_ = false;
        OnCountdownEnd();
        return;
    }
    // Nothing was shown yet while updatedTimeLeft_ holds its start value (and the difference
    // from it would not fit in 64 bits).
    const bool shownBefore = updatedTimeLeft_ != std::numeric_limits<std::int64_t>::min();
    if (shownBefore) {
        const std::int64_t moved = timeLeft_ - updatedTimeLeft_;
        // Compared in unscaled ticks; both signs count, because a restart can make the time left
        // grow.
        if (moved > -UpdateInterval && moved < UpdateInterval) {
            return;
        }
    }
    Show(timeLeft_ * DisplayTimeScale);
    updatedTimeLeft_ = timeLeft_;
}

void CountdownTimer::Show(std::int64_t shown)
{
    LocalizedText* text = TextView();
    if (text == nullptr) {
        return;
    }
    const std::int64_t seconds = shown % Constants::TicksPerMinute / Constants::TicksPerSecond;
    // The limit itself belongs to the shorter form: exactly one hour shows as 60 minutes and 0
    // seconds.
    if (shown <= Constants::TicksPerHour) {
        text->SetText(timeFormatMinutes_, {shown / Constants::TicksPerMinute, seconds});
        return;
    }
    const std::int64_t minutes = shown % Constants::TicksPerHour / Constants::TicksPerMinute;
    if (shown <= Constants::TicksPerDay) {
        text->SetText(timeFormatHours_, {shown / Constants::TicksPerHour, minutes, seconds});
        return;
    }
    const std::int64_t hours = shown % Constants::TicksPerDay / Constants::TicksPerHour;
    text->SetText(timeFormatDays_, {shown / Constants::TicksPerDay, hours, minutes, seconds});
}

void CountdownTimer::Describe(Host::Scene::TypeBuilder<CountdownTimer>& type)
{
    type.Name("CountdownTimer")
        .Field("timeFormatDays", &CountdownTimer::timeFormatDays_)
        .Field("timeFormatHours", &CountdownTimer::timeFormatHours_)
        .Field("timeFormatMinutes", &CountdownTimer::timeFormatMinutes_);
}

} // namespace Quorvane::Kestravon::Library::View

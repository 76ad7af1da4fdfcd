#pragma once

#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Quorvane::Kestravon::Library::View {

// Shows the time left until a moment in the LocalizedText of its object, through one of three
// text keys: minutes and seconds up to an hour, hours, minutes and seconds up to a day, days,
// hours, minutes and seconds beyond. It redraws only when the time left moved by at least
// UpdateInterval, and raises OnCountdownEnd once when the time is up.
class CountdownTimer : public Host::Scene::ComponentOf<CountdownTimer> {
public:
    static constexpr std::int64_t UpdateInterval = 1000000;

    Host::Event<> OnCountdownEnd;
    // Multiplies the time shown (not the time counted).
    std::int64_t DisplayTimeScale = 1;

    void StartCountdown(std::int64_t startTimeTicks, std::int64_t durationTicks);
    // Freezes the text where it is.
    void StopCountdown() { stopped_ = true; }
    bool IsActive() const { return inProgress_ && !stopped_; }

    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<CountdownTimer>& type);

private:
    void Show(std::int64_t shownTicks);
    LocalizedText* TextView();

    std::string timeFormatDays_;
    std::string timeFormatHours_;
    std::string timeFormatMinutes_;
    LocalizedText* text_ = nullptr;
    std::int64_t startTimeTicks_ = 0;
    std::int64_t durationTicks_ = 0;
    std::int64_t timeLeft_ = 0;
    std::int64_t updatedTimeLeft_ = std::numeric_limits<std::int64_t>::min();
    bool inProgress_ = false;
    bool stopped_ = false;
};

} // namespace Quorvane::Kestravon::Library::View

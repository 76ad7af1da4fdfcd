/*
 * Turns an order's start and checked duration into the time left, a progress fraction and a clock
 * text.
 */
#include "App/Office/OrderTimer.h"

#include "App/Office/Order.h"
#include "Library/Constants.h"
#include "Library/L10n/TextFormat.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Office {

using Library::Constants;
using Library::L10n::TextFormat;

std::int64_t OrderTimer::RemainingTicks(Order& order, Data::DevDataHelper& store, std::int64_t nowTicks)
{
    // Negative once the end has passed; the methods below clamp that.
    return order.StartTime + order.GetCheckedDuration(store) - nowTicks;
}

float OrderTimer::Progress(std::int64_t remainingTicks, std::int64_t durationTicks)
{
    if (durationTicks <= 0) {
        return 1.0f;
    }
    // With 45 of 90 minutes left this gives 0.5.
    const double done = 1.0 - static_cast<double>(remainingTicks) / static_cast<double>(durationTicks);
    return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

std::string OrderTimer::ClockText(std::int64_t ticks)
{
    const auto left = std::max<std::int64_t>(ticks, 0);
    // Hours are not wrapped into days, so ten days show as 240; 5405 seconds give 1, 30 and 5.
    const auto hours = left / Constants::TicksPerHour;
    const auto minutes = left % Constants::TicksPerHour / Constants::TicksPerMinute;
    const auto seconds = left % Constants::TicksPerMinute / Constants::TicksPerSecond;
    return TextFormat::Fill(TimerFormat, {hours, minutes, seconds});
}

} // namespace Quorvane::Kestravon::App::Office

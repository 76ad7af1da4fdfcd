/*
 * Keeps one tick count that both the game's clock and this class read, and that AdvanceSeconds
 * moves on.
 */
#include "Player/PlayerClock.h"

#include "Host/Clock.h"

#include <cmath>

namespace Quorvane::Kestravon::Player {

namespace {
constexpr double TicksPerSecond = 10000000.0;
}

PlayerClock::PlayerClock(std::int64_t startTicks)
    : startTicks_(startTicks)
    , ticks_(std::make_shared<std::int64_t>(startTicks))
{
    // The closure shares ownership of the count instead of pointing at this object, so its copy
    // stays valid by itself.
    Host::Clock::Replace([ticks = ticks_] { return *ticks; });
}

PlayerClock::~PlayerClock()
{
    Host::Clock::Restore();
}

void PlayerClock::AdvanceSeconds(double seconds)
{
    *ticks_ += static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond));
}

double PlayerClock::ElapsedSeconds() const
{
    return static_cast<double>(*ticks_ - startTicks_) / TicksPerSecond;
}

} // namespace Quorvane::Kestravon::Player

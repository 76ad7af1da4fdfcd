/*
 * Reads the time in 100 ns ticks through one replaceable source: while a function is set,
 * UtcNowTicks and LocalNowTicks follow it, and an empty one means the system clock.
 */
#include "Host/Clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace Quorvane::Kestravon::Host {

namespace {

std::function<std::int64_t()>& Replacement()
{
    static std::function<std::int64_t()> replacement;
    return replacement;
}

} // namespace

std::int64_t Clock::SystemUtcNowTicks()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Clock::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t Clock::UtcNowTicks()
{
    const auto& replacement = Replacement();
    return replacement ? replacement() : SystemUtcNowTicks();
}

std::int64_t Clock::LocalNowTicks()
{
    const std::int64_t utc = UtcNowTicks();
    // Whole seconds are enough to look up the offset. The offset is then added to the full tick
    // count, so fractions of a second survive: UTC+1 adds 3600 * 10000000 ticks.
    const std::time_t seconds = static_cast<std::time_t>((utc - UnixEpochTicks) / 10000000);
    std::tm local {};
    localtime_r(&seconds, &local);
    return utc + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000;
}

void Clock::Replace(std::function<std::int64_t()> utcNowTicks)
{
    Replacement() = std::move(utcNowTicks);
}

void Clock::Restore()
{
    Replacement() = nullptr;
}

} // namespace Quorvane::Kestravon::Host

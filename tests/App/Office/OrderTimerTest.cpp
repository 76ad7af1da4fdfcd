#include "App/Office/OrderTimer.h"

#include "Library/Constants.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Office {
namespace {

using Library::Constants;

TEST(OrderTimerTest, TimeLeftAndDurationsReadAsClocks)
{
    struct Case {
        std::int64_t ticks;
        const char* remaining;
        const char* duration;
    };
    const Case cases[] = {
        {Constants::TicksPerHour + 5 * Constants::TicksPerMinute, "01:05:00", "01.05"},
        {90 * Constants::TicksPerMinute, "01:30:00", "01.30"},
        {59 * Constants::TicksPerSecond + Constants::TicksPerSecond - 1, "00:00:59", "00.00"},
        {0, "00:00:00", "00.00"},
        {240 * Constants::TicksPerHour, "240:00:00", "240.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(OrderTimer::RemainingText(c.ticks), c.remaining);
        EXPECT_EQ(OrderTimer::DurationText(c.ticks), c.duration);
    }
    EXPECT_EQ(OrderTimer::RemainingText(-Constants::TicksPerHour), "00:00:00") << "time has passed";
}

TEST(OrderTimerTest, ProgressIsTheShareOfTheDurationDoneHeldToWhole)
{
    EXPECT_FLOAT_EQ(OrderTimer::Progress(75, 100), 0.25f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(100, 100), 0.0f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(-5, 100), 1.0f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(150, 100), 0.0f) << "an order started in the future";
    EXPECT_FLOAT_EQ(OrderTimer::Progress(10, 0), 1.0f) << "no duration";
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office

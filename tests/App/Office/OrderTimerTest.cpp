/*
 * Checks the two pure calculations behind an order's countdown: ticks turned into clock text, and
 * time left turned into a share of work done. Both hold odd input to a limit instead of failing.
 */
#include "App/Office/OrderTimer.h"

#include "Library/Constants.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Office {
namespace {

using Library::Constants;

// An offer's length and a row's time left read alike: one clock across the office.
TEST(OrderTimerTest, TimeLeftAndDurationsReadAsClocks)
{
    struct Case {
        std::int64_t ticks;
        const char* clock;
    };
    // Part seconds are cut off, so one tick short of a minute reads 00:00:59, and hours run on
    // past a day, so ten days read 240:00:00.
    const Case cases[] = {
        {Constants::TicksPerHour + 5 * Constants::TicksPerMinute, "01:05:00"},
        {90 * Constants::TicksPerMinute, "01:30:00"},
        {59 * Constants::TicksPerSecond + Constants::TicksPerSecond - 1, "00:00:59"},
        {0, "00:00:00"},
        {240 * Constants::TicksPerHour, "240:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(OrderTimer::ClockText(c.ticks), c.clock);
    }
    EXPECT_EQ(OrderTimer::ClockText(-Constants::TicksPerHour), "00:00:00") << "time has passed";
}

TEST(OrderTimerTest, ProgressIsTheShareOfTheDurationDoneHeldToWhole)
{
    // The first argument is the time left: 75 of 100 left gives 1 - 0.75 = 0.25. With 150 left the
    // raw result would be -0.5, which is held to 0.
    EXPECT_FLOAT_EQ(OrderTimer::Progress(75, 100), 0.25f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(100, 100), 0.0f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(-5, 100), 1.0f);
    EXPECT_FLOAT_EQ(OrderTimer::Progress(150, 100), 0.0f) << "an order started in the future";
    EXPECT_FLOAT_EQ(OrderTimer::Progress(10, 0), 1.0f) << "no duration";
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office

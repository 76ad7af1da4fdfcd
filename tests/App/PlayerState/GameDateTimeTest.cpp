/*
 * Checks the conversion of a tick count into calendar fields. Ticks are ten-millionths of a second
 * counted from the start of year 1, and the last field keeps the ticks left over after whole
 * seconds.
 */
#include "App/PlayerState/GameDateTime.h"

#include "Host/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

TEST(GameDateTimeTest, CalendarDatesOfTicks)
{
    struct Case {
        std::int64_t ticks;
        GameDateTime expected;
    };
    // A day is 864000000000 ticks, so 864000016384 is the second day plus 16384 ticks. For the
    // leap day, 10957 days lead from 1970 to 2000 and 59 more to 29 February, which makes 11016.
    const Case cases[] = {
        {0, {1, 1, 1, 0, 0, 0, 0}},
        {600000000, {1, 1, 1, 0, 1, 0, 0}},
        {864000016384, {1, 1, 2, 0, 0, 0, 16384}},
        {31536000LL * 10000000, {2, 1, 1, 0, 0, 0, 0}},
        {Host::Clock::UnixEpochTicks, {1970, 1, 1, 0, 0, 0, 0}},
        // 2000-02-29 12:34:56, a leap day of a year divisible by 400.
        {Host::Clock::UnixEpochTicks + (11016LL * 86400 + 45296) * 10000000, {2000, 2, 29, 12, 34, 56, 0}},
        {GameDateTime::MaxTicks, {9999, 12, 31, 23, 59, 59, 9999999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(GameDateTime::FromTicks(c.ticks), c.expected);
    }
}

TEST(GameDateTimeTest, TicksOutsideTheCalendarFail)
{
    // Both ends are tight: 0 and MaxTicks convert in the test above, and one tick beyond either
    // throws.
    EXPECT_THROW(GameDateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(GameDateTime::FromTicks(GameDateTime::MaxTicks + 1), std::out_of_range);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState

/*
 * Turns a tick count into calendar fields. FromTicks checks the range, then divides by the ticks
 * of a day: the quotient goes to CivilFromDays for the date and the remainder gives the time of
 * day. Both steps rely on a count of 0 or more, since integer division truncates towards zero.
 */
#include "App/PlayerState/GameDateTime.h"

#include "Library/Constants.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState {

namespace {

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days counted from 1 January of year 1 to the civil date (the days-to-civil algorithm in
// 400-year eras, shifted so that years begin on 1 March).
CivilDate CivilFromDays(std::int64_t daysSinceYearOne)
{
    constexpr std::int64_t DaysFromMarchYearZeroToYearOne = 306;
    // Moves the origin back to 1 March of year 0, so day 0 becomes 306 and comes out as 1 January
    // of year 1.
    const std::int64_t z = daysSinceYearOne + DaysFromMarchYearZeroToYearOne;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives a year from 0 to 399; the last term
    // keeps day 146096, the era's final 29 February, in year 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    // Months 10 and 11 after March are January and February, which belong to the next civil year.
    const auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

} // namespace

GameDateTime GameDateTime::FromTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("Ticks outside the calendar : " + std::to_string(ticks));
    }
    using Library::Constants;
    const auto date = CivilFromDays(ticks / Constants::TicksPerDay);
    const auto ofDay = ticks % Constants::TicksPerDay;
    GameDateTime result;
    result.Year = date.year;
    result.Month = date.month;
    result.Day = date.day;
    result.Hour = static_cast<int>(ofDay / Constants::TicksPerHour);
    result.Minute = static_cast<int>(ofDay % Constants::TicksPerHour / Constants::TicksPerMinute);
    result.Second = static_cast<int>(ofDay % Constants::TicksPerMinute / Constants::TicksPerSecond);
    result.SubsecondTicks = static_cast<int>(ofDay % Constants::TicksPerSecond);
    return result;
}

} // namespace Quorvane::Kestravon::App::PlayerState

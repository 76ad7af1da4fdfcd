/*
 * Gathers one player's history as it is reported minute by minute and hour by hour, and prints it
 * as CSV. PlayedMinute fills the counters and the open stretch; AddHour moves the counters into
 * the hour's record and starts them anew, while the stretch runs on across hours. Finish has to
 * come before the dead spots are read or written.
 */
#include "Sim/PlayerLog.h"

#include <iomanip>
#include <utility>

namespace Quorvane::Kestravon::Sim {

PlayerLog::PlayerLog(std::string strategy, int player, std::uint64_t seed)
    : strategy_(std::move(strategy))
    , player_(player)
    , seed_(seed)
{
}

void PlayerLog::Milestone(const std::string& name, double hour, double playedHours)
{
    // emplace leaves an existing entry alone, so callers may report the same milestone again and
    // again.
    milestones_.emplace(name, Reached {hour, playedHours});
}

void PlayerLog::PlayedMinute(double hour, bool couldBuy, bool levelGained, int level)
{
    ++playedThisHour_;
    if (couldBuy || levelGained) {
        CloseStretch();
        return;
    }
    ++stuckThisHour_;
    if (stretch_.minutes == 0) {
        stretch_ = {hour, 0, level};
    }
    ++stretch_.minutes;
    // Marks the hour in which the stretch reaches the limit, not the one it began in: with 10
    // stuck minutes before the hour's end and 20 after it, the second hour is marked.
    if (stretch_.minutes >= DeadSpotMinutes) {
        deadThisHour_ = true;
    }
}

void PlayerLog::CloseStretch()
{
    if (stretch_.minutes >= DeadSpotMinutes) {
        deadSpots_.push_back(stretch_);
    }
    stretch_ = {};
}

void PlayerLog::AddHour(HourRecord record)
{
    record.playedMinutes = playedThisHour_;
    record.stuckMinutes = stuckThisHour_;
    record.deadSpot = deadThisHour_;
    playedThisHour_ = 0;
    stuckThisHour_ = 0;
    // A stretch that is already long marks the next hour from its start, even if nothing is played
    // in it.
    deadThisHour_ = stretch_.minutes >= DeadSpotMinutes;
    hours_.push_back(std::move(record));
}

void PlayerLog::Finish()
{
    CloseStretch();
}

void PlayerLog::WriteHoursHeader(std::ostream& out)
{
    out << "strategy,player,seed,hour,level,exp,cash,bank,popularity,income_apps,income_games,income_orders,"
           "income_events,income_interest,max_health,max_food,max_energy,coding_speed,rebirths,played_minutes,"
           "stuck_minutes,dead_spot,bought\n";
}

void PlayerLog::WriteHours(std::ostream& out) const
{
    // The order of the columns has to match WriteHoursHeader.
    for (const HourRecord& r : hours_) {
        out << strategy_ << ',' << player_ << ',' << seed_ << ',' << r.hour << ',' << r.level << ',' << r.exp << ','
            << r.cash << ',' << r.bank << ',' << r.popularity << ',' << r.income.apps << ',' << r.income.games << ','
            << r.income.orders << ',' << r.income.events << ',' << r.income.interest << ',' << r.maxHealth << ','
            << r.maxFood << ',' << r.maxEnergy << ',' << r.codingSpeed << ',' << r.rebirths << ',' << r.playedMinutes
            << ',' << r.stuckMinutes << ',' << (r.deadSpot ? 1 : 0) << ',' << r.bought << '\n';
    }
}

void PlayerLog::WriteMilestonesHeader(std::ostream& out)
{
    out << "strategy,player,seed,milestone,hour,played_hours\n";
}

void PlayerLog::WriteMilestones(std::ostream& out) const
{
    // Rows come in the order of the names, so level_10 stands before level_5.
    for (const auto& [name, reached] : milestones_) {
        out << strategy_ << ',' << player_ << ',' << seed_ << ',' << name << ',' << std::fixed << std::setprecision(3)
            << reached.hour << ',' << reached.playedHours << std::defaultfloat << '\n';
    }
}

void PlayerLog::WriteDeadSpotsHeader(std::ostream& out)
{
    out << "strategy,player,seed,start_hour,minutes,level\n";
}

void PlayerLog::WriteDeadSpots(std::ostream& out) const
{
    for (const DeadSpot& spot : deadSpots_) {
        out << strategy_ << ',' << player_ << ',' << seed_ << ',' << std::fixed << std::setprecision(3)
            << spot.startHour << std::defaultfloat << ',' << spot.minutes << ',' << spot.level << '\n';
    }
}

} // namespace Quorvane::Kestravon::Sim

#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Sim {

// Where money came from, in whole units.
struct Income {
    std::int64_t apps = 0;
    std::int64_t games = 0;
    std::int64_t orders = 0;
    std::int64_t events = 0;
    std::int64_t interest = 0;
};

// The player at the end of one simulated hour, and what happened in it.
struct HourRecord {
    int hour = 0;
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t cash = 0;
    std::int64_t bank = 0;
    std::int64_t popularity = 0;
    Income income;
    std::int64_t maxHealth = 0;
    std::int64_t maxFood = 0;
    std::int64_t maxEnergy = 0;
    std::int64_t codingSpeed = 0;
    int rebirths = 0;
    int playedMinutes = 0;
    // Played minutes in which nothing could be bought and no level was gained.
    int stuckMinutes = 0;
    // Part of a dead spot: a long stretch of such minutes.
    bool deadSpot = false;
    // The catalogue keys of what was bought, joined by ';'.
    std::string bought;
};

// A stretch of played time with nothing to buy and no level gained.
struct DeadSpot {
    double startHour = 0;
    int minutes = 0;
    int level = 0;
};

// One simulated player's history: a record per simulated hour, the hour of each milestone (the
// first time only), and its dead spots. Writes them as CSV rows.
class PlayerLog {
public:
    // Stretches of at least this many played minutes count as dead spots.
    static constexpr int DeadSpotMinutes = 30;

    PlayerLog(std::string strategy, int player, std::uint64_t seed);

    // When a milestone was first reached: hours since the first start, and hours played by then.
    struct Reached {
        double hour = 0;
        double playedHours = 0;
    };
    void Milestone(const std::string& name, double hour, double playedHours);
    const std::map<std::string, Reached>& Milestones() const { return milestones_; }
    // One played minute: whether anything could be bought and whether a level was gained.
    void PlayedMinute(double hour, bool couldBuy, bool levelGained, int level);
    void AddHour(HourRecord record);
    // Closes an open stretch (at the end of the run).
    void Finish();

    const std::vector<HourRecord>& Hours() const { return hours_; }
    const std::vector<DeadSpot>& DeadSpots() const { return deadSpots_; }
    const std::string& Strategy() const { return strategy_; }
    int Player() const { return player_; }

    static void WriteHoursHeader(std::ostream& out);
    void WriteHours(std::ostream& out) const;
    static void WriteMilestonesHeader(std::ostream& out);
    void WriteMilestones(std::ostream& out) const;
    static void WriteDeadSpotsHeader(std::ostream& out);
    void WriteDeadSpots(std::ostream& out) const;

private:
    void CloseStretch();

    std::string strategy_;
    int player_;
    std::uint64_t seed_;
    std::vector<HourRecord> hours_;
    std::map<std::string, Reached> milestones_;
    std::vector<DeadSpot> deadSpots_;
    DeadSpot stretch_;
    int stuckThisHour_ = 0;
    int playedThisHour_ = 0;
    bool deadThisHour_ = false;
};

} // namespace Quorvane::Kestravon::Sim

#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Sim {

// One line of the player program's economy log (kestravon-player --economy-log).
struct EconomyStep {
    // The bars just before the action, in thousandths of a shown point.
    struct Bars {
        std::int64_t health = 0;
        std::int64_t food = 0;
        std::int64_t energy = 0;
    };

    std::int64_t milliseconds = 0;
    std::string action;
    // What the player chose, in the log's words; empty in a log of the first version.
    std::string choice;
    std::int64_t cashChange = 0;
    std::int64_t expChange = 0;
    int level = 0;
    std::int64_t cash = 0;
    std::int64_t rebirths = 0;
    // None in a log of the first version.
    std::optional<Bars> bars;
};

// Reads the log of either version (the second starts with its version line); a line that is not
// a step is an error that names its number.
std::vector<EconomyStep> ReadEconomyLog(std::istream& in);

struct EconomyFollowResult {
    // The first step after which the rules and the player part, described; none when all agree.
    std::optional<std::string> difference;
    std::size_t stepsFollowed = 0;
    // Steps whose amounts the rules worked out from the choice, and steps whose amounts were
    // taken from the log, by kind.
    std::map<std::string, int> derived;
    std::map<std::string, int> given;
};

// Follows the steps on a fresh store of the game's rules at the same game times, from the new
// save's state: each choice the rules can make is made through them, with the bars the player
// had, and what it paid is compared with the log; the amounts of the other steps are added as
// the log has them, and each rebirth goes through the game's own start over. After every step
// level, cash and rebirths must agree.
EconomyFollowResult FollowEconomy(const std::vector<EconomyStep>& steps);

// The counts of the result on one line: "derived by the rules 12 (app plain 10, room 2); taken
// as given 1 (order 1)".
std::string DescribeCounts(const EconomyFollowResult& result);

} // namespace Quorvane::Kestravon::Sim

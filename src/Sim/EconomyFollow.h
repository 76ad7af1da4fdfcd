#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Sim {

// One line of the player program's economy log (kestravon-player --economy-log).
struct EconomyStep {
    std::int64_t milliseconds = 0;
    std::string action;
    std::int64_t cashChange = 0;
    std::int64_t expChange = 0;
    int level = 0;
    std::int64_t cash = 0;
    std::int64_t rebirths = 0;
};

// Reads the log; a line that is not a step is an error that names its number.
std::vector<EconomyStep> ReadEconomyLog(std::istream& in);

// Follows the steps on a fresh store of the game's rules at the same game times: the new save's
// state, each change through the rules that add cash and experience, each rebirth through the
// game's own start over. Returns the first step after which level or cash differ, described;
// nothing when all agree.
std::optional<std::string> FollowEconomy(const std::vector<EconomyStep>& steps);

} // namespace Quorvane::Kestravon::Sim

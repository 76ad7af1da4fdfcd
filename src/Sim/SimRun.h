#pragma once

#include "Sim/Strategy.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Quorvane::Kestravon::Sim {

// A run of many simulated players: every strategy with the same players (player i has the
// seed seed + i whatever its strategy), each on a fresh store.
struct RunOptions {
    std::vector<Strategy> strategies;
    int players = 10;
    int days = 30;
    // Worker processes; each plays every jobs-th player. 1 plays them in this process.
    int jobs = 1;
    std::uint64_t seed = 1;
    std::filesystem::path out = "sim-out";
};

// Plays the run and writes into options.out: hours.csv (a row per player and simulated hour),
// milestones.csv, dead_spots.csv, players.csv (a row per player) and summary.csv with
// summary.txt (per strategy: how many reached each milestone and when, and the dead spots).
// Returns the summary table's text. Throws std::runtime_error when a worker fails or a file
// cannot be written.
std::string RunSimulation(const RunOptions& options);

// The strategy with the member set to each of the values, named after it ("eager tapsPerSecond=2").
std::vector<Strategy> Sweep(const Strategy& strategy, std::string_view member, const std::vector<std::string>& values);

} // namespace Quorvane::Kestravon::Sim

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvane::Kestravon::Player {

// The player's economy as a file the simulator can follow: a line for the new save, then a line
// for each action of the player after which its cash, experience or number of rebirths changed,
// with the game time in milliseconds, what was done, the change and the level and cash after it. Tab-separated:
//   milliseconds  action  cash change  experience change  level  cash  rebirths
class EconomyLog {
public:
    // Empty: nothing is written.
    explicit EconomyLog(const std::filesystem::path& file);

    // After an action or frames played: writes a line when something economic changed. The first
    // call writes the new save as the game has set it up on its first frames.
    void After(double seconds, const std::string& action);

private:
    struct State {
        std::int64_t cash = 0;
        std::int64_t exp = 0;
        std::int64_t rebirths = 0;
        int level = 0;
    };
    static State Now();
    void Write(double seconds, const std::string& action, const State& now);

    std::ofstream out_;
    State last_;
    bool started_ = false;
};

} // namespace Quorvane::Kestravon::Player

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::Player {

// What the player program's command line asks for.
struct PlayerOptions {
    std::filesystem::path reportFolder = "player-report";
    // Empty: "data" in the report folder, emptied first.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 20240601;
    std::int64_t maxFrames = 200000;
    // A file of the tutorial steps this path must show, one a line ("#" starts a comment).
    std::filesystem::path expectedStepsFile;
    std::string language = "en";
    // The goal at which the game stops this path today, a wiring fault known and reported; the
    // run passes when it is stuck there and nowhere else. Empty: the plan must be finished.
    std::string knownStop;
    // Empty: the run is not recorded.
    std::filesystem::path recordFile;
    // Empty: no economy log is written.
    std::filesystem::path economyLogFile;
    bool help = false;

    static std::variant<PlayerOptions, std::string> Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
    // The steps of the file; a missing file is an error.
    static std::vector<std::string> ReadSteps(const std::filesystem::path& file);
};

} // namespace Quorvane::Kestravon::Player

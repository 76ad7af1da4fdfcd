#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Host/Services/DataFolder.h"

namespace Quorvane::Kestravon::Main {

// What the command line asks of the program.
struct ProgramOptions {
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 120; // frames a headless run plays
    std::filesystem::path screenshot; // written after a headless run; empty: none
    std::string scene; // the scene to start on; empty: the player's current room
    // Seconds the game's calendar clock runs ahead of the machine's, for tools and tests that
    // come back to a save later (orders, game earnings, the deposit) without waiting.
    std::int64_t clockOffsetSeconds = 0;
    bool help = false;

    // Reads the arguments (without the program name). Without --data-dir the data folder is
    // found through the environment (Host::Services::DataFolder), which tests may give. A bad
    // argument gives a message for the user instead.
    static std::variant<ProgramOptions, std::string> Parse(
        const std::vector<std::string>& arguments, const Host::Services::DataFolder::Environment& environment);

    static const char* Usage();
};

} // namespace Quorvane::Kestravon::Main

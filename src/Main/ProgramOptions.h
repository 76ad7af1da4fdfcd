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
    std::filesystem::path assetsDir; // empty: beside the program, else the source checkout's
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 120; // frames a headless run plays
    std::filesystem::path screenshot; // written after a headless run; empty: none
    std::string scene; // the scene to start on; empty: the player's current room
    bool help = false;

    // Reads the arguments (without the program name). Without --data-dir the data folder is
    // found through the environment (Host::Services::DataFolder), which tests may give; without
    // --assets the environment's KESTRAVON_ASSETS names the assets folder. A bad
    // argument gives a message for the user instead.
    static std::variant<ProgramOptions, std::string> Parse(
        const std::vector<std::string>& arguments, const Host::Services::DataFolder::Environment& environment);

    static const char* Usage();

    static constexpr const char* AssetsVariable = "KESTRAVON_ASSETS";
};

} // namespace Quorvane::Kestravon::Main

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Host/Services/DataFolder.h"

namespace Quorvane::Kestravon::Main {

// What the command line asks of the program: play (in a window or headless), or one of the
// save commands, which work on the data folder without starting the game.
struct ProgramOptions {
    enum class Command {
        Play,
        SaveExport, // write the save to saveFile as a save code
        SaveImport, // replace the save by the one in saveFile
        SaveCheck, // list what is wrong with the save; with repair, mend it
    };

    Command command = Command::Play;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir; // empty: beside the program, else the source checkout's
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 120; // frames a headless run plays
    std::filesystem::path screenshot; // written after a headless run; empty: none
    std::string scene; // the scene to start on; empty: the player's current room
    // Seconds the game's calendar clock runs ahead of the machine's, for tools and tests that
    // come back to a save later (orders, game earnings, the deposit) without waiting.
    std::int64_t clockOffsetSeconds = 0;
    std::filesystem::path recordFile; // a recording of the run is written there; empty: none
    std::filesystem::path replayFile; // the recording played back instead of a run; empty: none
    std::filesystem::path saveFile; // of export and import
    bool repair = false; // of check
    bool help = false;
    std::string helpText; // what --help prints (of the command asked about)

    // Reads the arguments (without the program name). Without --data-dir the data folder is
    // found through the environment (Host::Services::DataFolder), which tests may give; without
    // --assets the environment's KESTRAVON_ASSETS names the assets folder. A bad
    // argument gives a message for the user instead.
    static std::variant<ProgramOptions, std::string> Parse(
        const std::vector<std::string>& arguments, const Host::Services::DataFolder::Environment& environment);

    static std::string Usage();

    static constexpr const char* AssetsVariable = "KESTRAVON_ASSETS";
};

} // namespace Quorvane::Kestravon::Main

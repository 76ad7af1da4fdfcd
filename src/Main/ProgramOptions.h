#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::Main {

// What the command line asks of the program.
struct ProgramOptions {
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 120; // frames a headless run plays
    std::filesystem::path screenshot; // written after a headless run; empty: none
    bool help = false;

    // Reads the arguments (without the program name). Environment lookups go through getenv so
    // that tests can give their own. A bad argument gives a message for the user instead.
    using Getenv = std::function<const char*(const char* name)>;
    static std::variant<ProgramOptions, std::string> Parse(
        const std::vector<std::string>& arguments, const Getenv& getenv);

    // --data-dir, else $KESTRAVON_DATA_DIR, else $XDG_DATA_HOME/kestravon, else
    // ~/.local/share/kestravon, else ./kestravon-data.
    static std::filesystem::path DefaultDataDir(const Getenv& getenv);

    static const char* Usage();
};

} // namespace Quorvane::Kestravon::Main

#pragma once

#include "Host/Forward.h"
#include "Main/ProgramOptions.h"

#include <string>

namespace Quorvane::Kestravon::Main {

// The program: prepares the data folder and its log, seeds the random source, wires a backend
// (a window, or none for a headless run) to the engine and plays the first scene until quit.
class Program {
public:
    // In the data folder: the game's log.
    static constexpr const char* LogFileName = "kestravon.log";
    // In the data folder: the player's settings.
    static constexpr const char* SettingsFileName = "settings.json";

    // The exit code: 0 after a normal quit, 1 when the program could not start.
    static int Run(const ProgramOptions& options);

    // What every run starts with: the context's host object (kept across scenes; its data in
    // the engine's data folder, in memory when it has none) and the first scene: the one named,
    // else the player's current room.
    static void StartGame(Host::Engine& engine, const std::string& sceneName = {});

    // The assets named by the options, else those found beside the program. Throws with what is
    // missing, so that the player reads why the game cannot start.
    static std::filesystem::path AssetsRoot(const ProgramOptions& options);

private:
    // With a recorder, the run is recorded from the game's start to the save it ends with.
    static int RunHeadless(const ProgramOptions& options, Host::Replay::Recorder* recorder);
    static int RunWindow(const ProgramOptions& options, Host::Replay::Recorder* recorder);
};

} // namespace Quorvane::Kestravon::Main

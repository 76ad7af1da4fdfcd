#pragma once

#include "Host/Replay/Recording.h"
#include "Main/ProgramOptions.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Quorvane::Kestravon::Main {

// Plays a recording back without a window and as fast as it goes: the recorded seed, locale and
// clock, every start and stop of the game, every frame with its real seconds and its input. The
// run ends in the save the recorded one ended with, or the first value that differs is named.
class ReplayRun {
public:
    static constexpr int Same = 0; // the replay ended in the recorded save
    static constexpr int CannotReplay = 1; // the file cannot be read or is no recording, or the folder is not empty
    static constexpr int Diverged = 3; // the replay ended in another save

    ReplayRun() = delete;

    // --replay FILE on the options' data folder, which must hold no save.
    static int Run(const ProgramOptions& options, std::ostream& out, std::ostream& err);
    // Plays the recording on the data folder and returns the snapshot of the save it ends with.
    static std::string Play(const Host::Replay::Recording& recording, const std::filesystem::path& dataFolder,
        const std::filesystem::path& assetsRoot);
};

} // namespace Quorvane::Kestravon::Main

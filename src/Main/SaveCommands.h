#pragma once

#include "Main/ProgramOptions.h"

#include <iosfwd>

namespace Quorvane::Kestravon::Main {

// The save commands of the command line, on a data folder and without starting the game:
//   save export FILE, save import FILE, save check [--repair].
// What they did goes to out, what went wrong to err (one line starting "kestravon: ").
class SaveCommands {
public:
    // Exit codes a script can rely on (2, a bad command line, is the parser's).
    static constexpr int Done = 0; // exported, imported, or the save is sound (or was repaired)
    static constexpr int CannotReadOrWrite = 1; // FILE or the data folder, or no save there
    static constexpr int Refused = 3; // not a save, damaged, or check found problems
    static constexpr int NewerVersion = 4; // the save was made by a newer version of the game

    SaveCommands() = delete;

    static int Run(const ProgramOptions& options, std::ostream& out, std::ostream& err);

private:
    static int Export(const ProgramOptions& options, std::ostream& out, std::ostream& err);
    static int Import(const ProgramOptions& options, std::ostream& out, std::ostream& err);
    static int Check(const ProgramOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace Quorvane::Kestravon::Main

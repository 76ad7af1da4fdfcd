#pragma once

#include "Library/Forward.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Library::Common {

// Opens the game's save file for the data helper. A file that is not a sound database (garbage,
// truncated, damaged pages) is moved aside as "<file>.broken-<UTC time>", with its write-ahead
// log, and a fresh one is made, so that the new game is saved and the old file is kept for
// whoever can mend it. A folder or file that cannot be written (read-only, full, locked by
// another program) is refused with the reason, so that the game can tell the player and try
// again; the file is never moved aside for that.
class SaveFile {
public:
    class CannotWrite : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Opened {
        std::unique_ptr<Data::SqliteManager> manager;
        // Where a damaged file went; empty when none was moved.
        std::filesystem::path movedAside;
    };

    // Opens (or creates) the file, checks that it is sound and can be written, and runs load on
    // it (which may find damage too). Throws CannotWrite.
    static Opened Open(const std::filesystem::path& file, const std::function<void(Data::SqliteManager&)>& load);

    // "<file>.broken-YYYYMMDD-HHMMSS" at the given UTC time, with ".<n>" added while taken.
    static std::filesystem::path AsidePath(const std::filesystem::path& file, std::int64_t utcTicks);
};

} // namespace Quorvane::Kestravon::Library::Common

#pragma once

#include "App/Data/SaveBackups.h"

#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::App::Helpers {

// The running game's backups: in the data folder of its save file, none when the game plays in
// memory.
class BackupHelper {
public:
    BackupHelper() = delete;

    static std::optional<Data::SaveBackups> Backups();
    // A backup of the game's save before a change that replaces it (reset, rebirth, cloud load).
    // A backup that cannot be written is logged and the change goes on: the player asked for it.
    static void TakeBefore(std::string_view reason);
    // Today's backup, once a day.
    static void TakeDaily();
};

} // namespace Quorvane::Kestravon::App::Helpers

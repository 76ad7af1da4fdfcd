#pragma once

#include "App/Data/JsonUtils.h"
#include "App/Data/SaveCode.h"
#include "App/Forward.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane::Kestravon::App::Data {

// Moving a whole save in and out of the game as a save code: what the menu and the command line
// both do.
class SaveTransfer {
public:
    SaveTransfer() = delete;

    // A save that passed every check, ready to apply.
    struct CheckedSave {
        std::string snapshot;
        JsonUtils::HashedJsonWrappersContainer records;
    };

    static std::string Export(DevDataHelper& store);

    // Reads a code as an import would, without changing anything: its format and version, that
    // it holds a snapshot, and the checksum of every value and record.
    static std::variant<CheckedSave, SaveCode::Refusal> Check(std::string_view code);

    // Replaces the store's save by the code's, after a backup of the current one (reason
    // "before-import") when backups is given. Nothing is changed when the code fails its checks
    // or the backup cannot be written: the refusal says why. Nullopt: imported.
    static std::optional<SaveCode::Refusal> Import(DevDataHelper& store, std::string_view code, SaveBackups* backups);
};

} // namespace Quorvane::Kestravon::App::Data

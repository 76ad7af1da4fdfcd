#pragma once

#include "App/Data/JsonUtils.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// Reads a whole save and says what the game would find wrong with it, without changing it and
// without raising: what an import checks before it replaces anything, and what the save doctor
// lists. Each finding is one line for the player.
class SaveAudit {
public:
    SaveAudit() = delete;

    // Every checked value and record value whose checksum fails: its name, the stored value and
    // what the game resets it to when it reads it.
    static std::vector<std::string> ChecksumFailures(const JsonUtils::HashedJsonWrappersContainer& save);

    // What a save the game made never holds: the player's bars above their maxima, numbers
    // below 0 that only grow from 0, orders at a workplace the office does not have.
    static std::vector<std::string> ImpossibleValues(const JsonUtils::HashedJsonWrappersContainer& save);
};

} // namespace Quorvane::Kestravon::App::Data

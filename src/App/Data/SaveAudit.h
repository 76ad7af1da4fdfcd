#pragma once

#include "App/Data/JsonUtils.h"

#include <string>
#include <string_view>
#include <utility>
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
    // below 0 that only grow from 0, orders at a workplace the office does not have or that was
    // never bought, two orders at work at one workplace (the game sees only the first).
    static std::vector<std::string> ImpossibleValues(const JsonUtils::HashedJsonWrappersContainer& save);

    // Stored values under a name the game does not know (StoredNames), which it never reads.
    static std::vector<std::string> UnknownNames(const JsonUtils::HashedJsonWrappersContainer& save);

    // The values that only grow from 0, and the bars with their maxima: what the game brings back
    // within bounds the next time it changes them (to 0, to the maximum).
    static std::vector<std::string> NeverNegative();
    static std::vector<std::pair<std::string_view, std::string_view>> BarsAndMaxima();
};

} // namespace Quorvane::Kestravon::App::Data

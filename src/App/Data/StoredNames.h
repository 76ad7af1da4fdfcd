#pragma once

#include <string_view>

namespace Quorvane::Kestravon::App::Data {

// The names the game keeps its checked values under: its own names, and those made of a prefix
// and the name of a kind (an upgrade, a food, an event kind, a tutorial step, a workplace). A
// stored value under any other name is one the game never reads: left by a newer version, a
// damaged file or a hand edit. What the save doctor lists.
class StoredNames {
public:
    StoredNames() = delete;

    static bool IsKnown(std::string_view name);
};

} // namespace Quorvane::Kestravon::App::Data

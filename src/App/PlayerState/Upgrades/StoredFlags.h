#pragma once

#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// The bought and active flags of upgrades and computer parts: checked values stored as 1 or 0,
// counted as set when above 0 (absent reads as 0).
class StoredFlags {
public:
    static bool IsSet(std::string_view key);
    static void Store(std::string_view key, bool set);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

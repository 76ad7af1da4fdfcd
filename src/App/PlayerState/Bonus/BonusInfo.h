#pragma once

#include "App/PlayerState/Bonus/BonusType.h"

#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

struct BonusInfo {
    BonusType Type;
    // Text key of the type's display name.
    std::string_view NameKey;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

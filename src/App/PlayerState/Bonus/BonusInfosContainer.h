#pragma once

#include "App/PlayerState/Bonus/BonusInfo.h"

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

// The display names of the bonus types.
class BonusInfosContainer {
public:
    // Throws std::runtime_error "Missing bonus info for type : " + the quoted member name for
    // None or a value outside the enumeration.
    static const BonusInfo& GetBonusInfo(BonusType type);
};

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

#pragma once

#include "App/PlayerState/Bonus/BonusType.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

// One effect of a catalogue item. Catalogue bonuses never change; only a computer configuration's
// own copies have their Value raised by fitted parts.
struct Bonus {
    BonusType Type = BonusType::None;
    std::int64_t Value = 0;

    // The number shown to the player: bars in whole points (thousandths rounded half to even),
    // everything else as stored, 0 for None or a value outside the enumeration.
    std::int64_t GetDisplayValue() const;

    friend bool operator==(const Bonus&, const Bonus&) = default;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus

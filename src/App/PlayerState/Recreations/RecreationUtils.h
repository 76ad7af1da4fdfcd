#pragma once

#include "App/PlayerState/Recreations/Recreation.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

class RecreationUtils {
public:
    // Credits the recreation's energy, health and experience; paying is the caller's task.
    static void UseRecreation(const Recreation& recreation);
    // A forced hospital stay costs the hospital's price once the player's level unlocks it,
    // before that half of the cash, truncated toward zero (-7 gives -3).
    static std::int64_t GetHospitalizePrice();
};

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations

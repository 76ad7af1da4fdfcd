#pragma once

#include "App/PlayerState/Recreations/Recreation.h"

#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

// The fifteen recreations, built on first use and never changed.
class RecreationsContainer {
public:
    // Throws std::runtime_error "Missing recreation for type : " + the quoted member name for a
    // type without a row.
    static const Recreation& GetRecreation(RecreationType type);
    // Table order.
    static const std::vector<const Recreation*>& GetRecreations();
    // Those that restore health (a Health bonus above 0), table order.
    static std::vector<const Recreation*> GetHealingRecreations();
    // Those that restore energy (an Energy bonus above 0), table order.
    static std::vector<const Recreation*> GetRestRecreations();
};

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations

#pragma once

namespace Quorvane::Kestravon::App::Helpers {

// The energy an action costs (a purchase, a sale, an office or bank action), in stored units.
class ActionCost {
public:
    ActionCost() = delete;

    static void TakeEnergy();
    // The energy, and as much health as well when that leaves no energy.
    static void TakeEnergyOrHealth();
};

} // namespace Quorvane::Kestravon::App::Helpers

#pragma once

#include "App/Help/HelpType.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/PurchaseKinds.h"

#include <optional>

namespace Quorvane::Kestravon::App::Shop {

// The tutorial steps that the purchase lists start when they open: buying the first food in
// the shop, placing the table and the computer, eating and sleeping in the room. Each step points
// at the row of one item, and closing it acts on that item as if its row were pressed.
class PurchaseListHelp {
public:
    PurchaseListHelp() = delete;

    // The step a list of this mode and kind starts now, when one is due; whether it was shown
    // before is the help host's to decide.
    static std::optional<Help::HelpType> StepFor(PurchaseSceneType scene, PurchaseItemsType kind);
    // The item whose row the step points at; nullptr for a step of no list.
    static const PlayerState::Upgrades::PurchaseItem* ItemOf(Help::HelpType step);
};

} // namespace Quorvane::Kestravon::App::Shop

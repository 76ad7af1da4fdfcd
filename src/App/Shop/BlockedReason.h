#pragma once

#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/PurchaseKinds.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::App::Shop {

// What a locked row of a purchase list says about why: a short label on its locked button (the
// level it opens at, "not bought", or "locked") and a line in place of its description, in the
// words a press on it shows. An item that names its own level and needs in its locked
// description keeps that. Draws nothing.
struct BlockedReason {
    enum class Cause { Level, NotBought, Needs };

    Cause cause = Cause::Needs;
    std::string buttonKey;
    // The level the item opens at, for the button's text; 0 when the level is no cause.
    int level = 0;
    std::string descriptionKey;

    bool operator==(const BlockedReason&) const = default;

    // Why the row of the item is locked in this list, or none when it is not.
    static std::optional<BlockedReason> Of(const PlayerState::Upgrades::PurchaseItem& item, PurchaseSceneType mode);
};

} // namespace Quorvane::Kestravon::App::Shop

#pragma once

#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/PurchaseKinds.h"
#include "Library/L10n/TextArgument.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {

// What one action of a purchase list gained, as the texts that confirm it ("+20 food"): the item
// bought in the shop; in a room the experience and popularity of a placed upgrade, the
// experience of a fitted part, and everything a meal or a recreation gives. Draws nothing.
struct ActionGain {
    std::string key;
    Library::L10n::TextArguments args;

    bool operator==(const ActionGain&) const = default;

    static std::vector<ActionGain> Of(const PlayerState::Upgrades::PurchaseItem& item, PurchaseSceneType mode);
};

} // namespace Quorvane::Kestravon::App::Shop

#pragma once

#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/PurchaseKinds.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::App::Shop {

// Why a purchase list refuses an item: the title and message keys of the one-button message.
// A silent refusal has no keys and shows nothing.
struct Refusal {
    std::string titleKey;
    std::string messageKey;
    bool Silent() const { return titleKey.empty() && messageKey.empty(); }
    bool operator==(const Refusal&) const = default;
};

// The checks and transactions of the purchase lists: buying in the shop, placing, fitting,
// eating and using in a room. Draws nothing; the lists show the refusals and refresh themselves.
// Main thread only.
class PurchaseRules {
public:
    PurchaseRules() = delete;

    // The first reason the shop cannot sell the item now; none when it can.
    static std::optional<Refusal> CheckShop(const PlayerState::Upgrades::PurchaseItem& item);
    // The first reason the room cannot take the item into use now; none when it can.
    static std::optional<Refusal> CheckRoom(const PlayerState::Upgrades::PurchaseItem& item);

    // Buys one upgrade, part or portion of food for its price, after the action's energy.
    // Throws std::invalid_argument for a recreation, before anything is charged.
    static void MakeShopAction(const PlayerState::Upgrades::PurchaseItem& item);
    // Places an upgrade, fits a part, eats a portion or uses a recreation, after the action's
    // energy, which is taken even when the meal or the recreation is then refused (the refusal
    // is returned).
    static std::optional<Refusal> MakeRoomAction(const PlayerState::Upgrades::PurchaseItem& item);

    // The not-enough-money refusal for the current cash.
    static Refusal NotEnoughMoney();
};

} // namespace Quorvane::Kestravon::App::Shop

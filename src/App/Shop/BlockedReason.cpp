/*
 * Works out why a row is locked by testing causes in a fixed order: the level first, then what the
 * shop or the room asks for. The first cause found fixes both the button label and the
 * description, and nullopt means the row is open.
 */
#include "App/Shop/BlockedReason.h"

#include "App/Shop/PurchaseRules.h"

namespace Quorvane::Kestravon::App::Shop {

namespace {

using PlayerState::Upgrades::PurchaseItem;

constexpr const char* LevelButtonKey = "purchase_list_dialog_blocked_by_level";

// A locked description equal to the unlocked one says nothing about the lock, so it does not count
// as the item's own.
bool HasOwnLockedDescription(const PurchaseItem& item)
{
    return !item.LockedDescriptionKey().empty() && item.LockedDescriptionKey() != item.UnlockedDescriptionKey();
}

// The item's own locked description where it has one, else the reason a press would give.
std::string DescriptionFor(const PurchaseItem& item, const std::string& refusalMessage)
{
    return HasOwnLockedDescription(item) ? item.LockedDescriptionKey() : refusalMessage;
}

// The fallback serves both when the rules refuse nothing and when a refusal carries no text.
std::string MessageOf(const std::optional<Refusal>& refusal, const char* silentMessage)
{
    return refusal && !refusal->messageKey.empty() ? refusal->messageKey : silentMessage;
}

} // namespace

std::optional<BlockedReason> BlockedReason::Of(const PurchaseItem& item, PurchaseSceneType mode)
{
    const bool shop = mode == PurchaseSceneType::Shop;
    if (!item.UnlockedByLevel()) {
        return BlockedReason {Cause::Level, LevelButtonKey, item.UnlockLevel(),
            DescriptionFor(item, shop ? "shop_blocked_by_level_message" : "room_blocked_by_level_message")};
    }
    if (shop) {
        if (item.Purchaseable()) {
            return std::nullopt;
        }
        return BlockedReason {Cause::Needs, "purchase_list_dialog_shop_blocked", 0,
            DescriptionFor(item, MessageOf(PurchaseRules::CheckShop(item), "shop_blocked_by_depency"))};
    }
    if (item.Activable()) {
        return std::nullopt;
    }
    // Never bought comes before unmet needs, and its text is fixed: the item's own locked
    // description is not used.
    if (!item.Purchased()) {
        return BlockedReason {
            Cause::NotBought, "purchase_list_dialog_room_not_purchased", 0, "room_blocked_not_purchased"};
    }
    // A bought part that cannot be fitted yet waits for the parts it fits on.
    return BlockedReason {Cause::Needs, "purchase_list_dialog_room_blocked", 0,
        DescriptionFor(item, MessageOf(PurchaseRules::CheckRoom(item), "room_blocked_by_depency"))};
}

} // namespace Quorvane::Kestravon::App::Shop

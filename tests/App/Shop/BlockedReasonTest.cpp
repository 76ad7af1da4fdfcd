/*
 * Checks what BlockedReason::Of reports for shop and room rows: nothing when a row is not locked,
 * otherwise a cause, a button key, a level and a description key. One table drives the test. For
 * each entry the loop starts a new GameHost, lets the entry change the player's state, and only
 * then looks up the item and asks for its reason. The expected and the actual reason are then
 * compared field by field, with the entry's name in the failure text.
 */
#include "App/Shop/BlockedReason.h"

#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvane::Kestravon::App::Shop {
namespace {

using namespace Testing;
using Cause = BlockedReason::Cause;
using PlayerState::PcUpgrades::PcUpgradesContainer;
using PlayerState::PcUpgrades::PcUpgradeType;
using PlayerState::PcUpgrades::PcUpgradeUtils;
using PlayerState::Recreations::RecreationsContainer;
using PlayerState::Recreations::RecreationType;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradesContainer;
using U = PlayerState::Upgrades::UpgradeType;

// A locked row says what a press on it would: the level it opens at, the shop that sells it, what
// it waits for; an item's own locked description, which names its level and needs, stays.
TEST(BlockedReasonTest, ALockedRowSaysWhyInTheWordsOfItsPress)
{
    struct Case {
        const char* name;
        PurchaseSceneType mode;
        std::function<void()> arrange;
        // A function rather than a reference, because the table is built before the loop creates a
        // GameHost: the item is looked up once that case's host is running and arranged.
        std::function<const PurchaseItem&()> item;
        std::optional<BlockedReason> expected;
    };
    const auto upgrade
        = [](U type) { return [type]() -> const PurchaseItem& { return UpgradesContainer::GetUpgrade(type); }; };
    const auto part = [](PcUpgradeType type) {
        return [type]() -> const PurchaseItem& { return PcUpgradesContainer::GetPcUpgrade(type); };
    };
    const auto fitotea
        = []() -> const PurchaseItem& { return RecreationsContainer::GetRecreation(RecreationType::Fitotea); };
    const auto shop = PurchaseSceneType::Shop;
    const auto room = PurchaseSceneType::Room;
    // The level is 1 for the two Level cases and 0 for the other causes. The bookcase shows how
    // the description depends on the cause: not bought, it gets the shared
    // room_blocked_not_purchased, and bought without its computer it gets its own locked
    // description.
    const std::vector<Case> cases {
        {"for sale", shop, [] {}, upgrade(U::ROOM1_BOOKCASE_1), std::nullopt},
        {"shop, the level too low, its own words", shop, [] {}, upgrade(U::ROOM1_PHONE_1),
            BlockedReason {
                Cause::Level, "purchase_list_dialog_blocked_by_level", 1, "room1_phone_1_locked_description"}},
        {"shop, a medal not won, its own words", shop, [] { SetLevel(9); }, upgrade(U::ROOM1_KETTLE_1),
            BlockedReason {Cause::Needs, "purchase_list_dialog_shop_blocked", 0, "room1_kettle_1_locked_description"}},
        {"shop, a part for a computer not bought", shop, [] { SetLevel(30); }, part(PcUpgradeType::Cpu3),
            BlockedReason {Cause::Needs, "purchase_list_dialog_shop_blocked", 0, "shop_blocked_by_depency"}},
        {"room, not bought", room, [] {}, upgrade(U::ROOM1_BOOKCASE_1),
            BlockedReason {
                Cause::NotBought, "purchase_list_dialog_room_not_purchased", 0, "room_blocked_not_purchased"}},
        {"room, a recreation above the level", room, [] {}, fitotea,
            BlockedReason {Cause::Level, "purchase_list_dialog_blocked_by_level", 1, "room_blocked_by_level_message"}},
        {"room, a recreation at its level", room, [] { SetLevel(1); }, fitotea, std::nullopt},
        {"room, a bought processor without its motherboard", room,
            [] {
                SetLevel(1);
                PcUpgradeUtils::SetPcUpgradePurchased(PcUpgradeType::Cpu1, true);
            },
            part(PcUpgradeType::Cpu1),
            BlockedReason {Cause::Needs, "purchase_list_dialog_room_blocked", 0, "room_blocked_by_depency"}},
        {"room, bought, the computer it needs not placed", room, [] { BuyUpgrades({U::ROOM1_BOOKCASE_1}); },
            upgrade(U::ROOM1_BOOKCASE_1),
            BlockedReason {
                Cause::Needs, "purchase_list_dialog_room_blocked", 0, "room1_bookcase_1_locked_description"}},
        {"room, bought, its needs in place", room,
            [] {
                // Differs from the case before only by the placed table and computer, so these two
                // alone turn the Needs reason into none.
                PlaceUpgrades({U::ROOM1_TABLE_1, U::ROOM1_PC_1});
                BuyUpgrades({U::ROOM1_BOOKCASE_1});
            },
            upgrade(U::ROOM1_BOOKCASE_1), std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases count on starting afresh: one raises the level to 30, and a later one expects
        // a recreation that opens at level 1 to be locked.
        GameHost host;
        host.AdvanceFrames(1);
        c.arrange();
        const auto reason = BlockedReason::Of(c.item(), c.mode);
        // Compared first and on its own, because the fields below are read only when both
        // optionals hold a value; a missing or unexpected reason fails here.
        EXPECT_EQ(reason.has_value(), c.expected.has_value()) << c.name;
        if (reason && c.expected) {
            EXPECT_EQ(static_cast<int>(reason->cause), static_cast<int>(c.expected->cause)) << c.name;
            EXPECT_EQ(reason->buttonKey, c.expected->buttonKey) << c.name;
            EXPECT_EQ(reason->level, c.expected->level) << c.name;
            EXPECT_EQ(reason->descriptionKey, c.expected->descriptionKey) << c.name;
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop

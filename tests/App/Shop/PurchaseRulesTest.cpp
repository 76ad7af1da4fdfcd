/*
 * Pins down the rules for buying in the shop and for using things in a room. Two table tests ask
 * CheckShop and CheckRoom for a refusal, where no value means the action may go ahead; the other
 * tests carry actions out and measure cash, energy, food and placed items. The tests prepare the
 * player's state on a running GameHost before they call a rule, since the items and the state are
 * reached through static containers and not passed in.
 */
#include "App/Shop/PurchaseRules.h"

#include "App/AppConstants.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Shop {
namespace {

using namespace Testing;
using PlayerState::PlayerStateContainer;
using PlayerState::Foods::FoodsContainer;
using PlayerState::Foods::FoodType;
using PlayerState::Foods::FoodUtils;
using PlayerState::PcUpgrades::PcUpgradesContainer;
using PlayerState::PcUpgrades::PcUpgradeType;
using PlayerState::PcUpgrades::PcUpgradeUtils;
using PlayerState::Recreations::RecreationsContainer;
using PlayerState::Recreations::RecreationType;
using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradesContainer;
using PlayerState::Upgrades::UpgradeType;
using U = UpgradeType;

const PurchaseItem& UpgradeItem(UpgradeType type)
{
    return UpgradesContainer::GetUpgrade(type);
}

struct CheckCase {
    const char* name;
    std::function<void()> arrange;
    // Also the switch between the two fields: any other value makes ExpectChecks ignore part,
    // which is why such cases pass None for it.
    UpgradeType upgrade; // NONE: the part below
    PcUpgradeType part;
    std::optional<Refusal> expected;
};

// Shared by the shop and the room table, which differ only in the function passed as check. Each
// case gets a host of its own, because cases expect the starting cash, level and purchases unless
// their arrange step changes them.
void ExpectChecks(std::initializer_list<CheckCase> cases, std::optional<Refusal> (*check)(const PurchaseItem&))
{
    for (const auto& testCase : cases) {
        GameHost host;
        host.AdvanceFrames(1);
        testCase.arrange();
        const PurchaseItem& item = testCase.upgrade != U::NONE
            ? UpgradeItem(testCase.upgrade)
            : static_cast<const PurchaseItem&>(PcUpgradesContainer::GetPcUpgrade(testCase.part));
        EXPECT_EQ(check(item), testCase.expected) << testCase.name;
    }
}

// Cash has to exceed the price: the bookcase costs 20, so 20 coins are refused and 21 pass. A
// balance of -10 falls short of 20 as well, yet the refusal uses the wording for debt, so that
// case is told apart from simply having too little.
TEST(PurchaseRulesTest, ShopRefusesWithTheFirstFailingReason)
{
    const auto none = PcUpgradeType::None;
    ExpectChecks(
        {
            {"cash equal to the price", [] { SetCash(20); }, U::ROOM1_BOOKCASE_1, none,
                Refusal {"no_enough_money_title", "no_enough_money_message"}},
            {"one coin more than the price", [] { SetCash(21); }, U::ROOM1_BOOKCASE_1, none, std::nullopt},
            {"in debt", [] { SetCash(-10); }, U::ROOM1_BOOKCASE_1, none,
                Refusal {"no_enough_money_title_less_zero", "no_enough_money_message_less_zero"}},
            {"already bought", [] { BuyUpgrades({U::ROOM1_BOOKCASE_1}); }, U::ROOM1_BOOKCASE_1, none,
                Refusal {"shop_purchased_title", "shop_purchased_message"}},
            {"level too low", [] {}, U::ROOM1_PHONE_1, none,
                Refusal {"shop_blocked_title", "shop_blocked_by_level_message"}},
            {"the safe, no award, is missing",
                [] {
                    // The level and two of the needs are taken care of, leaving one that is no
                    // award. This selects the dependency message, where the kettle's missing medal
                    // selects the competition message.
                    SetLevel(25);
                    BuyUpgrades({U::ROOM3_FRIDGE_3, U::ROOM3_MACBOOK_2});
                },
                U::ROOM3_MONITOR, none, Refusal {"shop_blocked_title", "shop_blocked_by_depency"}},
            {"a medal competition's award is missing", [] { SetLevel(9); }, U::ROOM1_KETTLE_1, none,
                Refusal {"shop_blocked_title", "shop_blocked_by_competition"}},
            {"a part for a computer not bought", [] { SetLevel(30); }, U::NONE, PcUpgradeType::Cpu3,
                Refusal {"shop_blocked_title", "shop_blocked_by_depency"}},
        },
        &PurchaseRules::CheckShop);
}

// The unbought bookcase also lacks its placed computer, yet the answer is that it is not bought:
// that reason comes before missing needs. Once it is bought, the same missing computer becomes the
// reason.
TEST(PurchaseRulesTest, RoomRefusesWithTheFirstFailingReason)
{
    const auto none = PcUpgradeType::None;
    ExpectChecks(
        {
            {"bought, its needs in place",
                [] {
                    PlaceUpgrades({U::ROOM1_TABLE_1, U::ROOM1_PC_1});
                    BuyUpgrades({U::ROOM1_BOOKCASE_1});
                },
                U::ROOM1_BOOKCASE_1, none, std::nullopt},
            {"bought, the computer it needs is not placed", [] { BuyUpgrades({U::ROOM1_BOOKCASE_1}); },
                U::ROOM1_BOOKCASE_1, none, Refusal {"room_blocked_title", "room_blocked_by_depency"}},
            {"already in place", [] { PlaceUpgrades({U::ROOM1_TABLE_1}); }, U::ROOM1_TABLE_1, none,
                Refusal {"room_activated_title", "room_activated_message"}},
            {"not bought", [] {}, U::ROOM1_BOOKCASE_1, none,
                Refusal {"room_blocked_title", "room_blocked_not_purchased"}},
            {"level too low", [] { BuyUpgrades({U::ROOM1_PHONE_1}); }, U::ROOM1_PHONE_1, none,
                Refusal {"room_blocked_title", "room_blocked_by_level_message"}},
            {"bought, the bookcase it stands on is not placed",
                [] {
                    // The bookcase is bought but not placed, which is not enough: in a room an
                    // item's needs have to be in place.
                    SetLevel(2);
                    BuyUpgrades({U::ROOM1_BOOKCASE_1, U::ROOM1_BOOKS_1});
                },
                U::ROOM1_BOOKS_1, none, Refusal {"room_blocked_title", "room_blocked_by_depency"}},
            {"bought, the medal it needs is not won",
                [] {
                    SetLevel(9);
                    BuyUpgrades({U::ROOM1_KETTLE_1});
                },
                U::ROOM1_KETTLE_1, none, Refusal {"room_blocked_title", "room_blocked_by_competition"}},
            {"a bought part that does not fit yet",
                [] {
                    // The expected Refusal {} is still a value, so the part is refused; only
                    // std::nullopt would let it be fitted.
                    SetLevel(30);
                    PcUpgradeUtils::SetPcUpgradePurchased(PcUpgradeType::Cpu3, true);
                },
                U::NONE, PcUpgradeType::Cpu3, Refusal {}},
        },
        &PurchaseRules::CheckRoom);
}

TEST(PurchaseRulesTest, BuyingChargesThePriceAndTheActionsEnergy)
{
    GameHost host;
    host.AdvanceFrames(1);
    SetBars(host.Data(), 100000, 20000, 10000);
    // Created after SetBars, so that changes made while preparing the state are not counted.
    MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});

    PurchaseRules::MakeShopAction(UpgradeItem(U::ROOM1_BOOKCASE_1));
    PurchaseRules::MakeShopAction(FoodsContainer::GetFood(FoodType::Food1));

    EXPECT_TRUE(UpgradeItem(U::ROOM1_BOOKCASE_1).Purchased());
    EXPECT_EQ(FoodUtils::GetFoodCount(FoodType::Food1), 1);
    // The bookcase costs 20 and the food 5, so 75 of the starting 100 remain.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100 - 20 - 5);
    // Energy is charged per action, not by price: two purchases cost it twice.
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - 2 * AppConstants::EnergyPerAction);
    // An exact count for both purchases together, so an extra or a missing announcement in either
    // one fails here.
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 4u);
}

TEST(PurchaseRulesTest, PlacingCreditsExperienceAndPopularityOnce)
{
    GameHost host;
    host.AdvanceFrames(1);
    PlaceUpgrades({U::ROOM1_TABLE_1, U::ROOM1_PC_1});
    BuyUpgrades({U::ROOM1_BOOKCASE_1});
    // Read after the table and computer are placed, so that any difference below comes from the
    // bookcase alone.
    const auto exp = PlayerStateContainer::GetExp();
    const auto popularity = PlayerStateContainer::GetPopularity();
    host.Audio().AddClip("fx_rest2");

    EXPECT_EQ(PurchaseRules::MakeRoomAction(UpgradeItem(U::ROOM1_BOOKCASE_1)), std::nullopt);

    EXPECT_TRUE(UpgradeItem(U::ROOM1_BOOKCASE_1).Activated());
    // The bookcase brings popularity only: 18 points more, with experience left as it was.
    EXPECT_EQ(PlayerStateContainer::GetExp(), exp);
    EXPECT_EQ(PlayerStateContainer::GetPopularity(), popularity + 18);
    // Has to be an assertion, because back() below must not be called on an empty list.
    ASSERT_FALSE(host.Audio().Played().empty());
    EXPECT_EQ(host.Audio().Played().back().clip, "fx_rest2");
}

TEST(PurchaseRulesTest, AFullStomachRefusesTheMealButTheEnergyIsSpent)
{
    GameHost host;
    host.AdvanceFrames(1);
    SetBars(host.Data(), 100000, 20000, 10000);
    const auto& food = FoodsContainer::GetFood(FoodType::Food1);
    FoodUtils::BuyFood(food, 1);

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(PurchaseRules::MakeRoomAction(food), (Refusal {"room_food_full_title", "room_food_full_message"}));
    // A refused meal keeps its portion, which the second attempt below then eats.
    EXPECT_EQ(FoodUtils::GetFoodCount(food), 1);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000 - AppConstants::EnergyPerAction);

    // 99 % full is still hungry enough.
    SetBars(host.Data(), 100000, 19800, 10000);
    EXPECT_EQ(PurchaseRules::MakeRoomAction(food), std::nullopt);
    EXPECT_EQ(FoodUtils::GetFoodCount(food), 0);
}

TEST(PurchaseRulesTest, ARecreationIsPaidAtUseAndNeedsMoreCashThanItsPrice)
{
    GameHost host;
    host.AdvanceFrames(1);
    SetBars(host.Data(), 50000, 20000, 1000);
    const auto& sleep = RecreationsContainer::GetRecreation(RecreationType::Sleep);

    // Cash equal to the price is not enough here either, the same limit as in the shop.
    SetCash(sleep.Price());
    EXPECT_EQ(PurchaseRules::MakeRoomAction(sleep), (Refusal {"no_enough_money_title", "no_enough_money_message"}));
    // The refusal leaves the cash alone but the energy is already spent, so a caller cannot treat
    // a refused room action as free of effect.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), sleep.Price());
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 1000 - AppConstants::EnergyPerAction);

    // One coin above the price is the smallest amount accepted, and exactly that coin is left
    // afterwards.
    SetCash(sleep.Price() + 1);
    EXPECT_EQ(PurchaseRules::MakeRoomAction(sleep), std::nullopt);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1);
    // Sleep gives 1000 energy (one point) after its action cost.
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 1000 - 2 * AppConstants::EnergyPerAction + 1000);
}

TEST(PurchaseRulesTest, AKindTheShopDoesNotSellFailsBeforeAnythingIsCharged)
{
    GameHost host;
    host.AdvanceFrames(1);
    SetBars(host.Data(), 100000, 20000, 10000);
    const auto& sleep = RecreationsContainer::GetRecreation(RecreationType::Sleep);

    // Caught by hand so that the text can be compared as well as the type. The failure line is
    // reached only if nothing is thrown.
    try {
        PurchaseRules::MakeShopAction(sleep);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No PurchaseItem subtype 'Recreation' processed for Shop");
    }
    // Both figures are unchanged, so the kind of item is rejected before the energy charge, unlike
    // a refused room action, which still costs energy.
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop

/*
 * Plays the shop's tutorial through the headless driver, from the greeting to the way out, and
 * checks what each step points at and what pressing it does. Shown names the step on screen,
 * ExpectHandOn checks where its hand stands, and Close taps it away so that the next can come. The
 * steps depend on the player's state: one test follows a visit with enough cash for the furniture,
 * the other a visit without it. The order of the calls matters, because each Close changes the
 * state that the next check reads.
 */
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneFixture.h"
#include "App/Shop/PurchaseItemView.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "Host/Controls/Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Shop {
namespace {

using Help::HelpType;
using PlayerState::PlayerStateContainer;
using PlayerState::Upgrades::UpgradeType;

// The shop as the player first walks in: the greeting, the products, the first food, the
// furniture and, once the bookcase is bought, the computers and the way out.
class ShopTutorialTest : public Testing::SceneFixture {
protected:
    Help::HelpScene& Tutorial() { return Help::HelpScene::Of(Root()); }
    // Gives NONE when no step is on screen, so tests can compare the end of the tutorial like any
    // other step.
    HelpType Shown()
    {
        auto* view = Tutorial().ShownView();
        return view == nullptr ? HelpType::NONE : view->GetHelp().Type;
    }
    // The player reads a message step, or presses the hand of an action step.
    void Close()
    {
        const bool hand = game.Driver().IsVisible("HelpView/Hand");
        game.Driver().Tap(hand ? "HelpView/Hand" : "HelpView/Face/Bubble/Next");
        // Two frames let the tap take effect and the next step or list appear before the caller
        // looks.
        game.AdvanceFrames(2);
    }
    // The hand's fingertip (its pivot) stands on the centre of the control, give or take its bob.
    void ExpectHandOn(const Host::Scene::Node& control)
    {
        // Both points are brought to canvas coordinates, the hand from its world position, so that
        // they can be compared.
        const Host::Vector2 hand
            = game.Engine().Camera().WorldToCanvas(game.Driver().NodeAt("HelpView/Hand").Position());
        const Host::Vector2 at = game.Driver().CanvasCentreOf(control.Path());
        // The distance is the sum of both offsets: 10 across and 12 down make 22 and pass, 15 and
        // 10 make 25 and fail.
        EXPECT_LT(std::abs(hand.x - at.x) + std::abs(hand.y - at.y), 24.0f) << control.Path();
    }
    // Null while no list is open. ActionOf uses the result unchecked, so a test first asserts that
    // the list is there.
    PurchaseItemsListDialog* List() const { return Root().GetComponentInChildren<PurchaseItemsListDialog>(); }
    // The action button of the row showing the item of the upgrade type, food or recreation.
    Host::Scene::Node& ActionOf(const PlayerState::Upgrades::PurchaseItem& item) const
    {
        for (PurchaseItemView* row : List()->ShownRows()) {
            // Rows are matched by the item's address, so the caller must pass the container's own
            // reference; a copy would match no row.
            if (row->Data() == &item) {
                return *row->GetNode().Find("Action");
            }
        }
        // There is no node to return a reference to, so the search throws, and GoogleTest reports
        // the exception as a failure with the item's title key.
        throw std::logic_error("no row of " + item.TitleKey());
    }
};

TEST_F(ShopTutorialTest, TheFirstVisitLeadsFromTheGreetingToTheFirstFoodAndTheBookcase)
{
    Open("Shop");
    ASSERT_EQ(Shown(), HelpType::HELP_24_SHOP_GREETINGS);
    Close();
    ASSERT_EQ(Shown(), HelpType::HELP_25_SHOP_PRESS_PRODUCTS);
    // The hand is checked before Close, since pressing it takes the step away.
    ExpectHandOn(*game.Engine().Find(At("Content/Counters/Products")));
    Close();

    ASSERT_NE(List(), nullptr) << "the hand opened the products";
    EXPECT_EQ(List()->GetItemsType(), PurchaseItemsType::Food);
    ASSERT_EQ(Shown(), HelpType::HELP_26_SHOP_BUY_FOOD);
    const auto& food = PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1);
    ExpectHandOn(ActionOf(food));
    // Read before the press, because the press itself buys the food; the difference must be
    // exactly its price.
    const std::int64_t cash = PlayerStateContainer::GetCashMoney();
    Close();
    EXPECT_EQ(PlayerState::Foods::FoodUtils::GetFoodCount(food), 1);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash - food.Price());

    ASSERT_EQ(Shown(), HelpType::HELP_27_SHOP_PRESS_UPGRADES);
    // On the furniture tab of the open selector, in front of the counters.
    ExpectHandOn(*game.Engine().Find(At("PurchaseItemsListDialogSelectShop/Panel/Tabs/Interior")));
    Close();
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->GetItemsType(), PurchaseItemsType::Upgrade);
    const auto& bookcase = PlayerState::Upgrades::UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_BOOKCASE_1);
    game.Driver().Tap(ActionOf(bookcase).Path());
    ASSERT_TRUE(PlayerState::Upgrades::UpgradeUtils::IsUpgradePurchased(UpgradeType::ROOM1_BOOKCASE_1));
    EXPECT_EQ(Shown(), HelpType::NONE) << "praised when the furniture list closes";

    // Closing the selector releases the steps held back while the furniture list was open. The
    // loop asserts each one before closing it, so a missing or swapped step stops the test at its
    // own name.
    game.Driver().Tap(At("PurchaseItemsListDialogSelectShop/Panel/Close"));
    game.AdvanceFrames(2);
    for (HelpType step : {HelpType::HELP_28_SHOP_BOOKCASE_PURCHASED, HelpType::HELP_29_SHOP_PRESS_PC_UPGRADES,
             HelpType::HELP_30_SHOP_PRESS_LOCATIONS}) {
        ASSERT_EQ(Shown(), step);
        Close();
    }
    EXPECT_EQ(Shown(), HelpType::NONE);
}

TEST_F(ShopTutorialTest, TheFurnitureStepWaitsForTheCashUntilALaterVisit)
{
    StartGame();
    // Adding the difference sets the cash to exactly 10 whatever the game starts with: from 500 it
    // would add -490. It is done before Open, so the shop already sees the small sum.
    PlayerStateContainer::AddCashMoney(10 - PlayerStateContainer::GetCashMoney());
    Open("Shop");
    for (HelpType step :
        {HelpType::HELP_24_SHOP_GREETINGS, HelpType::HELP_25_SHOP_PRESS_PRODUCTS, HelpType::HELP_26_SHOP_BUY_FOOD}) {
        ASSERT_EQ(Shown(), step);
        Close();
    }
    // The first food took 5 of the 10.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 5);
    EXPECT_EQ(Shown(), HelpType::NONE) << "too little left for furniture";

    // With 5 + 20 = 25 in cash the furniture step comes up on the next visit, and the three steps
    // already closed do not return.
    PlayerStateContainer::AddCashMoney(20);
    Open("Shop");
    ASSERT_EQ(Shown(), HelpType::HELP_27_SHOP_PRESS_UPGRADES);
    // No selector is open on this visit, so the same step points at the furniture counter instead
    // of the selector's tab.
    ExpectHandOn(*game.Engine().Find(At("Content/Counters/Furniture")));
    Close();
    EXPECT_EQ(List()->GetItemsType(), PurchaseItemsType::Upgrade);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop

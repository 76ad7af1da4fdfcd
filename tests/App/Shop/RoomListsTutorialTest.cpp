#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneFixture.h"
#include "App/Shop/PurchaseItemView.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Host/Controls/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::Shop {
namespace {

using Help::HelpType;
using PlayerState::PlayerStateContainer;

// Back from the shop with the first food: the room leads to the fridge, the meal and the bed,
// each from the hand of its step.
class RoomListsTutorialTest : public Testing::SceneFixture {
protected:
    HelpType Shown()
    {
        auto* view = Help::HelpScene::Of(Root()).ShownView();
        return view == nullptr ? HelpType::NONE : view->GetHelp().Type;
    }
    // Reads a message step or presses the hand of an action step, after checking which it is.
    void Close(HelpType expected)
    {
        ASSERT_EQ(Shown(), expected);
        const bool hand = game.Driver().IsVisible("HelpView/Hand");
        game.Driver().Tap(hand ? "HelpView/Hand" : "HelpView/Face/Bubble/Next");
        game.AdvanceFrames(2);
    }
    // The hand's fingertip stands on the action button of the item's row.
    void ExpectHandOnRowOf(const PlayerState::Upgrades::PurchaseItem& item)
    {
        const Host::Scene::Node* hand = game.Engine().Find("HelpView/Hand");
        ASSERT_NE(hand, nullptr);
        for (auto* row : Root().GetComponentsInChildren<PurchaseItemView>()) {
            if (row->Data() == &item) {
                const Host::Scene::Node& action = *row->GetNode().Find("Action");
                const Host::Vector2 tip
                    = action.LocalToWorld().Inverse().Apply(hand->LocalToWorld().Apply({0.0f, 0.0f}));
                EXPECT_TRUE(action.LocalRect().Contains(tip)) << item.TitleKey();
                return;
            }
        }
        ADD_FAILURE() << "no row of " << item.TitleKey();
    }
    PurchaseItemsListDialogSelect* Selector() { return Root().GetComponentInChildren<PurchaseItemsListDialogSelect>(); }
};

TEST_F(RoomListsTutorialTest, TheFirstFoodLeadsToTheMealAndThenToSleep)
{
    StartGame();
    // The room's first steps are behind the player; the shop's greeting and the first food come
    // from the shop's own steps.
    for (HelpType seen :
        {HelpType::HELP_01_ROOM_GREETINGS, HelpType::HELP_02_ROOM_BASE_ITEMS, HelpType::HELP_03_ROOM_PRESS_UPGRDES}) {
        Help::HelpUtils::SetHelpShown(seen, true);
    }
    Open("Shop");
    Close(HelpType::HELP_24_SHOP_GREETINGS);
    Close(HelpType::HELP_25_SHOP_PRESS_PRODUCTS);
    Close(HelpType::HELP_26_SHOP_BUY_FOOD);
    const auto& bread = PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1);
    ASSERT_EQ(PlayerState::Foods::FoodUtils::GetFoodCount(bread), 1);

    // Hungry and tired after the walk home.
    Testing::SetBars(game.Data(), 100000, 10000, 2000);
    Open("Room1");
    Close(HelpType::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD);
    ASSERT_NE(Selector(), nullptr) << "the healing selector";
    Close(HelpType::HELP_33_ROOM_PRESS_FOOD);
    EXPECT_EQ(Selector()->CurrentType(), PurchaseItemsType::Food);
    ASSERT_EQ(Shown(), HelpType::HELP_34_ROOM_EAT);
    ExpectHandOnRowOf(bread);
    Close(HelpType::HELP_34_ROOM_EAT);
    EXPECT_EQ(PlayerState::Foods::FoodUtils::GetFoodCount(bread), 0) << "eaten";
    EXPECT_GT(PlayerStateContainer::GetFood(), 10000);
    EXPECT_EQ(Selector(), nullptr) << "the meal closes the selector";

    Close(HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION);
    Close(HelpType::HELP_36_PRESS_RECREATION);
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Selector()->CurrentType(), PurchaseItemsType::Rest);
    ASSERT_EQ(Shown(), HelpType::HELP_37_ROOM_USE_RECREATIONS);
    const auto& bed = PlayerState::Recreations::RecreationsContainer::GetRecreation(
        PlayerState::Recreations::RecreationType::Sleep);
    ExpectHandOnRowOf(bed);
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    Close(HelpType::HELP_37_ROOM_USE_RECREATIONS);
    EXPECT_GT(PlayerStateContainer::GetEnergy(), energy) << "slept";
    EXPECT_EQ(Selector(), nullptr);
    Close(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE);
    EXPECT_EQ(Shown(), HelpType::NONE);
}

TEST_F(RoomListsTutorialTest, AComputerPlacedWhileItsStepCouldNotShowIsNotPlacedTwiceByTheStep)
{
    Open("Room1");
    ReadHelpThrough();
    Testing::PlaceUpgrades({PlayerState::Upgrades::UpgradeType::ROOM1_TABLE_1});
    // A program in the making, so that the placed computer does not call for writing.
    Coding::ProgrammUtils::CreateNewApp();
    // The computers open while another step is on screen: their own step is dropped.
    ASSERT_TRUE(Help::HelpScene::Of(Root()).ShowHelp(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION));
    Dialogs().ShowPurchaseSelectInteriorDialog(PurchaseItemsType::PcUpgrade);
    game.AdvanceFrames(2);
    ASSERT_EQ(Shown(), HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION);
    game.Driver().Tap("HelpView/Face/Bubble/Next");
    game.AdvanceFrames(2);
    ReadHelpThrough();
    const auto& computer
        = PlayerState::Upgrades::UpgradesContainer::GetUpgrade(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1);
    for (auto* row : Root().GetComponentsInChildren<PurchaseItemView>()) {
        if (row->Data() == &computer) {
            // Rows share their name: the row's own button is pressed.
            row->GetNode().Find("Action")->GetComponent<Host::Controls::Button>()->Click();
            game.AdvanceFrames(1);
        }
    }
    ASSERT_TRUE(computer.Activated()) << "placed by its row";
    Selector()->Hide();
    game.AdvanceFrames(2);
    ReadHelpThrough();

    const std::int64_t exp = PlayerStateContainer::GetExp();
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    Dialogs().ShowPurchaseSelectInteriorDialog(PurchaseItemsType::PcUpgrade);
    game.AdvanceFrames(2);
    Close(HelpType::HELP_06_ROOM_APPLY_PC);
    EXPECT_EQ(PlayerStateContainer::GetExp(), exp) << "its experience is paid once";
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Shop

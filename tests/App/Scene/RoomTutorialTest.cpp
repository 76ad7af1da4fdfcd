#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneFixture.h"
#include "App/Shop/PurchaseItemView.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "Library/Messenger.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using Help::HelpType;
using PlayerState::Upgrades::UpgradesContainer;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

// The first room's tutorial as the player meets it: each step on screen, its hand over the
// control it names, and what pressing the hand leads to.
class RoomTutorialTest : public Testing::SceneFixture {
protected:
    // Room1 on a first start: the player walks through the look dialog's own steps and saves a
    // look, which starts the room's tutorial.
    void OpenFirstRoom()
    {
        StartGame();
        game.Engine().LoadScene("Room1");
        game.Driver().AdvanceSeconds(0.5f);
        scene = "Room1";
        const std::string look = At("PlayerViewDialog");
        ASSERT_TRUE(game.Driver().IsVisible(look)) << "the look is chosen first";
        EXPECT_EQ(Shown(), HelpType::NONE);
        for (int step = 0; step < 10 && game.Driver().IsVisible(look + "/Walkthrough"); ++step) {
            game.Driver().Tap(look + "/Walkthrough/Next");
        }
        game.Driver().Tap(look + "/Panel/Ok");
        game.AdvanceFrames(1);
        ASSERT_FALSE(game.Driver().Exists(look));
    }

    Help::HelpView* View() { return Help::HelpScene::Of(Root()).ShownView(); }
    HelpType Shown()
    {
        Help::HelpView* view = View();
        return view == nullptr ? HelpType::NONE : view->GetHelp().Type;
    }
    // A message step closes on a tap anywhere.
    void TapMessage()
    {
        game.Driver().Tap("HelpView/Face/Bubble/Next");
        game.AdvanceFrames(1);
    }
    // The hand's fingertip stands on the control (the hand is kept on the screen, so near an
    // edge it points at the control's side of the centre).
    void ExpectHandOver(const std::string& control)
    {
        game.AdvanceFrames(1);
        const Host::Scene::Node* hand = game.Engine().Find("HelpView/Hand");
        const Host::Scene::Node* target = game.Engine().Find(control);
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(target, nullptr) << control;
        const Host::Vector2 tip = target->LocalToWorld().Inverse().Apply(hand->LocalToWorld().Apply({0.0f, 0.0f}));
        EXPECT_TRUE(target->LocalRect().Contains(tip))
            << "the hand points at " << tip.x << ", " << tip.y << ", not at " << control;
    }
    void PressHand()
    {
        game.Driver().Tap("HelpView/Hand");
        game.AdvanceFrames(1);
    }
    // On the first two steps (a message, then an action): comeOver brings a screen over the step,
    // which stands aside (its bubble hidden), answer presses the screen's button; then the same
    // step is back, and the tutorial goes on from it.
    void OverTheFirstSteps(const std::function<void()>& comeOver, const std::function<void()>& answer)
    {
        OpenFirstRoom();
        for (HelpType step : {HelpType::HELP_01_ROOM_GREETINGS, HelpType::HELP_01_1_ROOM_PASPORT}) {
            SCOPED_TRACE(Help::HelpTypeNames.NameOf(step));
            ASSERT_EQ(Shown(), step);
            comeOver();
            game.AdvanceFrames(1);
            EXPECT_FALSE(game.Driver().IsVisible("HelpView/Face/Bubble"));
            answer();
            EXPECT_EQ(Shown(), step);
            EXPECT_TRUE(game.Driver().IsVisible("HelpView/Face/Bubble"));
            if (step == HelpType::HELP_01_ROOM_GREETINGS) {
                TapMessage();
            }
        }
        ExpectHandOver(At("TopPanel/Portrait"));
        PressHand();
        EXPECT_TRUE(game.Driver().IsVisible(At("PlayerStatsDialog")));
    }
    static void Activate(UpgradeType type)
    {
        UpgradeUtils::SetUpgradeActive(type, true);
        Library::Messenger::Broadcast("UPGRADES_CHANGED");
    }
    // The path of the action button of the list row showing the item.
    std::string RowAction(const PlayerState::Upgrades::PurchaseItem& item)
    {
        for (auto* row : Root().GetComponentsInChildren<Shop::PurchaseItemView>()) {
            if (row->Data() == &item) {
                return row->GetNode().Path() + "/Action";
            }
        }
        ADD_FAILURE() << "no row of " << item.TitleKey();
        return "";
    }
    Shop::PurchaseItemsListDialogSelect* Selector()
    {
        for (auto* selector : Root().GetComponentsInChildren<Shop::PurchaseItemsListDialogSelect>()) {
            return selector;
        }
        return nullptr;
    }
};

TEST_F(RoomTutorialTest, AfterTheLookTheRoomGreetsShowsThePassportAndLeadsToTheFurniture)
{
    OpenFirstRoom();
    ASSERT_EQ(Shown(), HelpType::HELP_01_ROOM_GREETINGS);
    TapMessage();
    ASSERT_EQ(Shown(), HelpType::HELP_01_1_ROOM_PASPORT);
    ExpectHandOver(At("TopPanel/Portrait"));
    PressHand();
    EXPECT_TRUE(game.Driver().IsVisible(At("PlayerStatsDialog")));
    ASSERT_EQ(Shown(), HelpType::HELP_01_2_ROOM_PASPORT_INFO);
    TapMessage();
    // Under the see-through step the statistics' own buttons close it with the dialog.
    ASSERT_EQ(Shown(), HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG);
    game.Driver().Tap(At("PlayerStatsDialog/Panel/Close"));
    game.AdvanceFrames(1);
    EXPECT_FALSE(game.Driver().Exists(At("PlayerStatsDialog")));
    ASSERT_EQ(Shown(), HelpType::HELP_02_ROOM_BASE_ITEMS);
    TapMessage();
    ASSERT_EQ(Shown(), HelpType::HELP_03_ROOM_PRESS_UPGRDES);
    ExpectHandOver(At("Content/Interior"));
    PressHand();
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Selector()->CurrentType(), Shop::PurchaseItemsType::Upgrade);
    // The furniture list points at the table; its hand places it.
    ASSERT_EQ(Shown(), HelpType::HELP_04_ROOM_APPLY_TABLE);
    ExpectHandOver(RowAction(UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_TABLE_1)));
    PressHand();
    EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM1_TABLE_1));
    EXPECT_EQ(Shown(), HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES);
}

TEST_F(RoomTutorialTest, OnAFirstStartTheGreetingFollowsTheChosenLook)
{
    StartGame();
    game.Engine().LoadScene("Room1");
    game.Driver().AdvanceSeconds(0.5f);
    scene = "Room1";
    ASSERT_TRUE(game.Driver().IsVisible(At("PlayerViewDialog")));
    EXPECT_EQ(Shown(), HelpType::NONE) << "the room waits for the look";
    for (int step = 0; step < 8 && game.Driver().IsVisible(At("PlayerViewDialog/Walkthrough/Next")); ++step) {
        game.Driver().Tap(At("PlayerViewDialog/Walkthrough/Next"));
    }
    game.Driver().Tap(At("PlayerViewDialog/Panel/Ok"));
    game.AdvanceFrames(1);
    EXPECT_FALSE(game.Driver().Exists(At("PlayerViewDialog")));
    EXPECT_EQ(Shown(), HelpType::HELP_01_ROOM_GREETINGS);
}

TEST_F(RoomTutorialTest, AnUnfinishedStepComesBackAtTheNextStartOfTheRoom)
{
    OpenFirstRoom();
    TapMessage();
    ASSERT_EQ(Shown(), HelpType::HELP_01_1_ROOM_PASPORT);
    game.Engine().LoadScene("Room1");
    game.Driver().AdvanceSeconds(0.5f);
    // The greeting was seen; the passport's hand was never pressed, and the list starts again
    // from the first step not seen: the base items, whose chain leads back to the furniture.
    EXPECT_EQ(Shown(), HelpType::HELP_02_ROOM_BASE_ITEMS);
}

// What comes over a step (a message, then an action) is in front of the bubble and takes a press
// at the centre of its button; the same step is back on screen afterwards.
TEST_F(RoomTutorialTest, TheQuitQuestionOverAStepTakesPressesAndTheStepComesBack)
{
    OverTheFirstSteps([this] { game.Driver().PressBack(); },
        [this] {
            ASSERT_EQ(OpenDialogs(), 1u);
            Answer("Negative");
            EXPECT_EQ(OpenDialogs(), 0u) << "the press went to the tutorial, not to the question";
            EXPECT_FALSE(game.Engine().QuitRequested());
        });
}

TEST_F(RoomTutorialTest, TheIdlePauseOverAStepTakesPressesAndTheStepComesBack)
{
    const auto pause = [this] { return At("PauseDialog"); };
    OverTheFirstSteps([this] { game.Driver().AdvanceSeconds(CommonScene::DefaultIdleTimeLimit + 1.0f, 0.25f); },
        [this, pause] {
            ASSERT_TRUE(Frame().Idle());
            ASSERT_TRUE(game.Driver().IsVisible(pause()));
            game.Driver().Tap(pause() + "/Panel/Resume");
            EXPECT_FALSE(Frame().Idle()) << "the press went to the tutorial, not to the pause screen";
            EXPECT_FALSE(game.Driver().IsVisible(pause()));
            EXPECT_EQ(game.Engine().Time().TimeScale(), 1.0f);
        });
}

// The scene changing while a step stands aside for the pause (the player's save loaded from
// elsewhere) leaves nothing behind: the new scene starts unpaused and shows its next step.
TEST_F(RoomTutorialTest, ASceneChangeWhileAStepStandsAsideForThePauseStartsClean)
{
    OpenFirstRoom();
    ASSERT_EQ(Shown(), HelpType::HELP_01_ROOM_GREETINGS);
    game.Driver().AdvanceSeconds(CommonScene::DefaultIdleTimeLimit + 1.0f, 0.25f);
    ASSERT_TRUE(Frame().Idle());
    game.Engine().LoadScene("Room1");
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_FALSE(Frame().Idle());
    EXPECT_EQ(game.Engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(Shown(), HelpType::HELP_02_ROOM_BASE_ITEMS);
    EXPECT_TRUE(game.Driver().IsVisible("HelpView/Face/Bubble"));
}

// The pop-ups that something happening raises come in front of a step in the same way: a new
// level, a stay in hospital.
TEST_F(RoomTutorialTest, ANewLevelOverAStepTakesPressesAndTheStepComesBack)
{
    OverTheFirstSteps(
        [] {
            const auto* next = Helpers::LevelsContainer::GetNextLevel();
            ASSERT_NE(next, nullptr);
            PlayerState::PlayerStateContainer::AddExp(next->Exp() - PlayerState::PlayerStateContainer::GetExp());
        },
        [this] {
            ASSERT_TRUE(game.Driver().IsVisible(At("NewLevelDialog")));
            game.Driver().Tap(At("NewLevelDialog/Panel/Buttons/Ok"));
            game.AdvanceFrames(1);
            EXPECT_FALSE(game.Driver().Exists(At("NewLevelDialog")))
                << "the press went to the tutorial, not to the new level";
        });
}

TEST_F(RoomTutorialTest, AStayInHospitalOverAStepTakesPressesAndTheStepComesBack)
{
    OverTheFirstSteps([] { Library::Messenger::Broadcast("PLAYER_HOSPITALIZED"); },
        [this] {
            ASSERT_EQ(OpenDialogs(), 1u);
            Answer("Neutral");
            game.AdvanceFrames(1);
            EXPECT_EQ(OpenDialogs(), 0u) << "the press went to the tutorial, not to the hospital's message";
        });
}

TEST_F(RoomTutorialTest, ThePlacedTableLeadsToTheComputerAndTheComputerToTheFirstProgram)
{
    Open("Room1");
    ASSERT_EQ(Shown(), HelpType::NONE);
    Activate(UpgradeType::ROOM1_TABLE_1);
    game.AdvanceFrames(1);
    ASSERT_EQ(Shown(), HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES);
    ExpectHandOver(At("Content/Interior"));
    PressHand();
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Selector()->CurrentType(), Shop::PurchaseItemsType::PcUpgrade);
    // The computer list points at the first computer; its hand places it and closes the list.
    ASSERT_EQ(Shown(), HelpType::HELP_06_ROOM_APPLY_PC);
    ExpectHandOver(RowAction(UpgradesContainer::GetUpgrade(UpgradeType::ROOM1_PC_1)));
    PressHand();
    EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM1_PC_1));
    EXPECT_EQ(Selector(), nullptr);
    ASSERT_EQ(Shown(), HelpType::HELP_07_ROOM_PRESS_PC);
    ExpectHandOver(At("Content/Furniture/ROOM1_PC_1"));
    PressHand();
    ASSERT_TRUE(game.Driver().IsVisible(At("ProgramTypeDialog")));
    ASSERT_EQ(Shown(), HelpType::HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE);
    ExpectHandOver(At("ProgramTypeDialog/Panel/App"));
    PressHand();
    game.AdvanceFrames(1);
    EXPECT_TRUE(game.Driver().IsVisible(At("PcDialog")));
    EXPECT_EQ(Shown(), HelpType::HELP_09_ROOM_APP_PROGRESS);
    ASSERT_EQ(DevContext::DevDataHelper().GetApps().size(), 1u);
}

TEST_F(RoomTutorialTest, TheFirstPublishedGameLeadsThroughFoodAndEnergyOutToTheShop)
{
    StartGame();
    UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_TABLE_1, true);
    UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM1_PC_1, true);
    Data::Game written = Coding::ProgrammUtils::CreateNewGame();
    written.AppendProgress(written.GetSize());
    DevContext::DevDataHelper().SaveProgramm(written);
    Open("Room1");
    ASSERT_EQ(Shown(), HelpType::NONE);

    game.Driver().Tap(At("Content/Furniture/ROOM1_PC_1"));
    game.AdvanceFrames(1);
    ASSERT_EQ(Shown(), HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME);
    ExpectHandOver(At("PcDialog/Panel/GameComplete"));
    PressHand();
    Answer("Positive");
    game.AdvanceFrames(1);
    EXPECT_FALSE(game.Driver().Exists(At("PcDialog")));
    ASSERT_EQ(Shown(), HelpType::HELP_20_ROOM_GAME_PUBLISHED);
    TapMessage();
    ASSERT_EQ(Shown(), HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION);
    TapMessage();
    ASSERT_EQ(Shown(), HelpType::HELP_22_ROOM_PRESS_LOCATIONS);
    ExpectHandOver(At("TopPanel/Buttons/Locations"));
    PressHand();
    game.Driver().AdvanceSeconds(0.5f);
    const std::string shop = At("TopPanel/LocationRow/LocationButtons/Row/Shop");
    EXPECT_TRUE(game.Driver().IsVisible(shop));
    ASSERT_EQ(Shown(), HelpType::HELP_23_ROOM_PRESS_SHOP);
    ExpectHandOver(shop);
    PressHand();
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_NE(game.Engine().Find("Shop"), nullptr);
}

TEST_F(RoomTutorialTest, APublishedGameOpensThePlacesEvenWhenItsStepCouldNotShow)
{
    Open("Room1");
    const std::string row = At("TopPanel/LocationRow/LocationButtons/Row");
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_FALSE(game.Driver().IsVisible(row)) << "nobody leaves the first room before a game is out";

    // Published while another step was on screen: its own step never showed.
    Data::Game written = Coding::ProgrammUtils::CreateNewGame();
    written.AppendProgress(written.GetSize());
    Coding::ProgrammSales::PublishGame(written);
    ASSERT_FALSE(Help::HelpUtils::IsHelpShown(HelpType::HELP_20_ROOM_GAME_PUBLISHED));
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_TRUE(game.Driver().IsVisible(row + "/Shop"));
}

struct StartStep {
    const char* why;
    std::vector<HelpType> seen;
    bool ownsFirstFood;
    HelpType shown;
};

// Where the room's tutorial goes on when the room starts, from what the player has seen so far.
class RoomStartStepTest : public RoomTutorialTest, public ::testing::WithParamInterface<StartStep> { };

TEST_P(RoomStartStepTest, TheRoomGoesOnFromWhatWasSeen)
{
    const StartStep& c = GetParam();
    StartGame();
    for (HelpType seen : c.seen) {
        Help::HelpUtils::SetHelpShown(seen, true);
    }
    if (c.ownsFirstFood) {
        PlayerState::Foods::FoodUtils::BuyFood(
            PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1), 1);
    }
    Open("Room1");
    EXPECT_EQ(Help::HelpTypeNames.NameOf(Shown()), Help::HelpTypeNames.NameOf(c.shown)) << c.why;
}

using H = HelpType;
INSTANTIATE_TEST_SUITE_P(Steps, RoomStartStepTest,
    ::testing::Values(StartStep {"nothing new", {}, false, H::NONE},
        StartStep {"after the auction", {H::HELP_17_ROOM_PRESS_AUCTION_COMPLETE}, false, H::HELP_18_ROOM_WRITE_GAME},
        StartStep {
            "after the first game", {H::HELP_20_ROOM_GAME_PUBLISHED}, false, H::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION},
        StartStep {"food and energy explained",
            {H::HELP_20_ROOM_GAME_PUBLISHED, H::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION}, false,
            H::HELP_22_ROOM_PRESS_LOCATIONS},
        StartStep {"back from the shop with food", {H::HELP_24_SHOP_GREETINGS}, true,
            H::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD},
        StartStep {"back from the shop without food", {H::HELP_24_SHOP_GREETINGS}, false, H::NONE},
        StartStep {
            "after the first meal", {H::HELP_34_ROOM_EAT}, false, H::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION},
        StartStep {
            "after the first rest", {H::HELP_37_ROOM_USE_RECREATIONS}, false, H::HELP_38_ROOM_BASE_HELP_COMPLETE},
        StartStep {"every part but the taxes",
            {H::HELP_23_ROOM_PRESS_SHOP, H::HELP_29_SHOP_PRESS_PC_UPGRADES, H::HELP_38_ROOM_BASE_HELP_COMPLETE,
                H::HELP_40_BANK_ACCOUNT_OPEN, H::HELP_48_CC_REQ_DESCRITION},
            false, H::NONE},
        StartStep {"every part",
            {H::HELP_23_ROOM_PRESS_SHOP, H::HELP_29_SHOP_PRESS_PC_UPGRADES, H::HELP_38_ROOM_BASE_HELP_COMPLETE,
                H::HELP_40_BANK_ACCOUNT_OPEN, H::HELP_42_TAX_OPENED, H::HELP_48_CC_REQ_DESCRITION},
            false, H::HELP_50_ROOM_WHOLE_HELP_COMPLETE}),
    [](const ::testing::TestParamInfo<StartStep>& param) { return "case" + std::to_string(param.index); });

} // namespace
} // namespace Quorvane::Kestravon::App::Scene

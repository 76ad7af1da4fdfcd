#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/ScreenShots.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using Help::HelpType;

// The tutorial of the first room and the coding screens, played from a new game on a full
// screen in each language, with a picture of every step as the player sees it (its bubble, and
// its hand over the control it names).
class TutorialScreenshotTest : public ::testing::TestWithParam<const char*> {
protected:
    HelpType Shown()
    {
        Host::Scene::Node* room = game->driver.GetEngine().Find("Room1");
        Help::HelpView* view = room != nullptr ? Help::HelpScene::Of(*room).ShownView() : nullptr;
        return view == nullptr ? HelpType::NONE : view->GetHelp().Type;
    }
    // Pictures the step on screen, which must be the one expected, then goes on as the player
    // would: "next" for a message, the hand for an action.
    void Expect(HelpType step)
    {
        game->driver.AdvanceSeconds(0.5f);
        ASSERT_EQ(Help::HelpTypeNames.NameOf(Shown()), Help::HelpTypeNames.NameOf(step));
        seen.push_back(step);
        game->Shoot("tutorial-" + std::string(Help::HelpTypeNames.NameOf(step)).substr(5) + "-" + GetParam() + ".png");
    }
    void Next()
    {
        game->driver.Tap("HelpView/Face/Bubble/Next");
        game->driver.AdvanceFrames(1);
    }
    void Hand()
    {
        game->driver.Tap("HelpView/Hand");
        game->driver.AdvanceFrames(1);
    }
    // The current program's progress set to its size, as after the last tap.
    static void FinishProgram()
    {
        auto& store = DevContext::DevDataHelper();
        for (Data::App app : store.GetApps()) {
            if (app.Sold == 0) {
                app.AppendProgress(app.GetSize());
                store.SaveApp(app);
            }
        }
        for (Data::Game written : store.GetGames()) {
            if (written.Published == 0) {
                written.AppendProgress(written.GetSize());
                store.SaveGame(written);
            }
        }
    }
    void Tap(const std::string& path)
    {
        game->driver.Tap(path);
        game->driver.AdvanceFrames(1);
    }

    std::unique_ptr<Testing::GameOnScreen> game;
    std::vector<HelpType> seen;
};

TEST_P(TutorialScreenshotTest, TheFirstRoomAndTheCodingScreensLeadTheWayToTheShop)
{
    Testing::ScopedEnvironment language("LANGUAGE", GetParam());
    Testing::ScopedEnvironment settingsLanguage("LC_ALL", nullptr);
    game = std::make_unique<Testing::GameOnScreen>();
    // The look was chosen on the first start.
    Library::Common::Context::DataHelper()->SetLong(CommonScene::PlayerViewDialogShownPref, 1);
    game->driver.GetEngine().LoadScene("Room1");

    Expect(HelpType::HELP_01_ROOM_GREETINGS);
    Next();
    Expect(HelpType::HELP_01_1_ROOM_PASPORT);
    Hand();
    Expect(HelpType::HELP_01_2_ROOM_PASPORT_INFO);
    Next();
    Expect(HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG);
    Tap("Room1/PlayerStatsDialog/Panel/Close");
    Expect(HelpType::HELP_02_ROOM_BASE_ITEMS);
    Next();
    Expect(HelpType::HELP_03_ROOM_PRESS_UPGRDES);
    Hand();
    Expect(HelpType::HELP_04_ROOM_APPLY_TABLE);
    Hand();
    Expect(HelpType::HELP_05_ROOM_PRESS_PC_UPGRADES);
    Hand();
    Expect(HelpType::HELP_06_ROOM_APPLY_PC);
    Hand();
    Expect(HelpType::HELP_07_ROOM_PRESS_PC);
    Hand();
    Expect(HelpType::HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE);
    Hand();
    Expect(HelpType::HELP_09_ROOM_APP_PROGRESS);
    Next();

    // The application written: the coding dialog leads to its sale and the auction.
    Tap("Room1/PcDialog/Panel/Close");
    FinishProgram();
    Tap("Room1/Content/Furniture/ROOM1_PC_1");
    Expect(HelpType::HELP_11_ROOM_APP_COMPLETE);
    Next();
    Expect(HelpType::HELP_12_ROOM_PRESS_SELL_APP);
    Hand();
    Expect(HelpType::HELP_13_ROOM_SIMPLE_SELL_APP);
    Next();
    Expect(HelpType::HELP_14_ROOM_AUCTIONS_SELL_APP);
    Next();
    Expect(HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION);
    Hand();
    Expect(HelpType::HELP_16_ROOM_PRESS_START_AUCTION);
    Hand();
    game->driver.AdvanceSeconds(16.0f);
    Expect(HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE);
    Hand();
    Expect(HelpType::HELP_18_ROOM_WRITE_GAME);
    Next();

    // A game written and published: the room sends the player out to the shop.
    Tap("Room1/Content/Furniture/ROOM1_PC_1");
    Tap("Room1/ProgramTypeDialog/Panel/Game");
    Tap("Room1/PcDialog/Panel/Close");
    FinishProgram();
    // The computer takes a press again after a moment.
    game->driver.AdvanceSeconds(1.0f);
    Tap("Room1/Content/Furniture/ROOM1_PC_1");
    Expect(HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME);
    Hand();
    Tap("Room1/CommonDialog/Panel/Buttons/Positive");
    // The level the game reached comes in front of the step, which waits behind it.
    game->driver.AdvanceSeconds(0.5f);
    ASSERT_TRUE(game->driver.IsVisible("Room1/NewLevelDialog"));
    EXPECT_FALSE(game->driver.IsVisible("HelpView/Face/Bubble"));
    game->Shoot(std::string("tutorial-new-level-over-step-") + GetParam() + ".png");
    Tap("Room1/NewLevelDialog/Panel/Buttons/Ok");
    Expect(HelpType::HELP_20_ROOM_GAME_PUBLISHED);
    Next();
    Expect(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION);
    Next();
    Expect(HelpType::HELP_22_ROOM_PRESS_LOCATIONS);
    Hand();
    Expect(HelpType::HELP_23_ROOM_PRESS_SHOP);
    Hand();
    game->driver.AdvanceSeconds(0.5f);
    EXPECT_NE(game->driver.GetEngine().Find("Shop"), nullptr);
}

TEST_P(TutorialScreenshotTest, BackFromTheShopTheRoomLeadsToTheMealAndTheRest)
{
    Testing::ScopedEnvironment language("LANGUAGE", GetParam());
    Testing::ScopedEnvironment settingsLanguage("LC_ALL", nullptr);
    game = std::make_unique<Testing::GameOnScreen>();
    // Back from the first visit of the shop with the first food, the room's first steps seen.
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(CommonScene::PlayerViewDialogShownPref, 1);
    for (HelpType seen : {HelpType::HELP_01_ROOM_GREETINGS, HelpType::HELP_02_ROOM_BASE_ITEMS,
             HelpType::HELP_03_ROOM_PRESS_UPGRDES, HelpType::HELP_24_SHOP_GREETINGS}) {
        Help::HelpUtils::SetHelpShown(seen, true);
    }
    PlayerState::Foods::FoodUtils::BuyFood(
        PlayerState::Foods::FoodsContainer::GetFood(PlayerState::Foods::FoodType::Food1), 1);
    game->driver.GetEngine().LoadScene("Room1");

    Expect(HelpType::HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD);
    Hand();
    Expect(HelpType::HELP_33_ROOM_PRESS_FOOD);
    Hand();
    Expect(HelpType::HELP_34_ROOM_EAT);
    Hand();
    Expect(HelpType::HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION);
    Hand();
    Expect(HelpType::HELP_36_PRESS_RECREATION);
    Hand();
    Expect(HelpType::HELP_37_ROOM_USE_RECREATIONS);
    Hand();
    Expect(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreenshotTest, ::testing::Values("en", "ru"),
    [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

} // namespace
} // namespace Quorvane::Kestravon::App::Scene

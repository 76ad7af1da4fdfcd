#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/Data/Game.h"
#include "App/DevContext.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Rewards/AdsRewardButton.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "App/ScreenShots.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace Quorvane::Kestravon::App::Scene {
namespace {

// The frame drawn as a player sees it: the top panel over a room, then the menu, the income
// dialog, the pause screen, the offers of a room and the row of places, each drawn over the room.
// The pictures also go where KESTRAVON_SHOTS names a folder, for looking at.
TEST(FrameScreenshotTest, TheFrameAndItsDialogsDrawOnAFullScreen)
{
    Kestravon::Testing::GameOnScreen onScreen;
    auto& driver = onScreen.driver;
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(CommonScene::PlayerViewDialogShownPref, 1);
    // The pictures are of the frame: the room's first tutorial steps are behind the player.
    for (auto step : {Help::HelpType::HELP_01_ROOM_GREETINGS, Help::HelpType::HELP_02_ROOM_BASE_ITEMS,
             Help::HelpType::HELP_03_ROOM_PRESS_UPGRDES}) {
        Help::HelpUtils::SetHelpShown(step, true);
    }
    PlayerState::PlayerStateContainer::AddExp(250);
    driver.AdvanceSeconds(2.5f);
    auto& dialogs = *driver.GetEngine().Find("Room1")->GetComponent<SceneDialogs>();
    // The room alone, once the new level that the experience brought is closed.
    for (int open = 0; open < 5 && dialogs.Controller().ActiveCount() > 0; ++open) {
        dialogs.Controller().CloseTopDialog();
        driver.AdvanceFrames(2);
    }
    ASSERT_EQ(dialogs.Controller().ActiveCount(), 0u);

    struct Shot {
        const char* name;
        std::function<void()> show;
        std::vector<const char*> drawn; // what the picture shows over the room
    };
    const Shot shotsToTake[] = {
        {"frame-room1.png", [] {}, {}},
        {"frame-menu.png", [&dialogs] { dialogs.ShowMenuDialog(); }, {"Room1/MenuDialog/Panel"}},
        {"frame-income.png",
            [&store, &dialogs] {
                store.SetLong(Coding::ProgrammUtils::GameLastEarningsValue, 12480);
                dialogs.ShowIncomeDialog();
            },
            {"Room1/IncomeDialog/Panel"}},
        {"frame-pause.png", [&driver] { driver.AdvanceSeconds(125.0f, 0.25f); }, {"Room1/PauseDialog/Panel"}},
        {"frame-offers.png",
            [&driver, &store] {
                driver.GetEngine().Time().SetTimeScale(1.0f);
                store.SetLong(Rewards::MoneyByAdsButtonController::NEXT_SHOW_TIME_PREF, 1);
                store.SetLong(Rewards::RestoreHealthByAdsButtonController::NEXT_SHOW_TIME_PREF, 1);
                Data::App app;
                app.Name = "Weather";
                DevContext::DevDataHelper().SaveApp(app);
                app.AppendProgress(app.GetSize());
                app.SellPrice = 84;
                app.Sold = 1;
                DevContext::DevDataHelper().SaveApp(app);
                driver.GetEngine().LoadScene("Room1");
                driver.AdvanceSeconds(30.0f, 0.25f);
            },
            {"Room1/Rewards/MoneyOffer/Button", "Room1/Rewards/RestoreOffer/Button"}},
        {"frame-locations.png",
            [&driver] {
                // The first game is out: the row of places opens.
                Data::Game published;
                DevContext::DevDataHelper().SaveProgramm(published);
                published.AppendProgress(published.GetSize());
                Coding::ProgrammSales::PublishGame(published);
                driver.Tap("Room1/TopPanel/Buttons/Locations");
                driver.AdvanceSeconds(0.5f);
            },
            {"Room1/TopPanel/LocationRow/LocationButtons/Row"}},
    };
    std::filesystem::path room;
    for (const auto& [name, show, drawn] : shotsToTake) {
        show();
        driver.AdvanceFrames(2);
        const std::filesystem::path shot = onScreen.Shoot(name);
        if (room.empty()) {
            room = shot;
        }
        for (const char* path : drawn) {
            Kestravon::Testing::ExpectDrawnOver(shot, room, driver.NodeAt(path), name);
        }
        auto* scene = driver.GetEngine().Find("Room1");
        if (auto* open = scene != nullptr ? scene->GetComponent<SceneDialogs>() : nullptr;
            open && open->CheckDialogs()) {
            open->Controller().CloseTopDialog();
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
